import QtQuick 2.15
import QtQuick.Window 2.15
import "theme"
import "stores"
import "Servicemenu"
import "Servicemenu/SettingsCatalogue.js" as Catalogue

// The one window of the display: the page table and the overlays. Which page
// is on screen is the session store's business (stores/SessionStore.qml):
// the window shows the page the store says (SessionStore.shows()), and its
// published properties and functions read from the store and forward to it.
// The store never holds the window; each page enters itself in the store's
// page directory.
//
// The first frame needs only the operation page, and the screensaver and
// the overlays must listen from the start. Every other page is made right
// after the first frame, a little at a time between frames, or at once when
// it is asked for earlier; values sent for it meanwhile wait in the value
// dispatch.
// A plain Qt Quick window: it has no tool bars or menus to host, and Qt
// Quick Controls 1's ApplicationWindow would load Qt Widgets for nothing.
Window {
    id: appID

    // The session, published on the window as read-only views of the store
    // (see SessionStore for each); it is changed there.
    readonly property int currentPage: SessionStore.currentPage
    readonly property int lastPage: SessionStore.lastPage
    readonly property int menuSecurelevel: SessionStore.menuSecurelevel
    readonly property bool settingsValueChanged: SessionStore.settingsValueChanged
    readonly property bool displaySettingsChangedText: SessionStore.displaySettingsChangedText
    readonly property int mLanguage: SessionStore.mLanguage
    readonly property bool blockNavigation: SessionStore.blockNavigation
    readonly property int menuTimeoutInterval: SessionStore.menuTimeoutInterval
    readonly property int settingsChangedInterval: SessionStore.settingsChangedInterval
    readonly property int languageInterval: SessionStore.languageInterval
    readonly property int secureRequestInterval: SessionStore.secureRequestInterval
    readonly property bool demoMode: SessionStore.demoMode
    // The store itself, where tools outside QML find its state and timers.
    readonly property QtObject session: SessionStore

    readonly property ListModel beforePlaylistModel: Playlists.before
    readonly property ListModel afterPlaylistModel: Playlists.after

    // Every page exists (the ones the first frame does not show are made
    // after it).
    readonly property bool pagesMade: privateState.pagesMade
    // Off, pages are made only when asked for (tests use it to ask first).
    property bool makePagesInBackground: true

    signal switchVideoMenuSignal()

    // --- the page API, delegated to the session store ----------------------

    function switchView(nextPage) { SessionStore.switchView(nextPage) }
    function requestPageChange(target, index) { SessionStore.requestPageChange(target, index) }
    function secure_requestPageChange(next, index) { SessionStore.secure_requestPageChange(next, index) }
    function requestPage(pageNumber, index) { SessionStore.requestPage(pageNumber, index) }
    function reopenPage(pageNumber) { SessionStore.reopenPage(pageNumber) }
    function unlockControl(control, personalPin, page, index) {
        SessionStore.unlockControl(control, personalPin, page, index)
    }
    function showPage(pageNumber, index) { SessionStore.showPage(pageNumber, index) }
    function showSettingsSaved() { SessionStore.showSettingsSaved() }
    function keepServiceMenuOpen() { SessionStore.keepServiceMenuOpen() }
    function keepScreensaverAway() { SessionStore.keepScreensaverAway() }
    function holdScreensaver() { SessionStore.holdScreensaver() }
    function notify(title, text) { SessionStore.notify(title, text) }
    function showBusy(title) { SessionStore.showBusy(title) }
    function hideBusy() { SessionStore.hideBusy() }
    function delay(duration) { SessionStore.delay(duration) }

    // The page with that menu number, made now if it was not yet.
    function getPage(pagenr) { return SessionStore.getPage(pagenr) }

    // Makes the next page still to make, in the background; each one made
    // starts the next.
    function prepareNextPage() {
        if (!makePagesInBackground)
            return
        const children = contentItem.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.lazyPage && child.status !== Loader.Ready && child.status !== Loader.Error) {
                if (!child.active) {
                    child.statusChanged.connect(prepareNextPage)
                    child.prepare()
                }
                return
            }
        }
        if (!privateState.pagesMade)
            console.info("every page made")
        privateState.pagesMade = true
    }

    objectName: "appID"
    width: Style.screenWidth
    height: Style.screenHeight
    visible: true
    title: qsTr("brevanto") + trans.emptyString
    flags: definesData.window === 0 ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window
    color: Style.background

    // Emitted on this thread before each frame is synchronised: once the
    // first one is on its way, the other pages are made in the background.
    onAfterAnimating: {
        if (!privateState.preparing) {
            privateState.preparing = true
            Qt.callLater(prepareNextPage)
        }
    }

    onMakePagesInBackgroundChanged: {
        if (privateState.preparing)
            prepareNextPage()
    }

    Component.onCompleted: {
        SessionStore.enterPage(operationMenu)
        SessionStore.enterPage(screensaverMenu)
        Playlists.load()
    }

    QtObject {
        id: privateState

        property bool preparing: false
        property bool pagesMade: false
    }

    Connections {
        target: SessionStore

        function onSwitchVideoMenuSignal() { appID.switchVideoMenuSignal() }
        // A page switch closes the overlays, except a failed update's message;
        // a security-level PIN page, which lies over the page below, leaves
        // all but the notification.
        function onPageSwitching(nextPage) {
            notificationID.visible = false
            if (SessionStore.isPinPage(nextPage))
                return
            usbstorageUpdate.visible = false
            if (!usbstorageProcessPending.keepOnPageSwitch)
                usbstorageProcessPending.visible = false
        }
        function onNotificationRequested(title, text) { notificationID.showNotification(title, text) }
        // Starts from a clean overlay, so a busy task never shows what a
        // closed update attempt left behind.
        function onBusyRequested(title) { usbstorageProcessPending.showUpdate(title) }
        function onBusyEnded() { usbstorageProcessPending.visible = false }
        function onScreensaverKeptAway() { screensaverMenu.restartTimeout() }
        function onScreensaverHeld() { screensaverMenu.screensaverTimeout.stop() }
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

    // --- pages, in stacking order ------------------------------------------

    Operation {
        id: operationMenu

        property int pageNumber: definesData.operationMenu
        property int parentPage: definesData.operationMenu
        property int securelevel: 0

        objectName: "operationMenu"
        width: appID.width
        height: appID.height
        visible: SessionStore.shows(pageNumber)
    }

    Screensaver {
        id: screensaverMenu

        property int pageNumber: definesData.screensaverMenu
        property int parentPage: definesData.operationMenu
        property int securelevel: 0

        objectName: "screensaverMenu"
        width: appID.width
        height: appID.height
        visible: SessionStore.shows(pageNumber)
    }

    PageLoader {
        pageNumber: definesData.pinMenu
        sourceComponent: MenuPage {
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
    }

    PageLoader {
        pageNumber: definesData.mainMenu
        sourceComponent: MenuPage {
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
    }

    PageLoader {
        pageNumber: definesData.languageMenu
        sourceComponent: MenuPage {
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
    }

    // The settings pages, one for each page of the catalogue.
    Repeater {
        model: Catalogue.pages

        PageLoader {
            id: settingsLoader

            required property var modelData

            pageNumber: definesData[modelData.menu]
            sourceComponent: SettingsMenuPage {
                objectName: settingsLoader.modelData.menu
                pageNumber: settingsLoader.pageNumber
            }
        }
    }

    PageLoader {
        pageNumber: definesData.saveChangesMenu
        sourceComponent: SaveChanges {
            objectName: "saveChangesMenu"
            pageNumber: definesData.saveChangesMenu
            parentPage: definesData.operationMenu
            securelevel: 1
        }
    }

    // The diagnostics pages are no controller pages: their numbers are the
    // session store's.
    PageLoader {
        pageNumber: SessionStore.touchTestPage
        sourceComponent: TouchTest {
            objectName: "touchTest"
        }
    }

    PageLoader {
        pageNumber: SessionStore.screenTestPage
        sourceComponent: ScreenTest {
            objectName: "screenTest"
        }
    }

    PageLoader {
        pageNumber: definesData.securelevelPinMenu
        z: 100
        sourceComponent: SecurelevelPin {
            objectName: "securelevelPinMenu"
            pageNumber: definesData.securelevelPinMenu
            parentPage: definesData.mainMenu
            securelevel: 1
        }
    }

    PageLoader {
        pageNumber: definesData.securelevelPersonalPinMenu
        z: 100
        sourceComponent: SecurelevelPin {
            objectName: "securelevelPersonalPinMenu"
            pageNumber: definesData.securelevelPersonalPinMenu
            parentPage: definesData.mainMenu
            securelevel: 1
        }
    }

    // --- overlays --------------------------------------------------------------

    // The debug panel and the frame counter exist only while switched on.
    Loader {
        id: debugMenu

        z: 999
        active: definesData.debugMode !== 0
        sourceComponent: Debug {
            objectName: "debugMenu"
        }
    }

    // Page changes leave the frame counter alone: only its switch shows it.
    Loader {
        id: fpsHolder

        objectName: "fpsHolder"
        active: definesData.showFramesPerSecond !== 0
        sourceComponent: FpsItem {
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
}
