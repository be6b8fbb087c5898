import QtQuick 2.15
import "../stores"

// Shown while media are copied or an update is installed; whoever shows it
// sets the title. During an installation it shows RAUC's progress; a failed
// update turns it into a message that stays, page switches included, until
// the user closes it.
UsbStorageProcessPendingForm {
    id: root

    property string headerTitle: "ProcessPending"
    // RAUC's progress: percentage (-1: none yet) and its step message.
    property int percentage: -1
    property string stepMessage: ""
    // Why the update failed; empty while nothing failed.
    property string failureText: ""
    readonly property bool failed: failureText !== ""
    // Read by the window: a page switch leaves the overlay up.
    readonly property bool keepOnPageSwitch: failed

    function showUpdate(title) {
        failureText = ""
        percentage = -1
        stepMessage = ""
        headerTitle = title
        visible = true
    }

    function showProgress(newPercentage, message) {
        percentage = newPercentage
        stepMessage = message
    }

    function showFailure(error) {
        failureText = error
        visible = true
    }

    function close() {
        failureText = ""
        percentage = -1
        stepMessage = ""
        visible = false
    }

    visible: false
    titleText.text: failed ? qsTr("Update failed") + trans.emptyString : headerTitle
    bar.visible: !failed
    progressText.visible: !failed && percentage >= 0
    progressText.text: percentage + " %"
    stepText.visible: !failed
    stepText.text: stepMessage
    messageText.visible: failed
    messageText.text: qsTr("The update was not installed; the display keeps its present software.")
                      + "\n\n" + qsTr("Reason: %1").arg(failureText) + trans.emptyString
    closeButton.visible: failed
    closeButton.text: qsTr("Close") + trans.emptyString
    closeButton.onClicked: root.close()

    SequentialAnimation {
        running: root.visible && !root.failed
        loops: Animation.Infinite

        NumberAnimation { target: root.block; property: "x"; to: 310; duration: 1500 }
        NumberAnimation { target: root.block; property: "x"; to: 10; duration: 1500 }
    }

    // Neither the menu time-out nor the screensaver may interrupt the work
    // or take a failure message away before it has been read.
    Timer {
        objectName: "pendingKeepAlive"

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
