import QtQuick 2.15
import "../theme"

// One entry of a playlist: media icon, name, and the arrows that move it.
Item {
    id: root

    property string filename
    property bool upVisible: false
    property bool downVisible: false

    signal moveUp()
    signal moveDown()

    height: 50

    Image {
        id: icon
        x: 8
        width: 50
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.TileHorizontally
        source: root.filename.indexOf(".mp4") !== -1 ? "image://artwork/mediaVideo.png"
                                                     : "image://artwork/mediaImage.png"
    }

    MediaName {
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: upArea.left
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 24
        font.bold: true
        name: root.filename
    }

    MouseArea {
        id: upArea
        objectName: "up"
        anchors.right: downArea.left
        anchors.rightMargin: 20
        width: 60
        height: parent.height
        visible: root.upVisible
        onClicked: root.moveUp()

        Image {
            anchors.centerIn: parent
            width: 50
            height: 28
            source: "image://artwork/arrowUp.png"
        }
    }

    MouseArea {
        id: downArea
        objectName: "down"
        anchors.right: parent.right
        anchors.rightMargin: 16
        width: 60
        height: parent.height
        visible: root.downVisible
        onClicked: root.moveDown()

        Image {
            anchors.centerIn: parent
            width: 50
            height: 28
            source: "image://artwork/arrowDown.png"
        }
    }
}
