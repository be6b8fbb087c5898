import QtQuick 2.15
import "../theme"

// The security-level PIN box, laid over the page beneath it.
Item {
    id: root

    property alias keypad: keypad
    property alias entryField: entryField
    property alias heading: heading
    property alias abortArea: abortArea

    width: Style.screenWidth
    height: Style.screenHeight

    Rectangle {
        anchors.fill: parent
        color: Style.overlayVeil

        // Takes every touch, so the page beneath cannot be operated.
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: box

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -25
        width: 600
        height: 579
        radius: 18
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Style.pinBoxTop }
            GradientStop { position: 1.0; color: Style.pinBoxBottom }
        }

        Text {
            id: abortText

            anchors.right: parent.right
            anchors.top: parent.top
            width: 44
            height: 44
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Style.abort
            font.pixelSize: 32
            text: "x"

            MouseArea {
                id: abortArea

                objectName: "securelevelAbort"
                anchors.fill: parent
                anchors.margins: -20
            }
        }
    }

    Text {
        id: heading

        anchors.horizontalCenter: parent.horizontalCenter
        y: keypad.y - 125
        color: Style.text
        font.bold: true
        font.pixelSize: 25
    }

    PinField {
        id: entryField

        objectName: "securelevelEntry"
        anchors.horizontalCenter: parent.horizontalCenter
        y: keypad.y - 75
    }

    Rectangle {
        anchors.fill: keypad
        anchors.margins: -2
        color: "transparent"
        border.width: 2
        border.color: Style.frame
        radius: 6
    }

    PinKeys {
        id: keypad

        objectName: "securelevelKeypad"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 50
        width: 500
        height: 350
        keyWidth: 162
        keyHeight: 82
        rows: [0, 90, 178, 268]
    }
}
