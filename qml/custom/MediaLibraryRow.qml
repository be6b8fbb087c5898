import QtQuick 2.15
import "../theme"

// One medium of the SD card: icon, name and the ticks "before" (start
// playlist), "after" (end playlist) and "delete".
Item {
    id: root

    property string filename
    property bool before
    property bool after
    property bool deleteRequest
    property int beforeColumn
    property int afterColumn
    property int deleteColumn

    signal beforeToggled(bool checked)
    signal afterToggled(bool checked)
    signal deleteToggled(bool checked)

    height: 40

    Image {
        id: icon
        width: 50
        height: 40
        fillMode: Image.TileHorizontally
        source: root.filename.indexOf(".mp4") !== -1 ? "image://artwork/mediaVideo.png"
                                                     : "image://artwork/mediaImage.png"
    }

    MediaName {
        anchors.left: icon.right
        anchors.leftMargin: 16
        width: root.beforeColumn - 8 - 60 - x
        anchors.verticalCenter: parent.verticalCenter
        name: root.filename
    }

    MediaLibraryCheckBox {
        objectName: "before"
        x: root.beforeColumn - 8 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        checked: root.before
        onToggled: root.beforeToggled(checked)
    }

    MediaLibraryCheckBox {
        objectName: "after"
        x: root.afterColumn - 8 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        checked: root.after
        onToggled: root.afterToggled(checked)
    }

    MediaLibraryCheckBox {
        objectName: "delete"
        x: root.deleteColumn - 8 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        checked: root.deleteRequest
        onToggled: root.deleteToggled(checked)
    }
}
