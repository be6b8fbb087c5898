import QtQuick 2.15
import "theme"

// A program button or on/off switch on an operation card: a dark field with a
// label on the left and the switch picture on the right.
MouseArea {
    id: root

    property alias label: labelText.text
    property alias labelColor: labelText.color
    property alias switchImage: switchPicture.source

    x: 424
    width: 304
    height: 86

    Rectangle {
        anchors.fill: parent
        color: Style.background
        opacity: 0.7
    }

    Text {
        id: labelText

        x: 32
        anchors.verticalCenter: parent.verticalCenter
        font.family: "Roboto"
        font.pixelSize: 33
    }

    Image {
        id: switchPicture

        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 48
    }
}
