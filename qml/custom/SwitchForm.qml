import QtQuick 2.15
import "../theme"

// Layout of an on/off switch.
SettingControl {
    id: root

    property alias titleText: title
    property alias switchArea: switchArea
    property alias onImage: onImage
    property alias offImage: offImage
    property alias stateText: stateText

    width: 300
    height: 320

    Rectangle {
        x: 10
        y: 10
        width: 280
        height: 300
        radius: 2
        color: Style.background
        border.color: Style.text
        border.width: 1
    }

    Text {
        id: title
        width: 241
        height: 79
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -93
        color: Style.text
        font.pointSize: 20
        minimumPointSize: 8
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: switchArea
        width: 240
        height: 155
        anchors.centerIn: parent

        Image {
            id: onImage
            anchors.centerIn: parent
            width: 80
            height: 48
            source: "image://artwork/operation/onSwitch2.png"
        }

        Image {
            id: offImage
            anchors.centerIn: parent
            width: 80
            height: 48
            source: "image://artwork/operation/offSwitch2.png"
        }

        Text {
            id: stateText
            anchors.bottom: parent.bottom
            width: 240
            height: 40
            font.pointSize: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
