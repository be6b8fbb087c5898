import QtQuick 2.15
import "theme"

// The service report of the debug panel: an overlay over the whole window
// (pages stay as the controller commands them) with the link state, the
// link's statistics, versions, free space and uptime, and "Save to stick",
// which writes the report with the recent bus traffic onto a service stick.
Item {
    id: root

    property bool open: false
    // serviceReport.status(), renewed every second while open.
    property var status: ({})
    // "", "saving", "saved", "failed"
    property string saveState: ""

    readonly property bool stickPresent: serviceReport.serviceStickPresent

    function refresh() {
        status = serviceReport.status()
    }

    function linkText(state) {
        if (state === "linked")
            return qsTr("connected") + trans.emptyString
        if (state === "silent")
            return qsTr("silent after a write error") + trans.emptyString
        return qsTr("offline") + trans.emptyString
    }

    function durationText(seconds) {
        if (seconds === undefined || seconds < 0)
            return qsTr("unknown") + trans.emptyString
        const days = Math.floor(seconds / 86400)
        const pad = function(n) { return (n < 10 ? "0" : "") + n }
        const clock = pad(Math.floor(seconds % 86400 / 3600)) + ":"
                + pad(Math.floor(seconds % 3600 / 60)) + ":" + pad(Math.floor(seconds % 60))
        return days > 0 ? qsTr("%1 d %2").arg(days).arg(clock) + trans.emptyString : clock
    }

    function freeText(bytes) {
        if (bytes === undefined || bytes < 0)
            return qsTr("no SD card") + trans.emptyString
        return qsTr("%1 MB").arg(Math.floor(bytes / 1048576)) + trans.emptyString
    }

    function traceText() {
        if (!status.traceEnabled)
            return qsTr("off") + trans.emptyString
        return qsTr("%1 frames recorded, ring of %2 MB").arg(status.traceFrames)
                .arg((status.traceBytes / 1048576).toFixed(1)) + trans.emptyString
    }

    function statisticsLines(map, indent) {
        let lines = []
        if (!map)
            return lines
        const keys = Object.keys(map)
        for (let i = 0; i < keys.length; ++i) {
            const value = map[keys[i]]
            if (Array.isArray(value)) {
                // Records (state changes, outages): one line each.
                lines.push(indent + keys[i] + ":")
                for (let j = 0; j < value.length; ++j) {
                    const item = value[j]
                    const fields = []
                    if (item !== null && typeof item === "object") {
                        const itemKeys = Object.keys(item)
                        for (let k = 0; k < itemKeys.length; ++k)
                            fields.push(itemKeys[k] + ": " + item[itemKeys[k]])
                    } else {
                        fields.push(String(item))
                    }
                    lines.push(indent + "  - " + fields.join(", "))
                }
            } else if (value !== null && typeof value === "object") {
                lines.push(indent + keys[i] + ":")
                lines = lines.concat(statisticsLines(value, indent + "    "))
            } else {
                lines.push(indent + keys[i] + ": " + value)
            }
        }
        return lines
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

    width: Style.screenWidth
    height: Style.screenHeight
    visible: open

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

    // The veil takes every touch, so nothing underneath reacts.
    Rectangle {
        anchors.fill: parent
        color: "#b0000000"

        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: panel

        width: 760
        height: 620
        anchors.centerIn: parent
        radius: 6
        color: "#ffffff"
        border.color: "#808080"

        Text {
            id: title

            objectName: "serviceReportTitle"
            x: 30
            y: 20
            font.pixelSize: Style.fontLarge
            font.bold: true
            text: qsTr("Service report") + trans.emptyString
        }

        Grid {
            id: facts

            x: 30
            y: 80
            columns: 2
            columnSpacing: 24
            rowSpacing: 8

            Text { font.pixelSize: Style.fontSmall; text: qsTr("CAN link") + trans.emptyString }
            Text {
                objectName: "serviceReportLink"
                font.pixelSize: Style.fontSmall
                font.bold: true
                text: root.linkText(root.status.linkState)
            }
            Text { font.pixelSize: Style.fontSmall; text: qsTr("Software version") + trans.emptyString }
            Text {
                font.pixelSize: Style.fontSmall
                text: root.status.softwareVersion || ""
            }
            Text { font.pixelSize: Style.fontSmall; text: qsTr("Free on the SD card") + trans.emptyString }
            Text {
                font.pixelSize: Style.fontSmall
                text: root.freeText(root.status.sdFreeBytes)
            }
            Text { font.pixelSize: Style.fontSmall; text: qsTr("System running for") + trans.emptyString }
            Text {
                font.pixelSize: Style.fontSmall
                text: root.durationText(root.status.uptimeSeconds)
            }
            Text { font.pixelSize: Style.fontSmall; text: qsTr("Display running for") + trans.emptyString }
            Text {
                font.pixelSize: Style.fontSmall
                text: root.durationText(root.status.runSeconds)
            }
            Text { font.pixelSize: Style.fontSmall; text: qsTr("Bus recording") + trans.emptyString }
            Text {
                font.pixelSize: Style.fontSmall
                text: root.traceText()
            }
        }

        Text {
            id: statisticsTitle

            x: 30
            y: facts.y + facts.height + 20
            font.pixelSize: Style.fontSmall
            font.bold: true
            text: qsTr("Link statistics") + trans.emptyString
        }

        // The link's own counters, under their technical names, as in status.txt.
        Flickable {
            x: 30
            y: statisticsTitle.y + statisticsTitle.height + 6
            width: panel.width - 60
            height: saveButton.y - y - 50
            clip: true
            contentHeight: statistics.height

            Text {
                id: statistics

                objectName: "serviceReportStatistics"
                width: parent.width
                font.pixelSize: 15
                font.family: "monospace"
                wrapMode: Text.Wrap
                text: {
                    const lines = root.statisticsLines(root.status.statistics, "")
                    return lines.length > 0 ? lines.join("\n")
                                            : qsTr("none yet") + trans.emptyString
                }
            }
        }

        Text {
            id: note

            objectName: "serviceReportNote"
            x: 30
            width: panel.width - 60
            anchors.bottom: saveButton.top
            anchors.bottomMargin: 12
            font.pixelSize: 16
            wrapMode: Text.Wrap
            color: root.saveState === "failed" ? Style.error : "#000000"
            text: root.noteText()
        }

        Rectangle {
            id: saveButton

            objectName: "serviceReportSave"
            readonly property bool saveEnabled: root.stickPresent && !serviceReport.saving

            x: 30
            y: panel.height - height - 24
            width: 260
            height: 54
            radius: 4
            color: !saveEnabled ? "#d8d8d8" : saveArea.pressed ? "#b0b0b0" : "#e0e0e0"
            border.color: "#808080"

            Text {
                anchors.centerIn: parent
                font.pixelSize: Style.fontSmall
                color: parent.saveEnabled ? "#000000" : "#909090"
                text: qsTr("Save to stick") + trans.emptyString
            }

            MouseArea {
                id: saveArea

                anchors.fill: parent
                enabled: saveButton.saveEnabled
                onClicked: {
                    root.saveState = "saving"
                    serviceReport.save()
                    if (!serviceReport.saving)
                        root.saveState = ""
                }
            }
        }

        Rectangle {
            id: closeButton

            objectName: "serviceReportClose"
            x: panel.width - width - 30
            y: saveButton.y
            width: 180
            height: 54
            radius: 4
            color: closeArea.pressed ? "#b0b0b0" : "#e0e0e0"
            border.color: "#808080"

            Text {
                anchors.centerIn: parent
                font.pixelSize: Style.fontSmall
                text: qsTr("Close") + trans.emptyString
            }

            MouseArea {
                id: closeArea

                anchors.fill: parent
                onClicked: root.open = false
            }
        }
    }
}
