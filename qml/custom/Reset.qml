import QtQuick 2.15

// A value with a reset button that must be held for 2 seconds.
ResetForm {
    id: root

    property string titel
    property int securelevel: 99
    property bool onlyPersonalPin: false
    property int buttonCANID: 0
    property int valueCANID: 0
    readonly property string valueText: valueLabel.text

    titleText.text: titel
    infoText.text: qsTr("Hold for 2 sec to activate") + trans.emptyString
    button.visible: buttonCANID !== 0
    button.enabled: buttonCANID !== 0
    buttonImage.source: button.pressed ? "qrc:///images/Reset_Button_an.png"
                                       : "qrc:///images/Reset_Button_aus.png"

    HoldTimer {
        area: root.button
        onHeld: {
            if (definesData.demoMode === 0) {
                CAN_interface.menuInteraction(root.buttonCANID)
            } else {
                appID.settingsValueChanged = true
                root.valueLabel.text = "0"
            }
        }
    }

    Connections {
        target: CAN_interface
        function onCanVariableValueMessage(variableID, variableValue) {
            if (variableID === root.valueCANID)
                root.valueLabel.text = variableValue
        }
    }
}
