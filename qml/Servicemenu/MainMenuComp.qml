import QtQuick 2.15
import "../theme"

// One tile of the main menu. A touch makes it current and opens its page.
Rectangle {
    id: root

    property string name
    property url image
    property bool current: ListView.isCurrentItem

    signal activated()

    width: 1000
    height: 200
    color: "transparent"
    border.width: 5
    border.color: Style.tileBorder

    Image {
        x: 50
        y: 39
        width: 125
        height: 125
        fillMode: Image.PreserveAspectFit
        source: root.image
    }

    Text {
        x: 225
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        color: root.current ? Style.accentAlt : Style.text
        font.bold: true
        font.pixelSize: 50
        font.family: "Roboto"
        text: root.name
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.activated()
    }
}
