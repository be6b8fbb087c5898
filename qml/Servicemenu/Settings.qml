import QtQuick 2.15
import "SettingsCatalogue.js" as Catalogue
import "../stores"

// A settings page: one sub-page at a time, chosen with the arrows, by
// swiping or through the quick view. Every change of the current sub-page is
// reported to the controller as a page request with the sub-page's index.
SettingsForm {
    id: root

    property int pageNumber: 0
    property string titelImageLocation: catalogueEntry ? catalogueEntry.titleImage : ""
    property ListModel settingsListmodel: catalogueList
    property int currentIndex: 0
    property int pathviewSpeed: 600

    readonly property var catalogueEntry: Catalogue.pageOf(pageNumber, definesData)
    readonly property int subPageCount: settingsListmodel ? settingsListmodel.count : 0
    // Set while the page itself moves the sub-page view, whose index changes
    // are announced by the mover rather than by the view.
    property bool movingByPage: false
    // The sub-pages and quick-view tiles are built when the page is first
    // shown, not at start-up: most pages are never opened in a session.
    // Once built they stay (and follow language changes).
    readonly property bool built: privateState.built

    // Makes the sub-page at a list position current and tells the controller.
    function subPageChange(position) {
        if (pageNumber === definesData.videoMenu)
            SessionStore.videoSubPageChanged()
        if (!privateState.built)
            privateState.pendingPosition = position
        quickviewList.currentIndex = position
        quickviewPathView.currentIndex = position
        currentIndex = subPageIndexAt(position)
        SessionStore.requestPage(pageNumber, currentIndex)
    }

    // Re-creates every sub-page (and its controls) and the quick-view tiles,
    // keeping the position the user was at.
    function setModel() {
        var position = privateState.built ? settingsCompPathView.currentIndex
                                          : privateState.pendingPosition
        privateState.built = true
        movingByPage = true
        settingsCompPathView.model = null
        settingsCompPathView.model = settingsListmodel
        quickviewList.model = settingsListmodel
        quickviewPathView.model = settingsListmodel
        if (position > 0 && position < subPageCount) {
            jumpTo(settingsCompPathView, position)
            jumpTo(quickviewPathView, position)
            quickviewList.currentIndex = position
        }
        movingByPage = false
    }

    function jumpTo(view, position) {
        var duration = view.highlightMoveDuration
        view.highlightMoveDuration = 0
        view.currentIndex = position
        view.highlightMoveDuration = duration
    }

    function subPageIndexAt(position) {
        var entry = settingsListmodel ? settingsListmodel.get(position) : undefined
        return entry && entry.subPageIndex !== undefined ? entry.subPageIndex : position
    }

    // Half the width of a centred group of n tiles of 250 with 10 between.
    function groupHalfWidth(n) {
        var tiles = Math.max(1, Math.min(n, 4))
        return (tiles * 250 + (tiles - 1) * 10) / 2
    }

    function navigationAllowed() {
        return !SessionStore.blockNavigation && !settingsCompPathView.moving
    }

    function previousSubPage() {
        if (!navigationAllowed())
            return
        var position = settingsCompPathView.currentIndex
        subPageChange(position === 0 ? subPageCount - 1 : position - 1)
        movingByPage = true
        settingsCompPathView.decrementCurrentIndex()
        movingByPage = false
    }

    function nextSubPage() {
        if (!navigationAllowed())
            return
        var position = settingsCompPathView.currentIndex
        subPageChange(position === subPageCount - 1 ? 0 : position + 1)
        movingByPage = true
        settingsCompPathView.incrementCurrentIndex()
        movingByPage = false
    }

    // A tile of the quick view: jump there, announcing only the target.
    function showSubPage(position) {
        if (SessionStore.blockNavigation)
            return
        movingByPage = true
        settingsCompPathView.currentIndex = position
        movingByPage = false
        subPageChange(position)
    }

    objectName: catalogueEntry ? catalogueEntry.menu.replace(/Menu$/, "Settings") : "settings"
    headLineText: catalogueEntry ? qsTranslate("SettingsCatalogue", catalogueEntry.headline) + trans.emptyString : ""
    // Decoded with the rest of the page's content, when it is first shown.
    titleImage.source: privateState.built ? titelImageLocation : ""

    leftArrow.visible: subPageCount > 1
    leftArrow.onClicked: previousSubPage()
    rightArrow.visible: subPageCount > 1
    rightArrow.onClicked: nextSubPage()

    settingsCompPathView.highlightMoveDuration: pathviewSpeed
    settingsCompPathView.interactive: !SessionStore.blockNavigation
    settingsCompPathView.delegate: Component {
        SettingsComp {
            settingsPage: root
            subPageName: model.name === undefined ? "" : model.name
            position: index
            pageCount: root.subPageCount
        }
    }
    settingsCompPathView.onCurrentIndexChanged: {
        if (!movingByPage && visible
                && (settingsCompPathView.moving || settingsCompPathView.dragging
                    || settingsCompPathView.flicking)) {
            subPageChange(settingsCompPathView.currentIndex)
        }
    }

    quickviewList.visible: subPageCount < 5
    quickviewList.enabled: !SessionStore.blockNavigation
    quickviewList.delegate: Component {
        SettingsQuickview {
            settingsPage: root
            model: root.settingsListmodel
            position: index
        }
    }
    quickviewList.preferredHighlightBegin: quickviewList.width / 2 - groupHalfWidth(subPageCount)
    quickviewList.preferredHighlightEnd: quickviewList.width / 2 + groupHalfWidth(subPageCount)

    quickviewPathView.visible: subPageCount >= 5
    quickviewPathView.enabled: !SessionStore.blockNavigation
    // An even count cannot centre the current tile on 6 places.
    quickviewPathView.pathItemCount: subPageCount === 6 ? 5 : 7
    quickviewPathView.highlightMoveDuration: pathviewSpeed
    quickviewPathView.delegate: Component {
        SettingsQuickview {
            settingsPage: root
            model: root.settingsListmodel
            position: index
        }
    }

    onVisibleChanged: {
        if (visible && !privateState.built)
            setModel()
        if (visible && pageNumber === definesData.videoMenu) {
            Playlists.refresh()
        }
    }

    Connections {
        target: trans
        function onLanguageChanged() {
            if (root.built)
                root.setModel()
        }
    }

    QtObject {
        id: privateState

        property bool built: false
        // Position asked for before the sub-pages existed.
        property int pendingPosition: 0
    }

    SettingsListModel {
        id: catalogueList
        pageNumber: root.pageNumber
    }

    Component.onCompleted: {
        // The list must be complete before the views take it: the quick view
        // places its tiles by the number of sub-pages.
        if (!catalogueList.filled)
            catalogueList.fill()
        if (visible)
            setModel()
    }
}
