import QtQuick 2.15
import "theme"

// Layout of the operation screen: the carousel of component cards with its
// arrows, the quick-start row, the logo (the way into the service menu), the
// exit button, the service-mode notice and the version shown at start.
Item {
    id: root

    property alias carousel: carousel
    property alias quickStartRow: quickStartRow
    property alias leftArrow: leftArrow
    property alias rightArrow: rightArrow
    property alias logoArea: logoArea
    property alias exitButton: exitButton
    property alias exitArea: exitArea
    property alias serviceModeText: serviceModeText
    property alias serviceModeArea: serviceModeArea
    property alias versionText: versionText
    // Sees every press first and lets it through.
    property alias pressWatcher: pressWatcher

    // Touches on the cards and tiles, by their index in the view's model.
    signal cardSelected(int index)
    signal cardToggled(int index)
    signal cardProgram(int index, int button)
    signal quickStartTouched(int index)

    width: Style.screenWidth
    height: Style.screenHeight

    // Drawn pixel for pixel at its own size, so filtering would change
    // nothing; without it a software renderer fills the screen several
    // times faster.
    Image {
        anchors.fill: parent
        source: "image://artwork/operation/background.png"
        smooth: false
    }

    PathView {
        id: carousel
        objectName: "operationCarousel"

        readonly property bool twoCards: count === 2
        readonly property real middle: twoCards ? 0.75 : 0.5

        width: 1280
        height: 626
        clip: true
        pathItemCount: 3
        preferredHighlightBegin: middle
        preferredHighlightEnd: middle
        highlightRangeMode: PathView.StrictlyEnforceRange
        snapMode: PathView.SnapOneItem
        path: twoCards ? twoCardPath : threeCardPath

        delegate: OperationComp {
            id: card

            objectName: "operationCard_" + model.name

            record: model
            isCurrent: PathView.isCurrentItem
            scale: PathView.iconScale !== undefined ? PathView.iconScale : 0.65
            z: PathView.iconZ !== undefined ? PathView.iconZ : 1
            transform: Rotation {
                origin.x: 375
                origin.y: card.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: card.PathView.rotateY !== undefined ? card.PathView.rotateY : 0
            }

            onSelectRequested: root.cardSelected(index)
            onToggleRequested: root.cardToggled(index)
            onProgramRequested: root.cardProgram(index, button)
        }

        OperationPath {
            id: threeCardPath

            percents: [0.1, 0.44, 0.5, 0.56, 0.9]
        }

        OperationPath {
            id: twoCardPath

            percents: [0.14, 0.69, 0.75, 0.81, 0.86]
        }
    }

    Image {
        x: 8
        y: 280
        width: 50
        height: 50
        source: "image://artwork/arrowLeft.png"

        MouseArea {
            id: leftArrow

            anchors.fill: parent
        }
    }

    Image {
        x: 1222
        y: 280
        width: 50
        height: 50
        source: "image://artwork/arrowRight.png"

        MouseArea {
            id: rightArrow

            anchors.fill: parent
        }
    }

    Rectangle {
        y: 627
        width: parent.width
        height: parent.height - y
        color: Style.background
        opacity: 0.5
    }

    ListView {
        id: quickStartRow
        objectName: "quickStartRow"

        x: 1
        y: 626
        width: 1279
        height: 174
        orientation: ListView.Horizontal
        interactive: false
        highlightFollowsCurrentItem: false

        delegate: QuickStartComp {
            objectName: "quickStart_" + model.name
            record: model
            isCurrent: ListView.isCurrentItem
            onTouched: root.quickStartTouched(index)
        }
    }

    Image {
        x: 8
        y: 8
        width: 245
        height: 53
        source: "image://artwork/logo.png"
        fillMode: Image.PreserveAspectFit
    }

    MouseArea {
        id: logoArea

        width: 253
        height: 61
    }

    Rectangle {
        id: exitButton

        x: 1222
        y: 8
        width: 50
        height: 50
        color: "transparent"
        border.color: Style.text
        border.width: 2
        radius: 4

        Text {
            anchors.centerIn: parent
            color: Style.text
            font.pixelSize: 30
            font.bold: true
            text: "X"
        }

        MouseArea {
            id: exitArea

            anchors.fill: parent
        }
    }

    Text {
        id: serviceModeText
        objectName: "serviceModeText"

        x: 1050
        width: 230
        height: 58
        color: Style.alarm
        font.bold: true
        font.pixelSize: 20
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: serviceModeArea
        objectName: "serviceModeArea"

        x: 1110
        y: 58
        width: 110
        height: 66

        Image {
            anchors.fill: parent
            source: "image://artwork/Reset_Circle_Arrow.png"
            fillMode: Image.PreserveAspectFit
        }
    }

    Text {
        id: versionText
        objectName: "versionText"

        anchors.centerIn: carousel
        z: 200
        color: Style.text
        font.bold: true
        font.pixelSize: 20
    }

    MouseArea {
        id: pressWatcher

        anchors.fill: parent
        z: 1000
    }
}
