import QtQuick 2.15
import "format.js" as Format

// Clock-time editor for the bed's clock and the weekly timers. Each arrow
// sends its element identifier; the controller's answer is shown, "--" for a
// time that is not set. In demonstration mode the time counts locally.
UhrzeitForm {
    id: root

    property int hourUpCANID: 0
    property int hourDownCANID: 0
    property int minuteUpCANID: 0
    property int minuteDownCANID: 0
    property int resetCANID: 0
    property int hourValueCANID: 0
    property int minuteValueCANID: 0
    property string titel
    property int securelevel: 99
    property bool onlyPersonalPin: false
    property bool directionUp: true
    property int demoMode_hourValue: 12
    property int demoMode_minuteValue: 0
    readonly property string hourText: hourDrum.shownText
    readonly property string minuteText: minuteDrum.shownText

    // The controller reports an unset time as 24 hours or 60 minutes and more.
    function clockText(text, limit) {
        return Number(text) >= limit ? "--" : text
    }

    function touch(identifier, up, hour) {
        directionUp = up
        if (definesData.demoMode === 0) {
            CAN_interface.menuInteraction(identifier)
            return
        }
        appID.settingsValueChanged = true
        if (hour) {
            demoMode_hourValue = (demoMode_hourValue + (up ? 1 : 23)) % 24
            hourDrum.value = Format.twoDigits(demoMode_hourValue)
        } else {
            demoMode_minuteValue = (demoMode_minuteValue + (up ? 1 : 59)) % 60
            minuteDrum.value = Format.twoDigits(demoMode_minuteValue)
        }
    }

    titleText.text: titel
    hourDrum.value: "12"
    minuteDrum.value: "00"
    hourDrum.directionUp: directionUp
    minuteDrum.directionUp: directionUp

    hourUpArea.visible: hourUpCANID !== 0
    hourUpArea.onClicked: touch(hourUpCANID, true, true)
    hourDownArea.visible: hourDownCANID !== 0
    hourDownArea.onClicked: touch(hourDownCANID, false, true)
    minuteUpArea.visible: minuteUpCANID !== 0
    minuteUpArea.onClicked: touch(minuteUpCANID, true, false)
    minuteDownArea.visible: minuteDownCANID !== 0
    minuteDownArea.onClicked: touch(minuteDownCANID, false, false)

    resetArea.visible: resetCANID !== 0
    resetArea.enabled: resetCANID !== 0

    HoldTimer {
        area: root.resetArea
        onHeld: {
            if (definesData.demoMode === 0) {
                CAN_interface.menuInteraction(root.resetCANID)
            } else {
                root.demoMode_hourValue = 0
                root.demoMode_minuteValue = 0
                root.hourDrum.value = "--"
                root.minuteDrum.value = "--"
                appID.settingsValueChanged = true
            }
        }
    }

    Connections {
        target: CAN_interface
        enabled: definesData.demoMode === 0
        function onCanVariableValueMessage(variableID, variableValue) {
            if (variableID === root.hourValueCANID)
                root.hourDrum.value = root.clockText(variableValue, 24)
            if (variableID === root.minuteValueCANID)
                root.minuteDrum.value = root.clockText(variableValue, 60)
        }
    }
}
