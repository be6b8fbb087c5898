import QtQuick 2.15
import "../theme"

// Main menu layout: heading, the tile list and the two scroll arrows.
Item {
    id: root

    property alias heading: heading
    property alias tileList: tileList
    property alias upArrow: upArrow
    property alias downArrow: downArrow

    width: Style.screenWidth
    height: 720

    Text {
        id: heading

        width: parent.width
        height: 70
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Style.text
        font.pixelSize: 50
    }

    ListView {
        id: tileList

        objectName: "mainMenuList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 1000
        height: 650
        clip: true
        spacing: 10
        cacheBuffer: 3000
        preferredHighlightBegin: 225
        preferredHighlightEnd: 425
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightFollowsCurrentItem: true
        highlightMoveVelocity: -1
        highlightMoveDuration: 300
    }

    MouseArea {
        id: upArrow

        objectName: "mainMenuUp"
        x: 1185
        y: 265
        width: 50
        height: 50

        Image {
            anchors.centerIn: parent
            width: 50
            height: 28
            source: "image://artwork/arrowUp.png"
        }
    }

    MouseArea {
        id: downArrow

        objectName: "mainMenuDown"
        x: 1185
        y: 475
        width: 50
        height: 50

        Image {
            anchors.centerIn: parent
            width: 50
            height: 28
            source: "image://artwork/arrowDown.png"
        }
    }
}
