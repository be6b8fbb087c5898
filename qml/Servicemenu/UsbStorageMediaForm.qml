import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

// Layout of the upload page: the stick's media with a tick each, the
// upload button, the hint shown without a list and the SD-card error.
Rectangle {
    id: root

    property alias hintText: hintText
    property alias errorText: errorText
    property alias listView: listView
    property alias uploadButton: uploadButton

    width: 925
    height: 300
    radius: 5
    color: Style.background
    border.color: Style.text
    border.width: 1

    Text {
        id: hintText
        objectName: "usbMediaHint"
        anchors.centerIn: parent
        width: parent.width - 40
        color: Style.text
        font.pixelSize: 24
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        id: errorText
        objectName: "usbMediaSdcardError"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        color: Style.alarm
        font.pixelSize: 24
        visible: false
    }

    ListView {
        id: listView
        objectName: "usbMediaList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: uploadButton.top
        anchors.margins: 8
        clip: true
        spacing: 5
        visible: false
    }

    Button {
        id: uploadButton
        objectName: "usbMediaUploadButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        width: 150
        height: 40
        font.pointSize: 12
        background: Rectangle {
            radius: 10
            color: uploadButton.down ? Style.tableHeader : Style.text
        }
    }
}
