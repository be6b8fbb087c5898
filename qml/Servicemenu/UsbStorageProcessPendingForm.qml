import QtQuick 2.15
import "../theme"

// Layout of the busy overlay: a veil that takes every touch and a panel with
// a title and a block sliding to and fro in a bar.
Item {
    id: root

    property alias titleText: titleText
    property alias bar: bar
    property alias block: block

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
    }
}
