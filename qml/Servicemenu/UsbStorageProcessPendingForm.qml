import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

// Layout of the busy overlay: a veil that takes every touch and a panel with
// a title, a block sliding to and fro in a bar and, below it, the progress of
// an installation. When an update fails the panel shows a message with one
// button instead of the bar.
Item {
    id: root

    property alias titleText: titleText
    property alias bar: bar
    property alias block: block
    property alias progressText: progressText
    property alias stepText: stepText
    property alias messageText: messageText
    property alias closeButton: closeButton

    width: Style.screenWidth
    height: Style.screenHeight

    Rectangle {
        anchors.fill: parent
        color: Style.overlayVeil

        // Nothing behind the overlay can be operated.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: panel

        anchors.centerIn: parent
        width: 640
        height: 400
        radius: 10
        color: Style.background
        border.color: Style.text
        border.width: 1

        Text {
            id: titleText
            objectName: "pendingTitle"

            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            color: Style.frame
            font.pixelSize: 20
            text: "ProcessPending"
        }

        Rectangle {
            id: bar

            anchors.centerIn: parent
            width: 400
            height: 50
            radius: 1
            color: Style.background
            border.color: Style.frame
            border.width: 5

            Rectangle {
                id: block

                x: 10
                y: 10
                width: 80
                height: 30
                color: Style.accentAlt
            }
        }

        Text {
            id: progressText
            objectName: "pendingProgress"

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: bar.bottom
            anchors.topMargin: 20
            color: Style.text
            font.pixelSize: 20
        }

        Text {
            id: stepText
            objectName: "pendingStep"

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: progressText.bottom
            anchors.topMargin: 8
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: Style.frame
            font.pixelSize: 16
        }

        Text {
            id: messageText
            objectName: "pendingMessage"

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: titleText.bottom
            anchors.topMargin: 30
            anchors.bottom: closeButton.top
            anchors.bottomMargin: 20
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // RAUC's reasons can be long, and the button below grows with the
            // screen's density: the text gets smaller before it gets cut.
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            elide: Text.ElideRight
            color: Style.text
            font.pixelSize: 20
        }

        Button {
            id: closeButton
            objectName: "pendingCloseButton"

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            font.pointSize: 12
        }
    }
}
