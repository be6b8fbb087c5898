import QtQuick 2.15
import "../stores"

// Lies over a whole service-menu page and notices every press, to keep the
// service menu open, without taking the press from the controls beneath.
Item {
    id: root

    anchors.fill: parent

    MouseArea {
        id: menuTimeoutResetAndPropagateEvent

        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: {
            SessionStore.keepServiceMenuOpen()
            mouse.accepted = false
        }
    }
}
