import QtQuick 2.15
import "../theme"

// Layout of a hold-to-reset button with the value it resets.
SettingControl {
    id: root

    property alias titleText: title
    property alias valueLabel: value
    property alias button: button
    property alias buttonImage: buttonImage
    property alias infoText: info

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
        height: 59
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -103
        color: Style.text
        font.pointSize: 22
        minimumPointSize: 8
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: value
        width: 134
        height: 57
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -56
        color: Style.text
        font.pixelSize: 30
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "Text"
    }

    MouseArea {
        id: button
        width: 128
        height: 128
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 36

        Image {
            id: buttonImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }

    Text {
        id: info
        x: 30
        y: 266
        width: 241
        height: 24
        color: Style.text
        font.pixelSize: 20
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
