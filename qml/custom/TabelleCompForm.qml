import QtQuick 2.15
import "../theme"

// Layout of a table row: description box on the left, value box on the right.
Item {
    id: root

    property alias descriptionText: description
    property alias valueText: value
    property alias leftBox: leftBox
    property alias rightBox: rightBox

    width: 945
    height: 55

    Rectangle {
        id: leftBox
        width: 400
        height: 45
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -220
        color: "transparent"
        border.color: Style.text
        border.width: 2

        Text {
            id: description
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            color: Style.text
            font.pixelSize: 25
            minimumPixelSize: 8
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: rightBox
        width: 400
        height: 45
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 220
        color: "transparent"
        border.color: Style.text
        border.width: 2

        Text {
            id: value
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            color: Style.text
            font.pixelSize: 25
            minimumPixelSize: 8
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }
}
