import QtQuick 2.15
import QtQuick.Window 2.15
import "theme"
import "stores"
import "Servicemenu"

// The one window of the display. Every page is created here once and only
// shown or hidden; the base controller decides which one is visible through
// its menu messages, except in demo mode where the display switches itself.
// A plain Qt Quick window: it has no tool bars or menus to host, and Qt
// Quick Controls 1's ApplicationWindow would load Qt Widgets for nothing.
Window {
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

    // Read from the link store, the one place that reads the registry switch.
    readonly property bool demoMode: LinkStore.demoMode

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

    // --- the page API: what other documents may ask of the window ---------

    // Asks for the page with that menu number (see requestPageChange).
    function requestPage(pageNumber, index) {
        requestPageChange(getPage(pageNumber), index)
    }

    // Asks for a page on the sub-page it was left on (settings pages keep
    // theirs; other pages open on their first).
    function reopenPage(pageNumber) {
        const page = getPage(pageNumber)
        requestPageChange(page, page && page.currentSubPage !== undefined ? page.currentSubPage : 0)
    }

    // A locked control asks for the security-level PIN page; once the level
    // is granted, the PIN page asks for `page` at `index` again.
    function unlockControl(control, personalPin, page, index) {
        const pinPage = personalPin ? securelevelPersonalPinMenu : securelevelPinMenu
        pinPage.targetItem = control
        pinPage.targetPage = page
        pinPage.targetIndex = index
        showPage(pinPage.pageNumber, 0)
    }

    // Every touch on a service page, and a busy page, keeps the menu open.
    function keepServiceMenuOpen() {
        menuTimeoutTimer.restart()
    }

    // Starts the screensaver's full waiting time anew.
    function keepScreensaverAway() {
        screensaverMenu.restartTimeout()
    }

    // Stops the waiting time: only the operation page leads to the screensaver.
    function holdScreensaver() {
        screensaverMenu.screensaverTimeout.stop()
    }

    function notify(title, text) {
        notificationID.showNotification(title, text)
    }

    // The busy overlay over everything, with its title; hideBusy() ends it.
    // Starts from a clean overlay, so a busy task never shows what a closed
    // update attempt left behind.
    function showBusy(title) {
        usbstorageProcessPending.showUpdate(title)
    }

    function hideBusy() {
        usbstorageProcessPending.visible = false
    }

    objectName: "appID"
    width: Style.screenWidth
    height: Style.screenHeight
    visible: true
    title: qsTr("brevanto") + trans.emptyString
    flags: definesData.window === 0 ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window
    color: Style.background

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

    // A settings control played the controller in demo mode: the change is
    // pending until stored or discarded.
    Connections {
        target: LinkStore

        function onSimulated() {
            appID.settingsValueChanged = true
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
    }

    SettingsMenuPage {
        id: dateTimeMenu

        objectName: "dateTimeMenu"
        pageNumber: definesData.dateTimeMenu
    }

    SettingsMenuPage {
        id: timerLightMenu

        objectName: "timerLightMenu"
        pageNumber: definesData.timerLightMenu
    }

    SettingsMenuPage {
        id: maxTanningMenu

        objectName: "maxTanningMenu"
        pageNumber: definesData.maxTanningMenu
    }

    SettingsMenuPage {
        id: bzhMenu

        objectName: "bzhMenu"
        pageNumber: definesData.bzhMenu
    }

    SettingsMenuPage {
        id: audioMenu

        objectName: "audioMenu"
        pageNumber: definesData.audioMenu
    }

    SettingsMenuPage {
        id: bluetoothMenu

        objectName: "bluetoothMenu"
        pageNumber: definesData.bluetoothMenu
    }

    SettingsMenuPage {
        id: aquaMenu

        objectName: "aquaMenu"
        pageNumber: definesData.aquaMenu
    }

    SettingsMenuPage {
        id: aromaMenu

        objectName: "aromaMenu"
        pageNumber: definesData.aromaMenu
    }

    SettingsMenuPage {
        id: kivaroMenu

        objectName: "kivaroMenu"
        pageNumber: definesData.kivaroMenu
    }

    SettingsMenuPage {
        id: uvMenu

        objectName: "uvMenu"
        pageNumber: definesData.uvMenu
    }

    SettingsMenuPage {
        id: serviceMenu

        objectName: "serviceMenu"
        pageNumber: definesData.serviceMenu
    }

    SettingsMenuPage {
        id: eventLogMenu

        objectName: "eventLogMenu"
        pageNumber: definesData.eventLogMenu
    }

    SettingsMenuPage {
        id: airConMenu

        objectName: "airConMenu"
        pageNumber: definesData.airConMenu
    }

    SettingsMenuPage {
        id: preselectionMenu

        objectName: "preselectionMenu"
        pageNumber: definesData.preselectionMenu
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

    // --- the screensaver's playlists, each with its file on the SD card -----

    PlaylistStore {
        id: beforePlaylistModel

        objectName: "beforePlaylistModel"
        fileName: "beforePlaylist.txt"
        label: "start"
    }

    PlaylistStore {
        id: afterPlaylistModel

        objectName: "afterPlaylistModel"
        fileName: "afterPlaylist.txt"
        label: "end"
    }
}
