import QtQuick 2.15
import "../theme"

// Layout of an action button: title, the button with its three pictures,
// the hint while idle and the notice while the action runs.
SettingControl {
    id: root

    property alias titleText: title
    property alias button: button
    property alias inactiveImage: inactiveImage
    property alias activeImage: activeImage
    property alias blinkImage: blinkImage
    property alias infoText: info
    property alias notificationText: notificationText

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
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -93
        color: Style.text
        font.pointSize: 20
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: button
        width: 128
        height: 128
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 16

        Image {
            id: inactiveImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }

        Image {
            id: activeImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }

        Image {
            id: blinkImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }

    Text {
        id: info
        x: 30
        y: 246
        width: 241
        color: Style.text
        font.pixelSize: 20
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        id: notificationText
        x: 29
        y: 276
        width: 241
        color: Style.running
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }
}
