import QtQuick 2.15

// Service tool: backlight levels and cutting the CAN traffic in either
// direction by moving the display to identifiers the controller does not
// use. The changes last until the program ends.
DebugForm {
    id: root

    property bool debugMenuOpen: false

    x: debugMenuOpen ? 1080 : 1265
    background.visible: debugMenuOpen
    brightnessLabels: [qsTr("100%"), qsTr("90%"), qsTr("80%"), qsTr("70%"), qsTr("60%"),
                       qsTr("50%"), qsTr("40%"), qsTr("30%"), qsTr("20%"), qsTr("10%"),
                       qsTr("0%")].map(function(label) { return label + trans.emptyString })
    receiveOnButton.text: qsTr("receive on") + trans.emptyString
    receiveOffButton.text: qsTr("receive off") + trans.emptyString
    sendOnButton.text: qsTr("send on") + trans.emptyString
    sendOffButton.text: qsTr("send off") + trans.emptyString
    serviceReportButton.text: qsTr("Service report") + trans.emptyString

    onBrightnessClicked: sysCommand.setBrightness(percent)

    // Over the whole window whatever the panel's position; a child of the
    // panel, so page changes leave it alone.
    DebugServiceReport {
        id: serviceReportOverlay

        objectName: "serviceReportOverlay"
        x: -root.x
        y: -root.y
        // Above the panel's own buttons as well.
        z: 1
    }

    Connections {
        target: root.serviceReportButton

        function onClicked() {
            serviceReportOverlay.open = true
        }
    }

    Connections {
        target: root.handle

        function onClicked() {
            root.debugMenuOpen = !root.debugMenuOpen
        }
    }

    Connections {
        target: root.receiveOnButton

        function onClicked() {
            definesClass.setData("Basis_ADisplayTFT_CAN_ID", 65)
            console.log("CAN receive enabled")
        }
    }

    Connections {
        target: root.receiveOffButton

        function onClicked() {
            definesClass.setData("Basis_ADisplayTFT_CAN_ID", 98)
            console.log("CAN receive disabled")
        }
    }

    Connections {
        target: root.sendOnButton

        function onClicked() {
            definesClass.setData("ADisplayTFT_Basis_CAN_ID", 64)
            console.log("CAN send enabled")
        }
    }

    Connections {
        target: root.sendOffButton

        function onClicked() {
            definesClass.setData("ADisplayTFT_Basis_CAN_ID", 99)
            console.log("CAN send disabled")
        }
    }
}
