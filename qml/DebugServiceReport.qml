import QtQuick 2.15
import "theme"

// The service report of the debug panel: an overlay over the whole window
// (pages stay as the controller commands them) with the link state, the
// link's statistics, versions, free space and uptime, and "Save to stick",
// which writes the report with the recent bus traffic onto a service stick.
// serviceReport words the status, as it does for status.txt.
DebugServiceReportForm {
    id: root

    property bool open: false
    // serviceReport.status(), renewed every second while open.
    property var status: ({})
    // "", "saving", "saved", "failed"
    property string saveState: ""

    readonly property bool stickPresent: serviceReport.serviceStickPresent
    // The status in words, worded anew when the language changes.
    readonly property var texts: {
        trans.emptyString
        return serviceReport.statusTexts(status)
    }

    function refresh() {
        status = serviceReport.status()
    }

    function noteText() {
        if (saveState === "saving")
            return qsTr("Saving to the stick …") + trans.emptyString
        if (saveState === "saved")
            return qsTr("Saved to %1").arg(serviceReport.savedFolder) + trans.emptyString
        if (saveState === "failed")
            return qsTr("Not saved: %1").arg(serviceReport.saveError) + trans.emptyString
        if (!stickPresent)
            return qsTr("Plug in a USB stick with the folder brevanto/service/ to save the report.")
                    + trans.emptyString
        return ""
    }

    visible: open

    title.text: qsTr("Service report") + trans.emptyString
    linkLabel.text: qsTr("CAN link") + trans.emptyString
    linkText.text: texts.linkState
    versionLabel.text: qsTr("Software version") + trans.emptyString
    versionText.text: status.softwareVersion || ""
    sdFreeLabel.text: qsTr("Free on the SD card") + trans.emptyString
    sdFreeText.text: texts.sdFree
    uptimeLabel.text: qsTr("System running for") + trans.emptyString
    uptimeText.text: texts.uptime
    runLabel.text: qsTr("Display running for") + trans.emptyString
    runText.text: texts.run
    traceLabel.text: qsTr("Bus recording") + trans.emptyString
    traceText.text: texts.trace
    statisticsTitle.text: qsTr("Link statistics") + trans.emptyString
    statistics.text: texts.statistics
    note.text: noteText()
    note.color: saveState === "failed" ? Style.error : "#000000"
    saveEnabled: stickPresent && !serviceReport.saving
    saveLabel.text: qsTr("Save to stick") + trans.emptyString
    closeLabel.text: qsTr("Close") + trans.emptyString

    saveArea.onClicked: {
        saveState = "saving"
        serviceReport.save()
        if (!serviceReport.saving)
            saveState = ""
    }
    closeArea.onClicked: open = false

    onOpenChanged: {
        if (open) {
            saveState = ""
            refresh()
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: root.open
        onTriggered: root.refresh()
    }

    Connections {
        target: serviceReport

        function onFinished(ok, folder, error) {
            root.saveState = ok ? "saved" : "failed"
            root.refresh()
        }
    }
}
