import QtQuick 2.15
import "../theme"

// A quick switch of the service-code page: framed box with the switch at
// the left and icon and label at the right.
Rectangle {
    id: root

    property bool on: true
    property alias label: label.text
    property alias icon: icon.source
    property alias switchArea: switchArea

    width: 455
    height: 200
    color: "transparent"
    border.width: 3
    border.color: Style.tileBorder
    radius: 10

    MouseArea {
        id: switchArea

        x: root.width / 2 - 100 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 195
        height: 120

        Image {
            id: switchImage

            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            width: 80
            height: 48
            source: root.on ? "image://artwork/operation/onSwitch2.png" : "image://artwork/operation/offSwitch2.png"
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: switchImage.bottom
            anchors.topMargin: 6
            color: root.on ? Style.accent : Style.inactive
            font.pointSize: 20
            text: root.on ? qsTr("On") + trans.emptyString : qsTr("Off") + trans.emptyString
        }
    }

    Image {
        id: icon

        x: root.width / 2 + 10
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        fillMode: Image.PreserveAspectFit
    }

    Text {
        id: label

        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        color: Style.text
        font.pixelSize: 18
    }
}
