import QtQuick 2.15
import "../custom"
import "../stores"

// The entrance to the service menu. The display does not decide who may
// enter: it compares the typed code with the codes the controller sent and
// asks the controller for the matching levels. The codes are never logged.
PinForm {
    id: root

    property int pageNumber: 0
    property string controlPinL1: String(definesData.demoPin)
    property string controlPinL2_1: String(definesData.demoPin)
    property string controlPinL2_2: String(definesData.demoPin)
    property string controlPinL3: String(definesData.demoPin)
    property bool aquaSwitchOn: true
    property bool audioSwitchOn: true
    property bool decoLightSwitchOn: true
    property bool flashCyclesShowOn: false
    // How long the service icon must be held to ask for the flash write cycles.
    property int flashCyclesHoldTime: 2000

    function enter() {
        const code = keypad.code
        if (LinkStore.demoMode) {
            if (code !== "" && parseInt(code, 10) === definesData.demoPin) {
                SessionStore.grantLevel(1)
                SessionStore.requestPage(definesData.mainMenu, 0)
            }
        } else {
            if (code === controlPinL1)
                LinkStore.request(definesData.securelevel_set_level1)
            if (code === controlPinL2_1 || code === controlPinL2_2)
                LinkStore.request(definesData.securelevel_set_level2)
            if (code === controlPinL3)
                LinkStore.request(definesData.securelevel_set_level3)
        }
        if (code === String(definesData.debugToggleCode))
            definesClass.setData("debugMode", definesData.debugMode === 0 ? 1 : 0)
        keypad.code = ""
    }

    function toggle(switchKey, property) {
        if (!LinkStore.request(definesData[switchKey]))
            root[property] = !root[property]
    }

    heading.text: qsTr("service code") + trans.emptyString
    entryField.text: keypad.code
    flashCyclesTitle.text: qsTr("QVD7-Basis flash write cycles:") + trans.emptyString
    flashCyclesTitle.visible: flashCyclesShowOn
    flashCyclesText.visible: flashCyclesShowOn
    aquaSwitch.on: aquaSwitchOn
    aquaSwitch.label: qsTr("ruriRavo testcycle") + trans.emptyString
    audioSwitch.on: audioSwitchOn
    audioSwitch.label: qsTr("Music nonstop") + trans.emptyString
    decoLightSwitch.on: decoLightSwitchOn
    decoLightSwitch.label: qsTr("Decorative light") + trans.emptyString

    onVisibleChanged: {
        keypad.code = ""
        LinkStore.followValues(root, visible)
    }

    Connections {
        target: root.keypad

        function onAccepted() {
            root.enter()
        }
    }

    Connections {
        target: root.aquaSwitch.switchArea

        function onClicked() {
            root.toggle("pinPage_ruriRavoTestcycle_switch", "aquaSwitchOn")
        }
    }

    Connections {
        target: root.audioSwitch.switchArea

        function onClicked() {
            root.toggle("pinPage_musicNonstop_switch", "audioSwitchOn")
        }
    }

    Connections {
        target: root.decoLightSwitch.switchArea

        function onClicked() {
            root.toggle("pinPage_decorativeLight_switch", "decoLightSwitchOn")
        }
    }

    Connections {
        target: root.serviceIconArea

        function onClicked() {
            if (definesData.quickMenuEntrance !== 0)
                SessionStore.requestPage(definesData.mainMenu, 0)
        }
    }

    // The controller's values for this page, handed over by the link store.
    function applyValue(value, variableId) {
        switch (variableId) {
        case definesData.pinPage_menuPinL1_value:
            root.controlPinL1 = value
            break
        case definesData.pinPage_menuPinL2_1_value:
            root.controlPinL2_1 = value
            break
        case definesData.pinPage_menuPinL2_2_value:
            root.controlPinL2_2 = value
            break
        case definesData.pinPage_menuPinL3_value:
            root.controlPinL3 = value
            break
        case definesData.pinPage_ruriRavoTestcycle_value:
            root.aquaSwitchOn = value === "1"
            break
        case definesData.pinPage_musicNonstop_value:
            root.audioSwitchOn = value !== "0"
            break
        case definesData.pinPage_decorativeLight_value:
            root.decoLightSwitchOn = value === "1"
            break
        case definesData.pinPage_flashWriteCycles_value:
            root.flashCyclesShowOn = value !== "0"
            if (root.flashCyclesShowOn)
                root.flashCyclesText.text = value
            break
        }
    }

    Component.onCompleted: {
        const ids = [definesData.pinPage_menuPinL1_value, definesData.pinPage_menuPinL2_1_value,
                     definesData.pinPage_menuPinL2_2_value, definesData.pinPage_menuPinL3_value,
                     definesData.pinPage_ruriRavoTestcycle_value, definesData.pinPage_musicNonstop_value,
                     definesData.pinPage_decorativeLight_value, definesData.pinPage_flashWriteCycles_value]
        for (const id of ids)
            LinkStore.watch(id, root, "applyValue")
        LinkStore.followValues(root, visible)
    }
    Component.onDestruction: {
        LinkStore.forget(root)
        LinkStore.followValues(root, false)
    }

    // A granted level leads on to the main menu with the next value, whatever
    // it is; only the page on screen follows the values.
    Connections {
        target: LinkStore
        enabled: root.visible

        function onValueReceived() {
            if (SessionStore.menuSecurelevel > 0)
                SessionStore.requestPage(definesData.mainMenu, 0)
        }
    }

    // Held: asks the controller for the flash write cycles.
    HoldTimer {
        objectName: "serviceIconHold"
        area: root.serviceIconArea
        endsOnSlideOff: false
        interval: root.flashCyclesHoldTime
        onHeld: LinkStore.request(definesData.pinPage_flashWriteCycles_button)
    }
}
