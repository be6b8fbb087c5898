import QtQuick 2.15
import "../stores"

// Offers the update bundle found on a USB stick. The buttons only ask the
// update model; the main window hides the prompt when the model answers.
UsbStorageUpdateForm {
    id: root

    property string currentVersion: ""
    property string updateVersion: ""

    visible: false
    offerText.text: "Update from version " + currentVersion + " to " + updateVersion + " is possible."
    cancelButton.text: qsTr("Cancel") + trans.emptyString
    updateButton.text: qsTr("Update") + trans.emptyString
    cancelButton.onClicked: usbStorageUpdateFile.cancelUpdate()
    updateButton.onClicked: usbStorageUpdateFile.beginUpdate()

    // Neither the menu time-out nor the screensaver may take the prompt away.
    Timer {
        objectName: "updateKeepAlive"

        interval: 1000
        repeat: true
        running: root.visible
        triggeredOnStart: true
        onTriggered: {
            SessionStore.keepServiceMenuOpen()
            SessionStore.keepScreensaverAway()
        }
    }
}
