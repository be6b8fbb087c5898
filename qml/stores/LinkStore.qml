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
QtObject {
    id: root

    // Demonstration mode: the one place that reads the registry's switch;
    // every document asks here.
    readonly property bool demoMode: definesData.demoMode !== 0

    // A touch in demonstration mode: the window marks the change pending.
    signal simulated()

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
}
