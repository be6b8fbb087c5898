pragma Singleton
import QtQuick 2.15

// The UI's one way to the controller, both directions.
//
// Sending: touch(elementId) sends a touched settings element's identifier. In
// demonstration mode there is no controller: it sends nothing, announces a
// pending local change (simulated()) and returns false, so that the control
// plays the controller itself. request() does the same for a touch that
// changes no setting (a code entered, a language, save or discard), and
// operate() for the operation screen, both without a pending change.
//
// Receiving: a control registers, for each variable identifier it shows, the
// property that shows it (watch). Every value message then costs one lookup
// of its identifier in C++ (valueDispatch) and reaches only the controls
// registered for it; a message nobody shows runs no JavaScript. A registered function is called
// with the value and the identifier instead of being assigned. watch() hands
// a control the latest value at once; watchLive() only the values to come.
// The link's other messages (menu message, operation screen, event log, end
// of tanning, errors) arrive here as the signals of the same names; every
// value message, whatever its identifier, only while a page follows them
// (followValues).
QtObject {
    id: root

    // Demonstration mode: the one place that reads the registry's switch;
    // every document asks here.
    readonly property bool demoMode: definesData.demoMode !== 0

    // A touch in demonstration mode: the window marks the change pending.
    signal simulated()

    // The link's messages, as it emits them.
    signal operationCompVisableSignal(bool compVisable0, bool compVisable1, bool compVisable2,
                                      bool compVisable3, bool compVisable4, bool compVisable5)
    signal operationCompStateSignal(string compName, int state1, int state2, int state3,
                                    int state4, int config, bool onOffSetting, int qsState)
    signal serviceModeSignal(string serviceModeState)
    signal errorSignal(string errorTitle, string errorText)
    signal canEventlog1Message(int row, string timeStr, string dateStr, string codeStr)
    signal canEventlog2Message(int row, string tanningTimeStr)
    signal tanningEndSignal(bool tanningEnd)
    // The controller's menu message: the page it shows, whether a setting
    // changed, the granted level and the language.
    signal canMenuMessage(int menuNo, int menuChanged, int canSecurelevel, int language)
    // Every value message, while at least one page follows them.
    signal valueReceived(int variableId, string value)

    // The pages that want every value message (valueReceived). Following is
    // the exception: on a busy bus the values nobody follows must run no
    // JavaScript, so they are forwarded only while a page follows.
    property var valueFollowers: []

    function followValues(page, following) {
        const others = valueFollowers.filter(function (p) { return p !== page })
        valueFollowers = following ? others.concat([page]) : others
    }

    function touch(elementId) {
        if (demoMode) {
            simulated()
            return false
        }
        CAN_interface.menuInteraction(elementId)
        return true
    }

    // A touch that changes no setting: sends its identifier. In
    // demonstration mode nothing is sent and it returns false.
    function request(elementId) {
        if (demoMode)
            return false
        CAN_interface.menuInteraction(elementId)
        return true
    }

    // An operation screen's touch: the operation number and its value. In
    // demonstration mode nothing is sent and it returns false.
    function operate(operationId, value) {
        if (demoMode)
            return false
        CAN_interface.sendOperationCANmessage(operationId, value)
        return true
    }

    // Sends an identifier whatever the mode (the link drops it in demo mode).
    function send(elementId) {
        CAN_interface.menuInteraction(elementId)
    }

    // Asks the controller for a page at a sub-page; its menu message answers.
    function requestPage(pageNumber, index) {
        CAN_interface.requestPageChangeCAN(pageNumber, index)
    }

    // A new service code for the controller to store; nothing in demo mode.
    function storeServiceCode(variableId, code) {
        if (!demoMode)
            CAN_interface.setServiceCode(variableId, code)
    }

    function watch(variableId, target, property) {
        valueDispatch.watch(variableId, target, property)
    }

    // For what acts beyond the control on a value (the navigation block):
    // only the values the controller sends from now on. A control made
    // later shows the latest value through watch(), but must not act on it.
    function watchLive(variableId, target, property) {
        valueDispatch.watchLive(variableId, target, property)
    }

    // Called by a control that goes away (sub-pages are created anew on a
    // language change): it must not be handed values any more.
    function forget(target) {
        valueDispatch.forget(target)
    }

    property Connections link: Connections {
        target: CAN_interface

        function onOperationCompVisableSignal(compVisable0, compVisable1, compVisable2,
                                              compVisable3, compVisable4, compVisable5) {
            root.operationCompVisableSignal(compVisable0, compVisable1, compVisable2,
                                            compVisable3, compVisable4, compVisable5)
        }

        function onOperationCompStateSignal(compName, state1, state2, state3, state4, config,
                                            onOffSetting, qsState) {
            root.operationCompStateSignal(compName, state1, state2, state3, state4, config,
                                          onOffSetting, qsState)
        }

        function onServiceModeSignal(serviceModeState) {
            root.serviceModeSignal(serviceModeState)
        }

        function onErrorSignal(errorTitle, errorText) {
            root.errorSignal(errorTitle, errorText)
        }

        function onCanEventlog1Message(row, timeStr, dateStr, codeStr) {
            root.canEventlog1Message(row, timeStr, dateStr, codeStr)
        }

        function onCanEventlog2Message(row, tanningTimeStr) {
            root.canEventlog2Message(row, tanningTimeStr)
        }

        function onTanningEndSignal(tanningEnd) {
            root.tanningEndSignal(tanningEnd)
        }

        function onCanMenuMessage(menuNo, menuChanged, canSecurelevel, language) {
            root.canMenuMessage(menuNo, menuChanged, canSecurelevel, language)
        }
    }

    property Connections values: Connections {
        target: CAN_interface
        enabled: root.valueFollowers.length > 0

        function onCanVariableValueMessage(variableID, variableValue) {
            root.valueReceived(variableID, variableValue)
        }
    }
}
