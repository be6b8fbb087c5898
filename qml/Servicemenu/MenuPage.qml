import QtQuick 2.15
import "../stores"

// Header behaviour of every service-menu page: store, back and exit.
// Leaving with unsaved changes always goes through the save page.
MenuPageForm {
    id: root

    visible: false
    storeButton.visible: SessionStore.settingsValueChanged
    backButton.visible: securelevel !== 0
    demoModeText.visible: LinkStore.demoMode
    savedText.visible: SessionStore.displaySettingsChangedText

    Connections {
        target: root.storeButton

        function onClicked() {
            SessionStore.storeChanges()
        }
    }

    Connections {
        target: root.backButton

        function onClicked() {
            SessionStore.goBack(root.parentPage)
        }
    }

    Connections {
        target: root.exitButton

        function onClicked() {
            SessionStore.leaveServiceMenu()
        }
    }
}
