import QtQuick 2.15
import "../stores"
import "../helpers"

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
    property bool directionUp: true
    property int demoMode_hourValue: 12
    property int demoMode_minuteValue: 0
    readonly property string hourText: hourDrum.shownText
    // The values as the controller sends them.
    property string hourValue: "12"
    property string minuteValue: "00"
    readonly property string minuteText: minuteDrum.shownText

    // The controller reports an unset time as 24 hours or 60 minutes and more.
    function clockText(text, limit) {
        return Number(text) >= limit ? "--" : text
    }

    function touch(identifier, up, hour) {
        directionUp = up
        if (LinkStore.touch(identifier))
            return
        if (hour) {
            demoMode_hourValue = Format.wrapStep(demoMode_hourValue, up, 0, 23)
            hourValue = Format.twoDigits(demoMode_hourValue)
        } else {
            demoMode_minuteValue = Format.wrapStep(demoMode_minuteValue, up, 0, 59)
            minuteValue = Format.twoDigits(demoMode_minuteValue)
        }
    }

    // The time counts locally in demonstration mode: no values are shown there.
    watching: LinkStore.demoMode ? ({}) : ({ hourValue: hourValueCANID,
                                             minuteValue: minuteValueCANID })
    titleText.text: titel
    hourDrum.value: clockText(hourValue, 24)
    minuteDrum.value: clockText(minuteValue, 60)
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
            if (!LinkStore.touch(root.resetCANID)) {
                root.demoMode_hourValue = 0
                root.demoMode_minuteValue = 0
                root.hourValue = "--"
                root.minuteValue = "--"
            }
        }
    }
}
