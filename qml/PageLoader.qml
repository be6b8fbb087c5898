import QtQuick 2.15
import "stores"

// A page the first frame does not show. The window makes it soon after that
// frame, in the background (prepare), or at once when it is asked for
// before (page). It enters itself in the session store's page directory, and
// its page is on screen while the store says so.
Loader {
    id: root

    property int pageNumber: -1
    readonly property bool lazyPage: true

    // The page, made now if it is not there yet; a background load under
    // way completes at once.
    function page() {
        asynchronous = false
        active = true
        return item
    }

    function prepare() {
        if (active)
            return
        asynchronous = true
        active = true
    }

    active: false

    onLoaded: item.visible = Qt.binding(function () { return SessionStore.shows(root.pageNumber) })
    Component.onCompleted: SessionStore.enterPage(root)
}
