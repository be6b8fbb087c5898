import QtQuick 2.15
import "../stores"
import "../helpers"

// Date editor. Each arrow sends its element identifier; the controller's
// answer is shown. In demonstration mode the date counts locally.
DatumForm {
    id: root

    property int dayUpPressedVariableID: 0
    property int dayDownPressedVariableID: 0
    property int monthUpPressedVariableID: 0
    property int monthDownPressedVariableID: 0
    property int yearUpPressedVariableID: 0
    property int yearDownPressedVariableID: 0
    property int dayValueVariableID: 0
    property int monthValueVariableID: 0
    property int yearValueVariableID: 0
    property bool directionUp: true
    property int demoMode_dayValue: 1
    property int demoMode_monthValue: 1
    property int demoMode_yearValue: 17
    readonly property string dayText: dayDrum.shownText
    // The values as the controller sends them.
    property string dayValue: "01"
    property string monthValue: "01"
    property string yearValue: "17"
    readonly property string monthText: monthDrum.shownText
    readonly property string yearText: yearDrum.shownText

    // One step of a local counter: up wraps past the highest value back to 1,
    // down stops at 1.
    function count(value, up, highest) {
        if (up)
            return value >= highest ? 1 : value + 1
        return value <= 1 ? 1 : value - 1
    }

    function touch(identifier, up, field) {
        directionUp = up
        if (LinkStore.touch(identifier))
            return
        if (field === "day") {
            demoMode_dayValue = count(demoMode_dayValue, up, 31)
            dayValue = Format.twoDigits(demoMode_dayValue)
        } else if (field === "month") {
            demoMode_monthValue = count(demoMode_monthValue, up, 12)
            monthValue = Format.twoDigits(demoMode_monthValue)
        } else {
            demoMode_yearValue = count(demoMode_yearValue, up, 99)
            yearValue = Format.twoDigits(demoMode_yearValue)
        }
    }

    // The date counts locally in demonstration mode: no values are shown there.
    watching: LinkStore.demoMode ? ({}) : ({ dayValue: dayValueVariableID,
                                             monthValue: monthValueVariableID,
                                             yearValue: yearValueVariableID })
    titleText.text: titel
    dayDrum.value: dayValue
    monthDrum.value: monthValue
    yearDrum.value: yearValue
    dayDrum.directionUp: directionUp
    monthDrum.directionUp: directionUp
    yearDrum.directionUp: directionUp

    dayUpArea.visible: dayUpPressedVariableID !== 0
    dayUpArea.onClicked: touch(dayUpPressedVariableID, true, "day")
    dayDownArea.visible: dayDownPressedVariableID !== 0
    dayDownArea.onClicked: touch(dayDownPressedVariableID, false, "day")
    monthUpArea.visible: monthUpPressedVariableID !== 0
    monthUpArea.onClicked: touch(monthUpPressedVariableID, true, "month")
    monthDownArea.visible: monthDownPressedVariableID !== 0
    monthDownArea.onClicked: touch(monthDownPressedVariableID, false, "month")
    yearUpArea.visible: yearUpPressedVariableID !== 0
    yearUpArea.onClicked: touch(yearUpPressedVariableID, true, "year")
    yearDownArea.visible: yearDownPressedVariableID !== 0
    yearDownArea.onClicked: {
        touch(yearDownPressedVariableID, false, "year")
        // The controller expects an empty interaction after year-down, in
        // demonstration mode as well.
        LinkStore.send(0)
    }
}
