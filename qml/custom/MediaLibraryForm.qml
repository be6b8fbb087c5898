import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

// Layout of the media library: column heads, the list of the SD card's
// media, the delete button and the confirmation that covers it all.
Item {
    id: root

    property alias listView: listView
    property alias deleteButton: deleteButton
    property alias confirmation: confirmation
    property alias confirmationText: confirmationText
    property alias cancelButton: cancelButton
    property alias okButton: okButton
    property alias beforeHead: beforeHead
    property alias afterHead: afterHead
    property alias deleteHead: deleteHead

    // Centres of the three tick columns, shared with the rows.
    readonly property int beforeColumn: 640
    readonly property int afterColumn: 740
    readonly property int deleteColumn: 840

    width: 945
    height: 320

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: Style.background
        border.color: Style.text
        border.width: 1
    }

    Text {
        id: beforeHead
        x: root.beforeColumn - width / 2
        y: 6
        width: 90
        height: 26
        color: "#ffca00"
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        id: afterHead
        x: root.afterColumn - width / 2
        y: 6
        width: 90
        height: 26
        color: "#ffca00"
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        id: deleteHead
        x: root.deleteColumn - width / 2
        y: 6
        width: 90
        height: 26
        color: "#ffca00"
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }

    ListView {
        id: listView
        objectName: "libraryView"
        x: 8
        y: 36
        width: parent.width - 16
        height: parent.height - 36 - 8
        clip: true
        spacing: 5
    }

    Button {
        id: deleteButton
        objectName: "libraryDeleteButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: 150
        height: 40
        font.pointSize: 12
    }

    Rectangle {
        id: confirmation
        objectName: "libraryConfirmation"
        anchors.fill: parent
        radius: 5
        color: Style.background
        border.color: Style.text
        border.width: 1

        // Takes every touch, so nothing of the list below can be changed.
        MouseArea {
            anchors.fill: parent
        }

        Text {
            id: confirmationText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            color: Style.text
            font.pixelSize: 28
        }

        Button {
            id: cancelButton
            objectName: "libraryCancelButton"
            x: parent.width / 2 - width - 40
            y: 190
            width: 150
            height: 50
            font.pointSize: 12
        }

        Button {
            id: okButton
            objectName: "libraryOkButton"
            x: parent.width / 2 + 40
            y: 190
            width: 150
            height: 50
            font.pointSize: 12
        }
    }
}
