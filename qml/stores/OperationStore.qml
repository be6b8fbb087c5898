import QtQuick 2.15

// What the operation screen shows and sends: the six components with the
// states the controller last reported (components, the quick-start row's
// records), the configured ones among them (cards, the carousel's records)
// and the controller's service-mode notice. A touch is sent through
// LinkStore; the controller answers with the new states. Only in
// demonstration mode, with no controller, a card changes itself.
QtObject {
    id: root

    // Action name → registry key of the operation number sent for it.
    readonly property var operationKeys: ({
        "basic": "sunBasicOperation",
        "mediterran": "sunMediterranOperation",
        "caribic": "sunCaribicOperation",
        "solarium": "musicSolariumOperation",
        "salon": "musicSalonOperation",
        "bluetooth": "musicBluetoothOperation",
        "off": "musicOffOperation",
        "vocara": "vocaraOperation",
        "aircon": "airconOperation",
        "aroma": "aromaOperation",
        "ruriRavo": "ruriRavoOperation"
    })
    // Program buttons 1–4 of the components that have them.
    readonly property var programActions: ({
        "sun": ["basic", "mediterran", "caribic", ""],
        "audio": ["solarium", "salon", "bluetooth", "off"]
    })
    readonly property var recordRoles: [
        "name", "compTextName", "visableConfig", "config", "compImage1Source", "compSubmenuOnOff",
        "compSubmenu1State", "compSubmenu2State", "compSubmenu3State", "compSubmenu4State",
        "compSubmenu1ImageSourceOn", "compSubmenu2ImageSourceOn", "compSubmenu3ImageSourceOn",
        "compSubmenu4ImageSourceOn", "compSubmenu1ImageSourceOff", "compSubmenu2ImageSourceOff",
        "compSubmenu3ImageSourceOff", "compSubmenu4ImageSourceOff",
        "compSubmenu1TextSource", "compSubmenu2TextSource", "compSubmenu3TextSource",
        "compSubmenu4TextSource",
        "setting", "buttonOn", "buttonOff", "qsState", "qsImageSourceOn", "qsImageSourceOff"
    ]

    // All six components, in the quick-start row's order.
    property OperationModel components: OperationModel {
        objectName: "operationDefaultModel"
    }
    // Copies of the configured components: the carousel's cards.
    property ListModel cards: ListModel {
        objectName: "operationSelectModel"
    }
    // The controller's service-mode text; empty outside service mode.
    property string serviceModeState: ""

    // The cards were built anew from the configuration.
    signal cardsRebuilt()

    function componentIndexOf(name) {
        for (let i = 0; i < components.count; ++i) {
            if (components.get(i).name === name)
                return i
        }
        return -1
    }

    function cardIndexOf(name) {
        for (let i = 0; i < cards.count; ++i) {
            if (cards.get(i).name === name)
                return i
        }
        return -1
    }

    function copyRecord(record) {
        const copy = {}
        for (let i = 0; i < recordRoles.length; ++i)
            copy[recordRoles[i]] = record[recordRoles[i]]
        return copy
    }

    // The cards go in with one insertion: one at a time, the carousel laid
    // itself out (and created, and decoded the picture of, a card) anew for
    // every count on the way.
    function rebuildCards() {
        cards.clear()
        const shown = []
        for (let i = 0; i < components.count; ++i) {
            const record = components.get(i)
            if (record.visableConfig)
                shown.push(copyRecord(record))
        }
        if (shown.length > 0)
            cards.append(shown)
        cardsRebuilt()
    }

    function applyState(model, index, name, states, config, onOffSetting, qsState) {
        if (index < 0)
            return
        if (name === "sun" || name === "audio") {
            for (let b = 0; b < 4; ++b)
                model.setProperty(index, "compSubmenu" + (b + 1) + "State", states[b])
            model.setProperty(index, "config", config)
        }
        model.setProperty(index, "setting", onOffSetting)
        model.setProperty(index, "qsState", qsState)
    }

    // Sends the operation number of an action; false in demonstration mode.
    function operate(action, value) {
        return LinkStore.operate(definesData[operationKeys[action]], value ? 1 : 0)
    }

    // The switch (or picture) of a switch component.
    function toggle(index) {
        const record = cards.get(index)
        if (operationKeys[record.name] === undefined)
            return
        if (!operate(record.name, !record.setting))
            cards.setProperty(index, "setting", !record.setting)
    }

    // Program button 1–4 of the sun or the audio card.
    function runProgram(index, button) {
        const actions = programActions[cards.get(index).name]
        // Sun has no fourth program: nothing to send, nothing to play.
        if (actions === undefined || operationKeys[actions[button - 1]] === undefined)
            return
        if (!operate(actions[button - 1], true))
            playProgram(index, button)
    }

    // Demonstration mode: the card plays the controller.
    function playProgram(index, button) {
        const buttons = cards.get(index).name === "sun" ? 3 : 4
        cards.setProperty(index, "config", button)
        for (let b = 1; b <= 4; ++b)
            cards.setProperty(index, "compSubmenu" + b + "State",
                              b > buttons ? 0 : (b === button ? 2 : 1))
    }

    // Asks the controller to end its service mode.
    function endServiceMode() {
        LinkStore.operate(definesData.operation_serviceMode_off, 0)
    }

    property Connections link: Connections {
        target: LinkStore

        function onOperationCompVisableSignal(compVisable0, compVisable1, compVisable2,
                                              compVisable3, compVisable4, compVisable5) {
            const flags = [compVisable0, compVisable1, compVisable2, compVisable3, compVisable4,
                           compVisable5]
            let changed = false
            for (let i = 0; i < flags.length; ++i) {
                if (root.components.get(i).visableConfig !== flags[i]) {
                    root.components.setProperty(i, "visableConfig", flags[i])
                    changed = true
                }
            }
            if (changed)
                root.rebuildCards()
        }

        function onOperationCompStateSignal(compName, state1, state2, state3, state4, config,
                                            onOffSetting, qsState) {
            const states = [state1, state2, state3, state4]
            root.applyState(root.components, root.componentIndexOf(compName), compName, states,
                            config, onOffSetting, qsState)
            root.applyState(root.cards, root.cardIndexOf(compName), compName, states, config,
                            onOffSetting, qsState)
        }

        function onServiceModeSignal(serviceModeState) {
            root.serviceModeState = serviceModeState
        }
    }
}
