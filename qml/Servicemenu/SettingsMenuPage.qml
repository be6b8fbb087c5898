import QtQuick 2.15

// A service-menu page holding one settings page. The settings page stays a
// direct child: a locked control finds its page through `parent`.
// A page named "videoMenu" names its settings "videoSettings".
MenuPage {
    id: root

    property alias settings: settingsContent
    property alias titelImageLocation: settingsContent.titelImageLocation

    parentPage: definesData.mainMenu
    securelevel: 1

    Settings {
        id: settingsContent

        objectName: root.objectName.replace(/Menu$/, "") + "Settings"
        y: 80
        pageNumber: root.pageNumber
    }
    MenuArea {}
}
