import QtQuick 2.15
import "../theme"
import "../stores"

// An on/off setting. A touch sends the switch's element identifier; the
// state shown is the one the controller reports.
SwitchForm {
    id: root

    property int switchCANID: 1
    property int valueCANID: 1
    property string trueStr: "1"
    // The value as the controller sends it.
    property string shownValue: trueStr
    property bool switchOn: shownValue === trueStr
    readonly property bool operable: switchCANID !== 0 && valueCANID !== 0
    readonly property bool shownOn: operable && switchOn

    watching: ({ shownValue: valueCANID })
    titleText.text: titel
    onImage.visible: operable && switchOn
    offImage.visible: operable && !switchOn
    // "On" and "Off" stay in English in both languages, like on the bed's labels.
    stateText.text: shownOn ? "On" : "Off"
    stateText.color: shownOn ? Style.accent : Style.inactive

    switchArea.onClicked: {
        if (!LinkStore.touch(switchCANID))
            switchOn = !switchOn
    }
}
