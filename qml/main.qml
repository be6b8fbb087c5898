import QtQuick 2.15
import QtQuick.Controls 1.4
import FileIO 1.0
import "theme"
import "custom/playlist.js" as Playlist
import "Servicemenu"

// The one window of the display. Every page is created here once and only
// shown or hidden; the base controller decides which one is visible through
// its menu messages, except in demo mode where the display switches itself.
ApplicationWindow {
    id: appID

    // Shared state every page reads and writes.
    property int currentPage: 0
    property int lastPage: definesData.operationMenu
    property int menuSecurelevel: 0
    property bool settingsValueChanged: false
    property bool displaySettingsChangedText: false
    property int mLanguage: 1
    property bool blockNavigation: false

    // The screensaver's playlists ("playlist start", "playlist end"), kept
    // on the SD card; the video page and the library edit them.
    property alias beforePlaylistModel: beforePlaylistModel
    property alias afterPlaylistModel: afterPlaylistModel

    // Timer lengths in milliseconds (tests shorten them).
    property int menuTimeoutInterval: 120000
    property int settingsChangedInterval: 3000
    property int languageInterval: 10
    property int secureRequestInterval: 1000

    readonly property bool demoMode: definesData.demoMode !== 0

    signal switchVideoMenuSignal()
    // Emitted after the window has applied a menu message, so that pages
    // reacting to the same message see the new level and pending flag.
    signal menuMessageApplied(int menuNo, int menuChanged, int canSecurelevel, int language)

    function getPage(pagenr) {
        const pages = contentItem.children
        for (let i = 0; i < pages.length; ++i) {
            if (pages[i].pageNumber === pagenr)
                return pages[i]
        }
        return null
    }

    function switchView(nextPage) {
        if (nextPage !== definesData.securelevelPinMenu
                && nextPage !== definesData.securelevelPersonalPinMenu) {
            const children = contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i] !== debugMenu && children[i] !== fpsHolder
                        && !children[i].keepOnPageSwitch)
                    children[i].visible = false
            }
        }
        notificationID.visible = false
        menuTimeoutTimer.restart()

        if (currentPage === definesData.videoMenu) {
            if (nextPage !== currentPage && beforePlaylistModel && afterPlaylistModel) {
                beforePlaylistModel.save()
                afterPlaylistModel.save()
            }
            switchVideoMenuSignal()
        }

        const page = getPage(nextPage)
        if (page) {
            page.visible = true
            lastPage = currentPage
            currentPage = page.pageNumber
            if (page === operationMenu || page === pinMenu)
                menuSecurelevel = 0
        } else {
            console.log("Page " + nextPage + " doesnt exist")
        }

        if (secureRequestPageChangeTimer.running
                && currentPage === secureRequestPageChangeTimer.request_nextPage)
            secureRequestPageChangeTimer.finished = true
        blockNavigation = false
    }

    function requestPageChange(target, index) {
        if (!target)
            return
        if (target.securelevel > menuSecurelevel) {
            // A page request is no control unlock: forget any control left
            // from an earlier one, or its level would hold this page back.
            securelevelPinMenu.targetItem = null
            securelevelPinMenu.targetPage = target
            securelevelPinMenu.targetIndex = index
            showPage(securelevelPinMenu.pageNumber, index)
        } else {
            showPage(target.pageNumber, index)
        }
    }

    // In demo mode the display switches pages itself; otherwise it asks the
    // controller, which answers with the menu message that switches.
    function showPage(pageNumber, index) {
        if (demoMode)
            switchView(pageNumber)
        else
            CAN_interface.requestPageChangeCAN(pageNumber, index)
    }

    function secure_requestPageChange(next, index) {
        secureRequestPageChangeTimer.request_nextPage = next
        secureRequestPageChangeTimer.request_index = index
        if (!secureRequestPageChangeTimer.running) {
            secureRequestPageChangeTimer.finished = false
            secureRequestPageChangeTimer.start()
        }
    }

    // Blocks the GUI thread on purpose: used right before a reboot, when
    // nothing else may run any more.
    function delay(duration) {
        const end = Date.now() + duration
        while (Date.now() < end) {
        }
    }

    function showSettingsSaved() {
        displaySettingsChangedText = true
        settingsChangedTimer.restart()
    }

    objectName: "appID"
    width: Style.screenWidth
    height: Style.screenHeight
    visible: true
    title: qsTr("brevanto") + trans.emptyString
    flags: definesData.window === 0 ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window
    color: Style.background

    // Each playlist is loaded on its own, so that a damaged file costs only
    // its own playlist.
    Component.onCompleted: {
        beforePlaylistModel.load()
        afterPlaylistModel.load()
    }

    Connections {
        target: CAN_interface

        function onCanMenuMessage(menuNo, menuChanged, canSecurelevel, language) {
            if (!appID.demoMode) {
                appID.menuSecurelevel = canSecurelevel
                if (appID.currentPage !== menuNo)
                    appID.switchView(menuNo)
                if (menuChanged === 0 && appID.settingsValueChanged)
                    appID.showSettingsSaved()
                appID.settingsValueChanged = menuChanged !== 0
            }
            appID.mLanguage = language
            if (!languageTimer.running)
                languageTimer.start()
            appID.menuMessageApplied(menuNo, menuChanged, canSecurelevel, language)
        }
    }

    Connections {
        target: usbStorageUpdateFile

        function onUpdateReady(currentVersion, updateVersion) {
            usbstorageUpdate.currentVersion = currentVersion
            usbstorageUpdate.updateVersion = updateVersion
            usbstorageUpdate.visible = true
        }

        function onUpdateSkipped(path) {
            usbstorageUpdate.visible = false
        }

        function onUpdateStarted() {
            usbstorageUpdate.visible = false
            usbstorageProcessPending.showUpdate(qsTr("Update pending") + trans.emptyString)
        }

        function onUpdateProgress(percentage, message) {
            usbstorageProcessPending.showProgress(percentage, message)
        }

        function onUpdateFailed(error) {
            usbstorageUpdate.visible = false
            usbstorageProcessPending.showFailure(error)
        }
    }

    // Applies the language of the latest menu message at most once per
    // interval, so a burst of messages switches the translator only once.
    Timer {
        id: languageTimer

        interval: appID.languageInterval
        onTriggered: {
            if (appID.demoMode)
                return
            const current = trans.getCurrentLanguage()
            if (appID.mLanguage !== 0 && current !== "gb")
                trans.selectLanguage("gb")
            else if (appID.mLanguage === 0 && current !== "de")
                trans.selectLanguage("de")
        }
    }

    Timer {
        id: settingsChangedTimer

        interval: appID.settingsChangedInterval
        onTriggered: appID.displaySettingsChangedText = false
    }

    Timer {
        id: menuTimeoutTimer

        objectName: "menuTimeoutTimer"
        interval: appID.menuTimeoutInterval
        onTriggered: {
            const page = appID.currentPage
            if (page === definesData.saveChangesMenu || page === definesData.operationMenu
                    || page === definesData.screensaverMenu)
                return
            appID.secure_requestPageChange(appID.settingsValueChanged ? definesData.saveChangesMenu
                                                                       : definesData.operationMenu, 0)
        }
    }

    // Repeats a page request every interval until the page is shown.
    Timer {
        id: secureRequestPageChangeTimer

        property int request_nextPage: 0
        property int request_index: 0
        property bool finished: false

        objectName: "secureRequestPageChangeTimer"
        interval: appID.secureRequestInterval
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (finished)
                stop()
            else
                appID.requestPageChange(appID.getPage(request_nextPage), request_index)
        }
    }

    // --- pages, in stacking order ------------------------------------------

    Operation {
        id: operationMenu

        property int pageNumber: definesData.operationMenu
        property int parentPage: definesData.operationMenu
        property int securelevel: 0

        objectName: "operationMenu"
        width: appID.width
        height: appID.height
        visible: true
    }

    Screensaver {
        id: screensaverMenu

        property int pageNumber: definesData.screensaverMenu
        property int parentPage: definesData.operationMenu
        property int securelevel: 0

        objectName: "screensaverMenu"
        width: appID.width
        height: appID.height
        visible: false
    }

    MenuPage {
        id: pinMenu

        objectName: "pinMenu"
        pageNumber: definesData.pinMenu
        parentPage: definesData.operationMenu
        securelevel: 0

        Pin {
            objectName: "pinContent"
            y: 80
            pageNumber: pinMenu.pageNumber
        }
        MenuArea {}
    }

    MenuPage {
        id: mainMenu

        objectName: "mainMenu"
        pageNumber: definesData.mainMenu
        parentPage: definesData.pinMenu
        securelevel: 1

        MainMenu {
            objectName: "mainMenuContent"
            y: 80
            pageNumber: mainMenu.pageNumber
        }
        MenuArea {}
    }

    MenuPage {
        id: languageMenu

        objectName: "languageMenu"
        pageNumber: definesData.languageMenu
        parentPage: definesData.mainMenu
        securelevel: 1

        Language {
            objectName: "languageContent"
            y: 80
            pageNumber: languageMenu.pageNumber
        }
        MenuArea {}
    }

    SettingsMenuPage {
        id: videoMenu

        objectName: "videoMenu"
        pageNumber: definesData.videoMenu
        titelImageLocation: "qrc:/images/bildvideoIcon.png"
    }

    SettingsMenuPage {
        id: dateTimeMenu

        objectName: "dateTimeMenu"
        pageNumber: definesData.dateTimeMenu
        titelImageLocation: "qrc:/images/date_timeIcon.png"
    }

    SettingsMenuPage {
        id: timerLightMenu

        objectName: "timerLightMenu"
        pageNumber: definesData.timerLightMenu
        titelImageLocation: "qrc:/images/timerIcon.png"
    }

    SettingsMenuPage {
        id: maxTanningMenu

        objectName: "maxTanningMenu"
        pageNumber: definesData.maxTanningMenu
        securelevel: 2
        titelImageLocation: "qrc:/images/maxTanningIcon.png"
    }

    SettingsMenuPage {
        id: bzhMenu

        objectName: "bzhMenu"
        pageNumber: definesData.bzhMenu
        titelImageLocation: "qrc:/images/hoursIcon.png"
    }

    SettingsMenuPage {
        id: audioMenu

        objectName: "audioMenu"
        pageNumber: definesData.audioMenu
        titelImageLocation: "qrc:/images/audioIcon.png"
    }

    SettingsMenuPage {
        id: bluetoothMenu

        objectName: "bluetoothMenu"
        pageNumber: definesData.bluetoothMenu
        securelevel: 2
        titelImageLocation: "qrc:/images/btIcon.png"
    }

    SettingsMenuPage {
        id: aquaMenu

        objectName: "aquaMenu"
        pageNumber: definesData.aquaMenu
        titelImageLocation: "qrc:/images/aquaIcon.png"
    }

    SettingsMenuPage {
        id: aromaMenu

        objectName: "aromaMenu"
        pageNumber: definesData.aromaMenu
        titelImageLocation: "qrc:/images/aromaIcon.png"
    }

    SettingsMenuPage {
        id: kivaroMenu

        objectName: "kivaroMenu"
        pageNumber: definesData.kivaroMenu
        titelImageLocation: "qrc:/images/kivaroIcon.png"
    }

    SettingsMenuPage {
        id: uvMenu

        objectName: "uvMenu"
        pageNumber: definesData.uvMenu
        securelevel: 2
        titelImageLocation: "qrc:/images/UVIcon.png"
    }

    SettingsMenuPage {
        id: serviceMenu

        objectName: "serviceMenu"
        pageNumber: definesData.serviceMenu
        titelImageLocation: "qrc:/images/serviceIcon.png"
    }

    SettingsMenuPage {
        id: eventLogMenu

        objectName: "eventLogMenu"
        pageNumber: definesData.eventLogMenu
        titelImageLocation: "qrc:/images/eventlogIcon.png"
    }

    SettingsMenuPage {
        id: airConMenu

        objectName: "airConMenu"
        pageNumber: definesData.airConMenu
        titelImageLocation: "qrc:/images/airconIcon.png"
    }

    SettingsMenuPage {
        id: preselectionMenu

        objectName: "preselectionMenu"
        pageNumber: definesData.preselectionMenu
        titelImageLocation: "qrc:/images/preselectIcon.png"
    }

    SaveChanges {
        id: saveChangesMenu

        objectName: "saveChangesMenu"
        pageNumber: definesData.saveChangesMenu
        parentPage: definesData.operationMenu
        securelevel: 1
    }

    TouchTest {
        id: touchTest

        objectName: "touchTest"
        pageNumber: 199
        parentPage: definesData.operationMenu
        securelevel: 1
    }

    ScreenTest {
        id: screenTest

        objectName: "screenTest"
        pageNumber: 198
        parentPage: definesData.operationMenu
        securelevel: 0
    }

    SecurelevelPin {
        id: securelevelPinMenu

        objectName: "securelevelPinMenu"
        pageNumber: definesData.securelevelPinMenu
        parentPage: definesData.mainMenu
        securelevel: 1
        z: 100
    }

    SecurelevelPin {
        id: securelevelPersonalPinMenu

        objectName: "securelevelPersonalPinMenu"
        pageNumber: definesData.securelevelPersonalPinMenu
        parentPage: definesData.mainMenu
        securelevel: 1
        z: 100
    }

    // --- overlays --------------------------------------------------------------

    Debug {
        id: debugMenu

        objectName: "debugMenu"
        z: 999
        visible: definesData.debugMode !== 0
    }

    // Page changes leave the frame counter alone: only its switch shows it.
    Item {
        id: fpsHolder

        objectName: "fpsHolder"
        width: fpsItem.width
        height: fpsItem.height
        visible: definesData.showFramesPerSecond !== 0

        FpsItem {
            id: fpsItem

            objectName: "fpsItem"
        }
    }

    UsbStorageUpdate {
        id: usbstorageUpdate

        objectName: "usbstorageUpdate"
        visible: false
    }

    UsbStorageProcessPending {
        id: usbstorageProcessPending

        objectName: "usbstorageProcessPending"
        visible: false
    }

    Notification {
        id: notificationID

        objectName: "notificationID"
        visible: false
    }

    // --- the screensaver's playlists and their files -----------------------

    FileIO {
        id: beforePlaylistFileIO

        source: definesData.sdcard_media_path + "beforePlaylist.txt"
        onError: console.log(msg)
    }

    FileIO {
        id: afterPlaylistFileIO

        source: definesData.sdcard_media_path + "afterPlaylist.txt"
        onError: console.log(msg)
    }

    // No file of its own: existence checks and deletions of media files.
    FileIO {
        id: fileIOid

        onError: console.log(msg)
    }

    ListModel {
        id: beforePlaylistModel

        property bool onSetting: Playlist.initialOnSetting
        property int picTime: Playlist.initialPicTime

        function removeEntry(filename) { Playlist.removeEntry(beforePlaylistModel, filename) }
        function save() { return Playlist.save(beforePlaylistModel, beforePlaylistFileIO) }
        function load() { return Playlist.load(beforePlaylistModel, beforePlaylistFileIO, "start") }
        function refresh() { Playlist.refresh(beforePlaylistModel, fileIOid, definesData.sdcard_media_path) }

        objectName: "beforePlaylistModel"
    }

    ListModel {
        id: afterPlaylistModel

        property bool onSetting: Playlist.initialOnSetting
        property int picTime: Playlist.initialPicTime

        function removeEntry(filename) { Playlist.removeEntry(afterPlaylistModel, filename) }
        function save() { return Playlist.save(afterPlaylistModel, afterPlaylistFileIO) }
        function load() { return Playlist.load(afterPlaylistModel, afterPlaylistFileIO, "end") }
        function refresh() { Playlist.refresh(afterPlaylistModel, fileIOid, definesData.sdcard_media_path) }

        objectName: "afterPlaylistModel"
    }
}
