import QtQuick 2.15
import "SettingsCatalogue.js" as Catalogue
import "../stores"

// The service menu's entrance: one tile per settings area. The tile names
// are the untranslated ones until the first language change, then follow the
// language; a menu made after that change starts in the language then current.
MainMenuForm {
    id: root

    property int pageNumber: 0
    property bool modelComplete: false

    // The tiles, in order: the page each opens (registry key), the name it
    // shows until the first language change and the text translated after
    // it, and whether it reopens its settings page on the sub-page last
    // shown. Settings pages take their picture from the catalogue.
    readonly property var tileTable: [
        { page: "languageMenu", name: "Language", text: QT_TR_NOOP("Language"),
          image: "image://artwork/languageIcon.png" },
        { page: "videoMenu", name: "Videos / Images", text: QT_TR_NOOP("Video"), reopen: true },
        { page: "dateTimeMenu", name: "Date / time", text: QT_TR_NOOP("Date / time") },
        { page: "timerLightMenu", name: "Decorative light", text: QT_TR_NOOP("Decorative light"),
          reopen: true },
        { page: "maxTanningMenu", name: "Maximum tanning time",
          text: QT_TR_NOOP("Maximum tanning time") },
        { page: "bzhMenu", name: "Operating hours", text: QT_TR_NOOP("Operating hours"), reopen: true },
        { page: "preselectionMenu", name: "Preselection", text: QT_TR_NOOP("Preselection"),
          reopen: true },
        { page: "audioMenu", name: "Audio", text: QT_TR_NOOP("Audio"), reopen: true },
        { page: "bluetoothMenu", name: "Bluetooth", text: QT_TR_NOOP("Bluetooth"), reopen: true },
        { page: "aquaMenu", name: "ruriRavo", text: QT_TR_NOOP("ruriRavo"), reopen: true },
        { page: "aromaMenu", name: "Aroma", text: QT_TR_NOOP("Aroma"), reopen: true },
        { page: "airConMenu", name: "Aircon / ventilation", text: QT_TR_NOOP("Aircon / ventilation"),
          reopen: true },
        { page: "uvMenu", name: "UV ", text: QT_TR_NOOP("UV") },
        { page: "serviceMenu", name: "Service", text: QT_TR_NOOP("Service"), reopen: true },
        { page: "eventLogMenu", name: "Eventlog", text: QT_TR_NOOP("Eventlog") }
    ]

    function fillTiles() {
        for (let i = 0; i < tileTable.length; ++i) {
            const tile = tileTable[i]
            const page = Catalogue.pageByMenu(tile.page)
            tiles.append({ name: SessionStore.languageSwitched ? qsTr(tile.text) : tile.name,
                           image: tile.image || page.titleImage })
        }
    }

    function open(position) {
        tileList.currentIndex = position
        const tile = tileTable[position]
        if (tile.reopen)
            SessionStore.reopenPage(definesData[tile.page])
        else
            SessionStore.requestPage(definesData[tile.page], 0)
    }

    heading.text: qsTr("main menu") + trans.emptyString
    tileList.model: tiles
    tileList.delegate: MainMenuComp {
        objectName: "mainMenuTile" + index
        name: model.name
        image: model.image
        onActivated: root.open(index)
    }

    Component.onCompleted: {
        fillTiles()
        modelComplete = true
    }

    Connections {
        target: root.upArrow

        function onClicked() {
            if (root.tileList.currentIndex > 0)
                root.tileList.currentIndex -= 1
        }
    }

    Connections {
        target: root.downArrow

        function onClicked() {
            if (root.tileList.currentIndex < root.tileList.count - 1)
                root.tileList.currentIndex += 1
        }
    }

    Connections {
        target: trans

        function onLanguageChanged() {
            if (!root.modelComplete)
                return
            for (let i = 0; i < root.tileTable.length && i < tiles.count; ++i)
                tiles.setProperty(i, "name", qsTr(root.tileTable[i].text))
        }
    }

    ListModel {
        id: tiles
    }
}
