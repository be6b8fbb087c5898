import QtQuick 2.15
import "../theme"

// The round tick box of the media lists: a grey ring, a yellow dot when
// ticked. A tap only asks for the other state through toggled(); the owner
// changes its data, which `checked` follows, so the box never shows a state
// its data does not hold.
Item {
    id: root

    property bool checked: false

    signal toggled(bool checked)

    width: 32
    height: 32

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Style.frame
        border.width: 3

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            color: Style.accentAlt
            visible: root.checked
        }
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        onClicked: root.toggled(!root.checked)
    }
}
