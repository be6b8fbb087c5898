import QtQuick 2.15
import "../theme"

// A framed header button of the service menu: label left, icon right.
Rectangle {
    id: root

    property alias text: label.text
    property alias iconSource: icon.source

    signal clicked()

    width: 160
    height: 70
    color: "transparent"
    border.width: 3
    border.color: Style.tileBorder

    Text {
        id: label

        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: icon.left
        anchors.rightMargin: 4
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        verticalAlignment: Text.AlignVCenter
        color: Style.text
        font.bold: true
        font.pixelSize: 30
        // Longer translations shrink rather than run under the icon.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
    }

    Image {
        id: icon

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 50
        fillMode: Image.PreserveAspectFit
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
