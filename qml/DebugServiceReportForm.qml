import QtQuick 2.15
import "theme"

// Layout of the service report: a veil over the whole window, the panel with
// the facts, the link's statistics, a note and the two buttons.
Item {
    id: root

    property alias title: title
    property alias linkLabel: linkLabel
    property alias linkText: linkText
    property alias versionLabel: versionLabel
    property alias versionText: versionText
    property alias sdFreeLabel: sdFreeLabel
    property alias sdFreeText: sdFreeText
    property alias uptimeLabel: uptimeLabel
    property alias uptimeText: uptimeText
    property alias runLabel: runLabel
    property alias runText: runText
    property alias traceLabel: traceLabel
    property alias traceText: traceText
    property alias statisticsTitle: statisticsTitle
    property alias statistics: statistics
    property alias note: note
    property alias saveButton: saveButton
    property alias saveEnabled: saveButton.saveEnabled
    property alias saveLabel: saveLabel
    property alias saveArea: saveArea
    property alias closeLabel: closeLabel
    property alias closeArea: closeArea

    width: Style.screenWidth
    height: Style.screenHeight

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
        }

        Grid {
            id: facts

            x: 30
            y: 80
            columns: 2
            columnSpacing: 24
            rowSpacing: 8

            Text { id: linkLabel; font.pixelSize: Style.fontSmall }
            Text {
                id: linkText

                objectName: "serviceReportLink"
                font.pixelSize: Style.fontSmall
                font.bold: true
            }
            Text { id: versionLabel; font.pixelSize: Style.fontSmall }
            Text { id: versionText; font.pixelSize: Style.fontSmall }
            Text { id: sdFreeLabel; font.pixelSize: Style.fontSmall }
            Text { id: sdFreeText; font.pixelSize: Style.fontSmall }
            Text { id: uptimeLabel; font.pixelSize: Style.fontSmall }
            Text { id: uptimeText; font.pixelSize: Style.fontSmall }
            Text { id: runLabel; font.pixelSize: Style.fontSmall }
            Text { id: runText; font.pixelSize: Style.fontSmall }
            Text { id: traceLabel; font.pixelSize: Style.fontSmall }
            Text { id: traceText; font.pixelSize: Style.fontSmall }
        }

        Text {
            id: statisticsTitle

            x: 30
            y: facts.y + facts.height + 20
            font.pixelSize: Style.fontSmall
            font.bold: true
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
            color: "#000000"
        }

        Rectangle {
            id: saveButton

            objectName: "serviceReportSave"
            property bool saveEnabled: true

            x: 30
            y: panel.height - height - 24
            width: 260
            height: 54
            radius: 4
            color: !saveEnabled ? "#d8d8d8" : saveArea.pressed ? "#b0b0b0" : "#e0e0e0"
            border.color: "#808080"

            Text {
                id: saveLabel

                anchors.centerIn: parent
                font.pixelSize: Style.fontSmall
                color: saveButton.saveEnabled ? "#000000" : "#909090"
            }

            MouseArea {
                id: saveArea

                anchors.fill: parent
                enabled: saveButton.saveEnabled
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
                id: closeLabel

                anchors.centerIn: parent
                font.pixelSize: Style.fontSmall
            }

            MouseArea {
                id: closeArea

                anchors.fill: parent
            }
        }
    }
}
