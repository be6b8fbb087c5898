import QtQuick 2.15
import "../stores"

// Raises the security level over the current page. A matching code asks the
// controller for the level; once a menu message grants enough, the page (and
// the control) that asked for the PIN is requested again.
SecurelevelPinForm {
    id: root

    property int pageNumber: 0
    property int parentPage: 0
    property int securelevel: 0
    // Where the granted level leads: the session keeps it for both PIN pages.
    readonly property Item targetPage: SessionStore.pinTargetPage
    readonly property int targetIndex: SessionStore.pinTargetIndex
    readonly property Item targetItem: SessionStore.pinTargetItem
    property string controlPinL2_1: String(definesData.demoPin)
    property string controlPinL2_2: String(definesData.demoPin)
    property string controlPinL3: String(definesData.demoPin)

    function enter() {
        const code = keypad.code
        if (LinkStore.demoMode) {
            if (code !== "" && parseInt(code, 10) === definesData.demoPin) {
                SessionStore.grantLevel(2)
                if (targetPage)
                    SessionStore.requestPageChange(targetPage, targetIndex)
                else
                    SessionStore.requestPage(definesData.mainMenu, 0)
            }
        } else {
            if (code === controlPinL2_1 || code === controlPinL2_2)
                LinkStore.request(definesData.securelevel_set_level2)
            if (code === controlPinL3)
                LinkStore.request(definesData.securelevel_set_level3)
        }
        keypad.code = ""
    }

    visible: false
    heading.text: qsTr("Enter service code 2") + trans.emptyString
    entryField.text: keypad.code

    onVisibleChanged: {
        if (!visible)
            keypad.code = ""
    }

    Connections {
        target: root.keypad

        function onAccepted() {
            root.enter()
        }
    }

    Connections {
        target: root.abortArea

        function onClicked() {
            SessionStore.requestPage(SessionStore.lastPage, 0)
        }
    }

    Component.onCompleted: {
        LinkStore.watch(definesData.securelevel_pinL2_1_value, root, "controlPinL2_1")
        LinkStore.watch(definesData.securelevel_pinL2_2_value, root, "controlPinL2_2")
        LinkStore.watch(definesData.securelevel_pinL3_value, root, "controlPinL3")
    }
    Component.onDestruction: LinkStore.forget(root)

    Connections {
        target: SessionStore

        function onMenuMessageApplied(menuNo, menuChanged, canSecurelevel, language) {
            if (!root.visible)
                return
            if (!root.targetPage) {
                SessionStore.requestPage(definesData.mainMenu, 0)
            } else if (root.targetPage.securelevel <= canSecurelevel) {
                if (!root.targetItem || root.targetItem.securelevel <= canSecurelevel)
                    SessionStore.requestPageChange(root.targetPage, root.targetIndex)
            }
        }
    }
}
