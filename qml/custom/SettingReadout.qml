import QtQuick 2.15
import "../stores"

// An item of a settings sub-page that shows the controller's values: its
// title and the values it shows. SettingControl adds the level and the lock
// of a control a touch changes; a read-out such as the table has neither.
Item {
    id: root

    property string titel
    // Property or function name -> the variable identifier it shows, or a
    // list of them: ({ shownValue: valueCANID }). A property is assigned the
    // value, a function is called with the value and the identifier. Read
    // once, when the item is complete; a value the controller sent earlier
    // arrives then at once.
    property var watching: ({})
    // The same for a function that acts beyond the item (the navigation
    // block): it follows only the values the controller sends once the item
    // exists. An item made or rebuilt later shows the latest value, but what
    // it acts on may have moved on since (a page change lifts the block).
    property var reacting: ({})

    Component.onCompleted: {
        for (const name in watching) {
            for (const variableId of [].concat(watching[name]))
                LinkStore.watch(variableId, root, name)
        }
        for (const name in reacting) {
            for (const variableId of [].concat(reacting[name]))
                LinkStore.watchLive(variableId, root, name)
        }
    }
    // Sub-pages are created anew on a language change: the item that goes
    // must not be handed values any more.
    Component.onDestruction: LinkStore.forget(root)
}
