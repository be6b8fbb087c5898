import QtQuick 2.15
import "../stores"

// Asks whether to keep pending changes. Without an answer the changes are
// discarded after the countdown; the page is left once the controller has
// cleared its pending flag (or at once in demo mode).
SaveChangesForm {
    id: root

    property int pageNumber: 0
    property int parentPage: definesData.operationMenu
    property int securelevel: 0
    property int countdownValue: 30
    // One-second steps of the countdown and of the pause before leaving
    // (tests shorten it).
    property int tickInterval: 1000

    function showResult(text) {
        resultText.text = text
    }

    function finishLocally() {
        SessionStore.clearPendingChanges()
        checkForSettingsChanged()
    }

    function checkForSettingsChanged() {
        if (!SessionStore.settingsValueChanged && visible && !delayTimer.hasRun) {
            resultText.visible = true
            if (!delayTimer.running) {
                delayTimer.start()
                delayTimer.hasRun = true
            }
        }
    }

    function save() {
        countdownTimer.stop()
        showResult(qsTr("Saved"))
        if (!LinkStore.request(definesData.saveChangesPage_save))
            finishLocally()
    }

    // Also sent again on every countdown tick after the countdown has run
    // out, until the controller clears its pending flag.
    function sendDiscard() {
        showResult(qsTr("Discarded"))
        if (!LinkStore.request(definesData.saveChangesPage_discard))
            finishLocally()
    }

    function discard() {
        countdownTimer.stop()
        sendDiscard()
    }

    visible: false
    question.text: qsTr("Save changes?") + trans.emptyString
    saveButton.text: qsTr("save") + trans.emptyString
    discardButton.text: qsTr("discard") + trans.emptyString
    countdownText.text: countdownValue

    onVisibleChanged: {
        resultText.visible = false
        countdownValue = 30
        if (visible) {
            delayTimer.hasRun = false
            countdownTimer.restart()
        } else {
            countdownTimer.stop()
        }
    }

    Connections {
        target: root.saveButton

        function onClicked() {
            root.save()
        }
    }

    Connections {
        target: root.discardButton

        function onClicked() {
            root.discard()
        }
    }

    Connections {
        target: SessionStore

        function onMenuMessageApplied(menuNo, menuChanged, canSecurelevel, language) {
            root.checkForSettingsChanged()
        }
    }

    Timer {
        id: countdownTimer

        interval: root.tickInterval
        repeat: true
        onTriggered: {
            if (root.countdownValue > 0) {
                root.countdownValue -= 1
                return
            }
            root.sendDiscard()
        }
    }

    Timer {
        id: delayTimer

        property bool hasRun: false

        interval: root.tickInterval
        onTriggered: {
            if (!root.visible)
                return
            SessionStore.leaveSavePage()
        }
    }
}
