pragma Singleton
import QtQuick 2.15

// The UI's session: the page on screen and the one before it, the level the
// controller granted, pending setting changes, the navigation block and the
// controller's language. Pages read it here and change it only through its
// functions.
//
// It alone decides how a page comes on screen. Normally the controller
// decides: a touch asks it for a page (requestPageChange) and its menu
// message switches (switchView). In demonstration mode, and for the
// diagnostics pages, the display switches by itself.
//
// The window shows what the store says: the page on screen follows
// currentPage (shows()), and the overlays it owns follow the signals below.
// The store never holds the window: each page of the window's table enters
// itself in the store's page directory (enterPage), a page or the loader that
// makes it when asked (getPage).
QtObject {
    id: root

    property int currentPage: 0
    property int lastPage: definesData.operationMenu
    property int menuSecurelevel: 0
    property bool settingsValueChanged: false
    // The header's "saved" notice, shown for settingsChangedInterval.
    property bool displaySettingsChangedText: false
    // The language of the latest menu message: 0 German, 1 English.
    property int mLanguage: 1
    property bool blockNavigation: false
    // The translator has switched language at least once since start: texts
    // that show their untranslated form until then (the main menu's tiles)
    // read it when they are made later.
    property bool languageSwitched: false
    readonly property bool demoMode: LinkStore.demoMode

    // Where a security-level PIN page leads once the level is granted: the
    // page asked for, its sub-page, and the locked control that asked (null
    // for a page request).
    property Item pinTargetPage: null
    property int pinTargetIndex: 0
    property Item pinTargetItem: null

    // The diagnostics pages are not controller pages: their numbers are fixed
    // here, outside the controller's range.
    readonly property int screenTestPage: 198
    readonly property int touchTestPage: 199

    // Timer lengths in milliseconds (tests shorten them).
    property int menuTimeoutInterval: 120000
    property int settingsChangedInterval: 3000
    property int languageInterval: 10
    property int secureRequestInterval: 1000

    // The page a security-level PIN page lies over (-1: none).
    property int pageBelow: -1
    // A page has been switched to; until then the display shows the
    // operation page.
    property bool switched: false
    // The last switch asked for a page that does not exist: it took every
    // page off the screen, and currentPage stays what it was.
    property bool noPageShown: false

    // Every page of the window: the page itself, or its loader (lazyPage,
    // page()), which makes it when asked.
    property var pageDirectory: []

    // The video page was left or changed its sub-page.
    signal switchVideoMenuSignal()
    // A menu message has been applied, so that pages reacting to the same
    // message see the new level and pending flag.
    signal menuMessageApplied(int menuNo, int menuChanged, int canSecurelevel, int language)
    // A page is about to be shown: every overlay the switch closes goes.
    signal pageSwitching(int nextPage)
    // For the overlays and the screensaver, which the window owns.
    signal notificationRequested(string title, string text)
    signal busyRequested(string title)
    signal busyEnded()
    signal screensaverKeptAway()
    signal screensaverHeld()

    function enterPage(entry) {
        pageDirectory.push(entry)
    }

    // The page with that menu number, made now if it was not yet.
    function getPage(pageNumber) {
        for (let i = 0; i < pageDirectory.length; ++i) {
            const entry = pageDirectory[i]
            if (entry.pageNumber === pageNumber)
                return entry.lazyPage ? entry.page() : entry
        }
        return null
    }

    function isPinPage(pageNumber) {
        return pageNumber === definesData.securelevelPinMenu
                || pageNumber === definesData.securelevelPersonalPinMenu
    }

    // The page with that number is on screen: the current page, or the page
    // a security-level PIN page lies over.
    function shows(pageNumber) {
        if (!switched)
            return pageNumber === definesData.operationMenu
        if (noPageShown)
            return false
        return pageNumber === currentPage || pageNumber === pageBelow
    }

    // Shows the page with that menu number: what a menu message does, and
    // what the display does by itself where it may.
    function switchView(nextPage) {
        const page = getPage(nextPage)
        pageSwitching(nextPage)
        menuTimeoutTimer.restart()

        if (currentPage === definesData.videoMenu) {
            if (nextPage !== currentPage)
                Playlists.save()
            switchVideoMenuSignal()
        }

        if (page) {
            // A security-level PIN page lies over the page below; any other
            // page replaces every page.
            const onScreen = !switched ? definesData.operationMenu : noPageShown ? -1 : currentPage
            if (!isPinPage(nextPage))
                pageBelow = -1
            else if (!isPinPage(onScreen))
                pageBelow = onScreen
            switched = true
            noPageShown = false
            lastPage = currentPage
            currentPage = page.pageNumber
            if (currentPage === definesData.operationMenu || currentPage === definesData.pinMenu)
                menuSecurelevel = 0
        } else {
            if (!isPinPage(nextPage)) {
                switched = true
                noPageShown = true
            }
            console.log("Page " + nextPage + " doesnt exist")
        }

        if (secureRequestPageChangeTimer.running
                && currentPage === secureRequestPageChangeTimer.request_nextPage)
            secureRequestPageChangeTimer.finished = true
        blockNavigation = false
    }

    // Asks for a page object at a sub-page; a page above the granted level
    // goes through the security-level PIN page first.
    function requestPageChange(target, index) {
        if (!target)
            return
        if (target.securelevel > menuSecurelevel) {
            // A page request is no control unlock: forget any control left
            // from an earlier one, or its level would hold this page back.
            pinTargetItem = null
            pinTargetPage = target
            pinTargetIndex = index
            showPage(definesData.securelevelPinMenu, index)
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
            LinkStore.requestPage(pageNumber, index)
    }

    function requestPage(pageNumber, index) {
        requestPageChange(getPage(pageNumber), index)
    }

    // A page on the sub-page it was left on (settings pages keep theirs;
    // other pages open on their first).
    function reopenPage(pageNumber) {
        const page = getPage(pageNumber)
        requestPageChange(page, page && page.currentSubPage !== undefined ? page.currentSubPage : 0)
    }

    // Repeats a page request every interval until the page is shown.
    function secure_requestPageChange(next, index) {
        secureRequestPageChangeTimer.request_nextPage = next
        secureRequestPageChangeTimer.request_index = index
        if (!secureRequestPageChangeTimer.running) {
            secureRequestPageChangeTimer.finished = false
            secureRequestPageChangeTimer.start()
        }
    }

    // The diagnostics pages are no controller pages: a plain touch opens
    // them at once, a held one asks the controller like any page.
    function openDiagnostics(pageNumber, viaController) {
        if (viaController)
            requestPage(pageNumber, 0)
        else
            switchView(pageNumber)
    }

    // A locked control asks for the security-level PIN page; once the level
    // is granted, the PIN page asks for `page` at `index` again.
    function unlockControl(control, personalPin, page, index) {
        pinTargetItem = control
        pinTargetPage = page
        pinTargetIndex = index
        showPage(personalPin ? definesData.securelevelPersonalPinMenu
                             : definesData.securelevelPinMenu, 0)
    }

    // Demonstration mode: a right code grants the level by itself.
    function grantLevel(level) {
        if (demoMode)
            menuSecurelevel = level
    }

    // Back in a service page's header: up to the page's parent; from the
    // main menu out, through the save page when changes are pending.
    function goBack(parentPage) {
        if (blockNavigation)
            return
        if (currentPage !== definesData.mainMenu)
            requestPage(parentPage, 0)
        else
            requestPage(settingsValueChanged ? definesData.saveChangesMenu : definesData.pinMenu, 0)
    }

    function leaveServiceMenu() {
        if (blockNavigation)
            return
        requestPage(settingsValueChanged ? definesData.saveChangesMenu : definesData.operationMenu, 0)
    }

    // Store in a page's header: the controller stores and its next menu
    // message clears the flag; in demonstration mode only the notice shows.
    function storeChanges() {
        if (!LinkStore.request(definesData.saveChangesPage_save)) {
            clearPendingChanges()
            showSettingsSaved()
        }
    }

    // Demonstration mode: the pending changes were stored or discarded here.
    function clearPendingChanges() {
        settingsValueChanged = false
    }

    // The save page is done: back to the operation page, at once in
    // demonstration mode, otherwise asked until the controller shows it.
    function leaveSavePage() {
        if (demoMode)
            switchView(definesData.operationMenu)
        else
            secure_requestPageChange(definesData.operationMenu, 0)
    }

    // A running action (a button that blocks while it is on) holds the
    // page; the next page shown frees it.
    function setNavigationBlocked(blocked) {
        blockNavigation = blocked
    }

    function videoSubPageChanged() {
        switchVideoMenuSignal()
    }

    function showSettingsSaved() {
        displaySettingsChangedText = true
        settingsChangedTimer.restart()
    }

    // Every touch on a service page, and a busy page, keeps the menu open.
    function keepServiceMenuOpen() {
        menuTimeoutTimer.restart()
    }

    // Starts the screensaver's full waiting time anew.
    function keepScreensaverAway() {
        screensaverKeptAway()
    }

    // Stops the waiting time: only the operation page leads to the screensaver.
    function holdScreensaver() {
        screensaverHeld()
    }

    function notify(title, text) {
        notificationRequested(title, text)
    }

    // The busy overlay over everything, with its title; hideBusy() ends it.
    function showBusy(title) {
        busyRequested(title)
    }

    function hideBusy() {
        busyEnded()
    }

    // Blocks the GUI thread on purpose: used right before a reboot, when
    // nothing else may run any more.
    function delay(duration) {
        const end = Date.now() + duration
        while (Date.now() < end) {
        }
    }

    function applyMenuMessage(menuNo, menuChanged, canSecurelevel, language) {
        if (!demoMode) {
            menuSecurelevel = canSecurelevel
            if (currentPage !== menuNo)
                switchView(menuNo)
            if (menuChanged === 0 && settingsValueChanged)
                showSettingsSaved()
            settingsValueChanged = menuChanged !== 0
        }
        mLanguage = language
        if (!languageTimer.running)
            languageTimer.start()
        menuMessageApplied(menuNo, menuChanged, canSecurelevel, language)
    }

    property Connections link: Connections {
        target: LinkStore

        function onCanMenuMessage(menuNo, menuChanged, canSecurelevel, language) {
            root.applyMenuMessage(menuNo, menuChanged, canSecurelevel, language)
        }
    }

    property Connections translator: Connections {
        target: trans

        function onLanguageChanged() {
            root.languageSwitched = true
        }
    }

    // A settings control played the controller in demo mode: the change is
    // pending until stored or discarded.
    property Connections simulation: Connections {
        target: LinkStore

        function onSimulated() {
            root.settingsValueChanged = true
        }
    }

    // Applies the language of the latest menu message at most once per
    // interval, so a burst of messages switches the translator only once.
    property Timer languageTimer: Timer {
        objectName: "languageTimer"
        interval: root.languageInterval
        onTriggered: {
            if (root.demoMode)
                return
            const current = trans.getCurrentLanguage()
            if (root.mLanguage !== 0 && current !== "gb")
                trans.selectLanguage("gb")
            else if (root.mLanguage === 0 && current !== "de")
                trans.selectLanguage("de")
        }
    }

    property Timer settingsChangedTimer: Timer {
        objectName: "settingsChangedTimer"
        interval: root.settingsChangedInterval
        onTriggered: root.displaySettingsChangedText = false
    }

    property Timer menuTimeoutTimer: Timer {
        objectName: "menuTimeoutTimer"
        interval: root.menuTimeoutInterval
        onTriggered: {
            const page = root.currentPage
            if (page === definesData.saveChangesMenu || page === definesData.operationMenu
                    || page === definesData.screensaverMenu)
                return
            root.secure_requestPageChange(root.settingsValueChanged ? definesData.saveChangesMenu
                                                                     : definesData.operationMenu, 0)
        }
    }

    property Timer secureRequestPageChangeTimer: Timer {
        property int request_nextPage: 0
        property int request_index: 0
        property bool finished: false

        objectName: "secureRequestPageChangeTimer"
        interval: root.secureRequestInterval
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (finished)
                stop()
            else
                root.requestPage(request_nextPage, request_index)
        }
    }
}
