import QtQuick 2.15
import "../theme"

// Layout of a table of described values.
SettingReadout {
    id: root

    property alias titleText: title
    property alias rows: rows

    width: 945
    height: 320

    Rectangle {
        x: 0
        y: 10
        width: 945
        height: 300
        radius: 10
        color: Style.background
        border.color: Style.text
        border.width: 1
    }

    Text {
        id: title
        width: 810
        height: 25
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -123
        color: Style.text
        font.pointSize: 20
        minimumPointSize: 8
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    ListView {
        id: rows
        x: 0
        y: 55
        width: 945
        height: 245
        clip: true
        spacing: 0
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }
}
