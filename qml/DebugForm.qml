import QtQuick 2.15
import "theme"

// The debug panel at the right screen edge; closed, only its handle shows.
Item {
    id: root

    property var brightnessLabels: []

    property alias handle: handle
    property alias receiveOnButton: receiveOnButton
    property alias receiveOffButton: receiveOffButton
    property alias sendOnButton: sendOnButton
    property alias sendOffButton: sendOffButton
    property alias serviceReportButton: serviceReportButton
    property alias background: background

    signal brightnessClicked(int percent)

    width: 200
    height: Style.screenHeight

    Rectangle {
        id: background

        anchors.fill: parent
        color: "#ffffff"
    }

    Text {
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        color: Style.debugHandle
        font.bold: true
        font.pixelSize: 15
        text: "<   >"

        MouseArea {
            id: handle

            objectName: "debugHandle"
            x: -2
            width: 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Repeater {
        model: 11

        DebugButton {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100 + index * 30
            text: root.brightnessLabels[index] || ""
            onClicked: root.brightnessClicked(100 - index * 10)
        }
    }

    DebugButton {
        id: receiveOnButton

        objectName: "debugReceiveOn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 485
    }

    DebugButton {
        id: receiveOffButton

        objectName: "debugReceiveOff"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 516
    }

    DebugButton {
        id: sendOnButton

        objectName: "debugSendOn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 577
    }

    DebugButton {
        id: sendOffButton

        objectName: "debugSendOff"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 608
    }

    DebugButton {
        id: serviceReportButton

        objectName: "debugServiceReport"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 670
    }
}
