import QtQuick 2.15
import "../theme"

// Layout of a settings page: headline, title picture, arrows, the sub-page
// view and the quick-view strip below it.
Item {
    id: root

    property alias headLineText: headline.text
    property alias titleImage: titleImage
    property alias leftArrow: leftArrow
    property alias rightArrow: rightArrow
    property alias settingsCompPathView: settingsCompPathView
    property alias quickviewList: quickviewList
    property alias quickviewPathView: quickviewPathView

    width: Style.screenWidth
    height: 720

    Text {
        id: headline
        objectName: "settingsHeadline"
        x: 0
        y: 40
        width: Style.screenWidth
        height: 70
        color: Style.text
        font.pixelSize: 50
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Image {
        id: titleImage
        x: 140
        y: 22
        width: 100
        height: 100
        fillMode: Image.PreserveAspectFit
    }

    Rectangle {
        x: 0
        y: 130
        width: root.width
        height: 2
        color: Style.separator
    }

    Rectangle {
        x: 0
        y: 635
        width: root.width
        height: 2
        color: Style.separator
    }

    PathView {
        id: settingsCompPathView
        objectName: "settingsCompPathView"
        x: 128
        y: 139
        width: 1024
        height: 485
        clip: true
        pathItemCount: 3
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        snapMode: PathView.SnapOneItem
        path: Path {
            startX: -1.5 * settingsCompPathView.width
            startY: settingsCompPathView.height / 2
            PathLine {
                x: 2.5 * settingsCompPathView.width
                y: settingsCompPathView.height / 2
            }
        }
    }

    MouseArea {
        id: leftArrow
        objectName: "settingsLeftArrow"
        x: 41
        y: 389
        width: 50
        height: 50

        Image {
            anchors.centerIn: parent
            width: 28
            height: 50
            source: "image://artwork/arrowLeft.png"
        }
    }

    MouseArea {
        id: rightArrow
        objectName: "settingsRightArrow"
        x: 1189
        y: 389
        width: 50
        height: 50

        Image {
            anchors.centerIn: parent
            width: 28
            height: 50
            source: "image://artwork/arrowRight.png"
        }
    }

    // Quick view, few sub-pages: the tiles sit centred as a group.
    ListView {
        id: quickviewList
        objectName: "quickviewList"
        x: 0
        y: root.height - 7 - height
        width: root.width
        height: 68
        orientation: ListView.Horizontal
        spacing: 10
        interactive: false
        highlightRangeMode: ListView.StrictlyEnforceRange
    }

    // Quick view, many sub-pages: a carousel with the current tile in the middle.
    PathView {
        id: quickviewPathView
        objectName: "quickviewPathView"
        x: 0
        y: root.height - 7 - height
        width: root.width
        height: 68
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        path: Path {
            startX: -250
            startY: 30
            PathAttribute { name: "angle"; value: -90 }
            PathAttribute { name: "origin"; value: 500 }
            PathAttribute { name: "scale"; value: 0.9 }
            PathLine { x: quickviewPathView.width / 2; y: 30 }
            PathAttribute { name: "angle"; value: 0 }
            PathAttribute { name: "origin"; value: 125 }
            PathAttribute { name: "scale"; value: 1 }
            PathLine { x: quickviewPathView.width + 250; y: 30 }
            PathAttribute { name: "angle"; value: 90 }
            PathAttribute { name: "origin"; value: -250 }
            PathAttribute { name: "scale"; value: 0.9 }
        }
    }
}
