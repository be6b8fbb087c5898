import QtQuick 2.15

// The service menu's entrance: one tile per settings area. The tile names
// stay as created until the first language change, then follow the language.
MainMenuForm {
    id: root

    property int pageNumber: 0
    property bool modelComplete: false

    // Translated tile names, in tile order.
    function translatedNames() {
        return [qsTr("Language"), qsTr("Video"), qsTr("Date / time"), qsTr("Decorative light"),
                qsTr("Maximum tanning time"), qsTr("Operating hours"), qsTr("Preselection"),
                qsTr("Audio"), qsTr("Bluetooth"), qsTr("ruriRavo"), qsTr("Aroma"),
                qsTr("Aircon / ventilation"), qsTr("UV"), qsTr("Service"), qsTr("Eventlog")]
    }

    // Page object and sub-page index each tile asks for. Settings pages
    // reopen on the sub-page last shown.
    function target(position) {
        switch (position) {
        case 0: return [languageMenu, 0]
        case 1: return [videoMenu, videoMenu.settings.currentIndex]
        case 2: return [dateTimeMenu, 0]
        case 3: return [timerLightMenu, timerLightMenu.settings.currentIndex]
        case 4: return [maxTanningMenu, 0]
        case 5: return [bzhMenu, bzhMenu.settings.currentIndex]
        case 6: return [preselectionMenu, preselectionMenu.settings.currentIndex]
        case 7: return [audioMenu, audioMenu.settings.currentIndex]
        case 8: return [bluetoothMenu, bluetoothMenu.settings.currentIndex]
        case 9: return [aquaMenu, aquaMenu.settings.currentIndex]
        case 10: return [aromaMenu, aromaMenu.settings.currentIndex]
        case 11: return [airConMenu, airConMenu.settings.currentIndex]
        case 12: return [uvMenu, 0]
        case 13: return [serviceMenu, serviceMenu.settings.currentIndex]
        case 14: return [eventLogMenu, 0]
        }
        return [null, 0]
    }

    function open(position) {
        tileList.currentIndex = position
        const t = target(position)
        appID.requestPageChange(t[0], t[1])
    }

    heading.text: qsTr("main menu") + trans.emptyString
    tileList.model: tiles
    tileList.delegate: MainMenuComp {
        objectName: "mainMenuTile" + index
        name: model.name
        image: model.image
        onActivated: root.open(index)
    }

    Component.onCompleted: modelComplete = true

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
            const names = root.translatedNames()
            for (let i = 0; i < names.length && i < tiles.count; ++i)
                tiles.setProperty(i, "name", names[i])
        }
    }

    ListModel {
        id: tiles

        ListElement { name: "Language"; image: "qrc:///images/languageIcon.png" }
        ListElement { name: "Videos / Images"; image: "qrc:///images/bildvideoIcon.png" }
        ListElement { name: "Date / time"; image: "qrc:///images/date_timeIcon.png" }
        ListElement { name: "Decorative light"; image: "qrc:///images/timerIcon.png" }
        ListElement { name: "Maximum tanning time"; image: "qrc:///images/maxTanningIcon.png" }
        ListElement { name: "Operating hours"; image: "qrc:///images/hoursIcon.png" }
        ListElement { name: "Preselection"; image: "qrc:///images/preselectIcon.png" }
        ListElement { name: "Audio"; image: "qrc:///images/audioIcon.png" }
        ListElement { name: "Bluetooth"; image: "qrc:///images/btIcon.png" }
        ListElement { name: "ruriRavo"; image: "qrc:///images/aquaIcon.png" }
        ListElement { name: "Aroma"; image: "qrc:///images/aromaIcon.png" }
        ListElement { name: "Aircon / ventilation"; image: "qrc:///images/airconIcon.png" }
        ListElement { name: "UV "; image: "qrc:///images/UVIcon.png" }
        ListElement { name: "Service"; image: "qrc:///images/serviceIcon.png" }
        ListElement { name: "Eventlog"; image: "qrc:///images/eventlogIcon.png" }
    }
}
