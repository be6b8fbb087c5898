import QtQuick 2.15
import "../theme"

// Layout of the event log: a titled, scrollable table of five columns.
Item {
    id: root

    property alias titleText: title
    property alias table: table
    readonly property var columnWidths: [100, 150, 150, 150, 190]

    width: 925
    height: 300

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Style.background
        border.color: Style.text
        border.width: 1
    }

    Text {
        id: title
        width: parent.width
        y: 4
        color: Style.text
        font.pointSize: 22
        horizontalAlignment: Text.AlignHCenter
    }

    ListView {
        id: table
        x: 18
        y: 33
        width: 890
        height: 254
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        headerPositioning: ListView.OverlayHeader
    }
}
