import QtQuick 2.15
import "../theme"

// Layout of a quick-view tile: a rounded box with the sub-page title.
Rectangle {
    id: root

    property alias label: label
    property alias touchArea: touchArea
    property alias rotation3d: rotation3d

    width: 250
    height: 68
    radius: 10
    color: Style.separator
    transform: Rotation {
        id: rotation3d
        axis { x: 0; y: 1; z: 0 }
        origin.y: root.height / 2
    }

    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 4
        color: Style.text
        font.bold: true
        font.pixelSize: 20
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
    }
}
