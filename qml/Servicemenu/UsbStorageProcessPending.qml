import QtQuick 2.15

// Shown while media are copied or an update is installed; whoever shows it
// sets the title.
UsbStorageProcessPendingForm {
    id: root

    property string headerTitle: "ProcessPending"

    visible: false
    titleText.text: headerTitle

    SequentialAnimation {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { target: root.block; property: "x"; to: 310; duration: 1500 }
        NumberAnimation { target: root.block; property: "x"; to: 10; duration: 1500 }
    }

    // Neither the menu time-out nor the screensaver may interrupt the work.
    Timer {
        objectName: "pendingKeepAlive"

        interval: 1000
        repeat: true
        running: root.visible
        triggeredOnStart: true
        onTriggered: {
            menuTimeoutTimer.restart()
            screensaverMenu.restartTimeout()
        }
    }
}
