import QtQuick 2.15

// A small labelled button of the debug panel.
Rectangle {
    id: root

    property alias text: label.text

    signal clicked()

    width: 120
    height: 26
    radius: 3
    color: area.pressed ? "#b0b0b0" : "#e0e0e0"
    border.color: "#808080"

    Text {
        id: label

        anchors.centerIn: parent
        font.pixelSize: 14
    }

    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: root.clicked()
    }
}
