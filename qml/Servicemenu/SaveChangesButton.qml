import QtQuick 2.15

// A plain white button of the save page.
Rectangle {
    id: root

    property alias text: label.text

    signal clicked()

    width: 180
    height: 50
    radius: 4
    color: area.pressed ? "#d0d0d0" : "#ffffff"

    Text {
        id: label

        anchors.centerIn: parent
        color: "#000000"
        font.family: "Helvetica"
        font.pointSize: 20
    }

    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: root.clicked()
    }
}
