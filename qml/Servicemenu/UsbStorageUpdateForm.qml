import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

// Layout of the update prompt: a veil that takes every touch and a panel with
// the offer and two buttons.
Item {
    id: root

    property alias offerText: offerText
    property alias cancelButton: cancelButton
    property alias updateButton: updateButton

    width: Style.screenWidth
    height: Style.screenHeight

    Rectangle {
        anchors.fill: parent
        color: Style.overlayVeil

        // Nothing behind the prompt can be operated.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: panel

        anchors.centerIn: parent
        width: 640
        height: 400
        radius: 10
        color: Style.background

        Text {
            id: offerText
            objectName: "updateOfferText"

            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.text
            font.pixelSize: 20
        }

        Button {
            id: cancelButton
            objectName: "updateCancelButton"

            anchors.left: parent.left
            anchors.leftMargin: 100
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            font.pointSize: 12
        }

        Button {
            id: updateButton
            objectName: "updateStartButton"

            anchors.right: parent.right
            anchors.rightMargin: 100
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            font.pointSize: 12
        }
    }
}
