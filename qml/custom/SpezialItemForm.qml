import QtQuick 2.15
import "../theme"

// Layout of a special-action tile: title, start button, hint and value text.
SettingControl {
    id: root

    property alias titleText: title
    property alias button: button
    property alias buttonImage: buttonImage
    property alias infoText: info
    property alias valueLabel: value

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
        font.pointSize: 22
        minimumPointSize: 8
        fontSizeMode: Text.Fit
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
            id: buttonImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }

    Text {
        id: info
        x: 30
        y: 246
        width: 241
        height: 24
        color: Style.text
        font.pixelSize: 20
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: value
        width: 241
        height: 109
        anchors.centerIn: parent
        color: Style.text
        font.pointSize: 22
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
