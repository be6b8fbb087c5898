import QtQuick 2.15
import "../stores"

// A value with a reset button that must be held for 2 seconds.
ResetForm {
    id: root

    property int buttonCANID: 0
    property int valueCANID: 0
    readonly property string valueText: valueLabel.text

    // The value as the controller sends it. Until the first one the layout's
    // placeholder stays, so the box is never empty.
    function showValue(value) {
        valueLabel.text = value
    }

    watching: ({ showValue: valueCANID })
    titleText.text: titel
    infoText.text: hold.hint
    button.visible: buttonCANID !== 0
    button.enabled: buttonCANID !== 0
    buttonImage.source: button.pressed ? "image://artwork/Reset_Button_an.png"
                                       : "image://artwork/Reset_Button_aus.png"

    HoldTimer {
        id: hold

        area: root.button
        onHeld: {
            if (!LinkStore.touch(root.buttonCANID))
                root.showValue("0")
        }
    }
}
