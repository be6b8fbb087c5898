import QtQuick 2.15
import "../stores"

// Changes a service code: typed twice on the keypad, checked for agreement
// and against the forbidden code, then sent to the controller, which stores
// it and reports the result as the store state.
PinKeypadForm {
    id: root

    property int defaultCodeCANID: 0
    property int notAllowedCANID: 0
    property int storeCodeCANID: 0
    property int stateCANID: 0
    property bool storeVisable: false
    property string defaultServiceCode: "-----"
    property string notAllowedServiceCode: "-----"
    property string storeState: ""
    readonly property int codeLength: definesData.SERVICEMENU_CODE_LENGTH
    readonly property string entryText: entryField.text
    readonly property string repeatText: repeatField.text
    readonly property string stateMessage: stateText.text

    function dropFocus() {
        entryField.focus = false
        repeatField.focus = false
    }

    function addNumber(digit) {
        if (entryField.text.length < codeLength)
            entryField.text += digit
        else if (repeatField.text.length < codeLength)
            repeatField.text += digit
        storeVisable = false
        if (entryField.text === repeatField.text) {
            if (entryField.text === notAllowedServiceCode)
                stateText.text = qsTr("this choice is not possible") + trans.emptyString
            else
                storeVisable = true
        } else {
            stateText.text = entryField.text.length >= codeLength && repeatField.text.length >= codeLength
                    ? qsTr("misentry, not identical") + trans.emptyString : ""
        }
        dropFocus()
    }

    function isCode(text) {
        return text.length === codeLength && /^[0-9]+$/.test(text)
    }

    function removeNumber() {
        if (repeatField.text.length > 0)
            repeatField.text = repeatField.text.slice(0, -1)
        else if (entryField.text.length > 0)
            entryField.text = entryField.text.slice(0, -1)
        storeVisable = false
        stateText.text = ""
        dropFocus()
    }

    function clearEntry() {
        entryField.text = ""
        repeatField.text = ""
        stateText.text = ""
        storeVisable = false
    }

    // A placeholder: the catalogue names every keypad.
    titel: "titel"
    watching: ({ defaultServiceCode: defaultCodeCANID,
                 notAllowedServiceCode: notAllowedCANID,
                 storeState: stateCANID })
    titleText.text: titel
    storeStateText.text: storeState
    storeButton.visible: storeVisable
    // The keypad is the only input: no cursor, no system keyboard.
    entryField.readOnly: true
    entryField.activeFocusOnPress: false
    repeatField.readOnly: true
    repeatField.activeFocusOnPress: false

    onDigitPressed: addNumber(digit)
    backspaceButton.onClicked: removeNumber()
    storeButton.onClicked: {
        // Only a complete code of digits is stored: the "-----" that reset
        // fills in before the controller sent a code would reach it as 0.
        if (storeVisable && isCode(entryField.text))
            LinkStore.storeServiceCode(storeCodeCANID, entryField.text)
    }
    resetButton.onClicked: {
        if (LinkStore.demoMode)
            return
        entryField.text = defaultServiceCode
        repeatField.text = defaultServiceCode
        storeVisable = true
    }

    onVisibleChanged: clearEntry()

    Component.onCompleted: clearEntry()
}
