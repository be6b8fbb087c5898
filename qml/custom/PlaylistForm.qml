import QtQuick 2.15
import "../theme"

// Layout of the playlist order page: a framed list over the wide area.
Item {
    id: root

    property alias listView: listView

    width: 945
    height: 320

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: Style.background
        border.color: Style.text
        border.width: 1
    }

    ListView {
        id: listView
        objectName: "playlistView"
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        spacing: 5
    }
}
