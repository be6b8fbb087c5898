import QtQuick 2.15
import "../stores"

// Header behaviour of every service-menu page: store, back and exit.
// Leaving with unsaved changes always goes through the save page.
MenuPageForm {
    id: root

    visible: false
    storeButton.visible: appID.settingsValueChanged
    backButton.visible: securelevel !== 0
    demoModeText.visible: LinkStore.demoMode
    savedText.visible: appID.displaySettingsChangedText

    Connections {
        target: root.storeButton

        function onClicked() {
            if (!LinkStore.request(definesData.saveChangesPage_save)) {
                appID.settingsValueChanged = false
                appID.showSettingsSaved()
            }
        }
    }

    Connections {
        target: root.backButton

        function onClicked() {
            if (appID.blockNavigation)
                return
            if (appID.currentPage !== definesData.mainMenu)
                appID.requestPageChange(appID.getPage(root.parentPage), 0)
            else
                appID.requestPage(appID.settingsValueChanged ? definesData.saveChangesMenu
                                                             : definesData.pinMenu, 0)
        }
    }

    Connections {
        target: root.exitButton

        function onClicked() {
            if (appID.blockNavigation)
                return
            appID.requestPage(appID.settingsValueChanged ? definesData.saveChangesMenu
                                                         : definesData.operationMenu, 0)
        }
    }
}
