import QtQuick 2.15
import "../stores"

// The upload page of the video page: the media of the accepted USB stick,
// copied to the SD card when "Upload" is pressed. The list, the busy
// overlay and the error follow usbStorageMediaFiles.
UsbStorageMediaForm {
    id: root

    property string titel
    // The files the last upload could not copy, for the line under the list.
    property var notCopied: []

    objectName: "usbStorageMedia"
    hintText.text: qsTr("Insert or remove and reinsert USB storage device.") + trans.emptyString
    hintText.visible: !listView.visible
    errorText.text: notCopied.length > 0
                    ? qsTr("Not copied: %1").arg(notCopied.join(", ")) + trans.emptyString
                    : qsTr("Insert sdcard and RESTART SYSTEM!") + trans.emptyString
    uploadButton.text: qsTr("Upload") + trans.emptyString
    uploadButton.onClicked: {
        uploadButton.enabled = false
        uploadButton.visible = false
        usbStorageMediaFiles.requestFileUpload()
    }

    listView.model: usbStorageMediaFiles
    listView.delegate: UsbStorageMediaRow {
        objectName: "usbMediaRow_" + model.fileName
        x: 8
        width: ListView.view.width - 16
        fileName: model.fileName
        fileSelected: model.fileSelected
        onToggled: model.fileSelected = checked
    }

    Connections {
        target: usbStorageMediaFiles

        function onDataToShow(dataToShow) {
            root.listView.visible = dataToShow
        }

        function onDownloadStarted() {
            root.notCopied = []
            root.errorText.visible = false
            SessionStore.showBusy(qsTr("Uploading files") + trans.emptyString)
        }

        function onDownloadFinished() {
            SessionStore.hideBusy()
            root.uploadButton.visible = true
            root.uploadButton.enabled = true
        }

        function onUploadFailed(fileNames) {
            root.notCopied = fileNames
            root.errorText.visible = true
        }

        function onSdcardNotMounted() {
            root.notCopied = []
            root.errorText.visible = true
            root.uploadButton.visible = false
            root.uploadButton.enabled = false
        }
    }

    // A list filled before this page existed is sent again.
    Component.onCompleted: usbStorageMediaFiles.reinitQml()
}
