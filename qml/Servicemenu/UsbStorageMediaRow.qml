import QtQuick 2.15
import "../theme"
import "../custom"

// One medium on the USB stick: icon, name and its upload tick. A tap
// anywhere on the row toggles the tick.
Item {
    id: root

    property string fileName
    property bool fileSelected

    signal toggled(bool checked)

    height: 40

    Image {
        id: icon
        width: 50
        height: 40
        fillMode: Image.TileHorizontally
        source: root.fileName.indexOf(".mp4") !== -1 ? "image://artwork/mediaVideo.png"
                                                     : "image://artwork/mediaImage.png"
    }

    MediaName {
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: tick.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: root.fileName
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled(!root.fileSelected)
    }

    MediaLibraryCheckBox {
        id: tick
        objectName: "tick"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: root.fileSelected
        onToggled: root.toggled(checked)
    }
}
