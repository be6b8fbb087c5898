import QtQuick 2.15
import "SettingsCatalogue.js" as Catalogue

// A service-menu page holding one settings page. The settings page stays a
// direct child: a locked control finds its page through `parent`.
// A page named "videoMenu" names its settings "videoSettings". Its level and
// title picture come from the catalogue, its parent (the main menu) from
// here; the window gives only id and number.
MenuPage {
    id: root

    property alias settings: settingsContent
    // The sub-page the page reopens on from the main menu.
    readonly property int currentSubPage: settingsContent.currentIndex

    parentPage: definesData.mainMenu
    securelevel: catalogueEntry ? catalogueEntry.level : 1

    readonly property var catalogueEntry: Catalogue.pageOf(pageNumber, definesData)

    Settings {
        id: settingsContent

        objectName: root.objectName.replace(/Menu$/, "") + "Settings"
        y: 80
        pageNumber: root.pageNumber
    }
    MenuArea {}
}
