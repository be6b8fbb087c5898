import QtQuick 2.15
import "../stores"
import "../helpers"

// A setting shown as a value with up and down arrows. The arrows send their
// element identifiers; the value shown is what the controller sends back.
UpdownForm {
    id: root

    property int upCANID: 0
    property int downCANID: 0
    property int valueCANID: 0
    property string unit
    property bool large: false
    property bool small: false
    property bool directionUp: true
    property int demoMode_value: 1
    // The value as the controller sends it.
    property string shownValue: "01"
    readonly property string valueText: drum.shownText

    function step(up) {
        directionUp = up
        if (LinkStore.touch(up ? upCANID : downCANID))
            return
        demoMode_value = Format.wrapStep(demoMode_value, up, 0, 99)
        shownValue = Format.twoDigits(demoMode_value)
    }

    watching: ({ shownValue: valueCANID })
    titleText.text: titel
    unitText.text: unit
    upArea.visible: upCANID !== 0
    upArea.onClicked: step(true)
    downArea.visible: downCANID !== 0
    downArea.onClicked: step(false)
    drum.value: shownValue
    drum.directionUp: directionUp
    drum.width: large ? 265 : (small ? 50 : 135)
    drum.wheelSource: large ? "image://artwork/Auswahl_Walze_gross.png"
                            : (small ? "image://artwork/Auswahl_Walze_klein.png"
                                     : "image://artwork/Auswahl_Walze_mittel.png")
}
