import QtQuick 2.15
import "custom"
import "stores"

// The operation screen: the configured components as cards on a carousel, a
// quick-start row with all six, the way into the service menu and the
// controller's service-mode notice. What it shows and sends lives in
// OperationStore; this document ties the layout to it and to the window.
OperationForm {
    id: root

    // Tap on the logo: the service menu if quick entrance is allowed; held: always.
    property bool logoHeld: false

    // The quick-start tile of the card in the middle of the carousel.
    function followCarousel() {
        const index = carousel.currentIndex
        if (index >= 0 && index < store.cards.count)
            quickStartRow.currentIndex = store.componentIndexOf(store.cards.get(index).name)
    }

    carousel.model: store.cards
    quickStartRow.model: store.components
    exitButton.visible: definesData.exitButton !== 0
    serviceModeText.text: store.serviceModeState
    serviceModeText.visible: store.serviceModeState !== ""
    serviceModeArea.visible: store.serviceModeState !== ""
    versionText.text: sysCommand.getSWversion()

    onCardSelected: carousel.currentIndex = index
    onCardToggled: store.toggle(index)
    onCardProgram: store.runProgram(index, button)
    onQuickStartTouched: {
        const record = store.components.get(index)
        if (record.qsState !== 0)
            quickStartRow.currentIndex = index
        const cardIndex = store.cardIndexOf(record.name)
        if (cardIndex >= 0)
            carousel.currentIndex = cardIndex
    }

    Component.onCompleted: {
        store.rebuildCards()
        if (visible)
            SessionStore.keepScreensaverAway()
    }

    onVisibleChanged: {
        if (visible)
            SessionStore.keepScreensaverAway()
        else
            SessionStore.holdScreensaver()
    }

    OperationStore {
        id: store
    }

    Connections {
        target: store

        // A new configuration starts on its first card.
        function onCardsRebuilt() {
            if (store.cards.count === 0)
                return
            root.carousel.currentIndex = 0
            root.followCarousel()
        }
    }

    Connections {
        target: root.carousel

        function onCurrentIndexChanged() {
            root.followCarousel()
        }
    }

    Connections {
        target: root.leftArrow

        function onClicked() {
            root.carousel.decrementCurrentIndex()
        }
    }

    Connections {
        target: root.rightArrow

        function onClicked() {
            root.carousel.incrementCurrentIndex()
        }
    }

    Connections {
        target: root.exitArea

        function onClicked() {
            Qt.quit()
        }
    }

    HoldTimer {
        objectName: "logoHold"
        area: root.logoArea
        endsOnSlideOff: false
        onHeld: {
            root.logoHeld = true
            SessionStore.requestPage(definesData.pinMenu, 0)
        }
    }

    Connections {
        target: root.logoArea

        function onPressed() {
            root.logoHeld = false
        }

        function onClicked() {
            if (!root.logoHeld && definesData.quickMenuEntrance !== 0)
                SessionStore.requestPage(definesData.pinMenu, 0)
        }
    }

    // Held: asks the controller to end service mode.
    HoldTimer {
        objectName: "serviceModeHold"
        area: root.serviceModeArea
        endsOnSlideOff: false
        onHeld: store.endServiceMode()
    }

    // The version shows for the first seconds only.
    Timer {
        interval: 5000
        running: true
        onTriggered: root.versionText.visible = false
    }

    // Every press keeps the screensaver away, and goes on to what lies below.
    Connections {
        target: root.pressWatcher

        function onPressed(mouse) {
            SessionStore.keepScreensaverAway()
            mouse.accepted = false
        }
    }

    Connections {
        target: LinkStore

        function onErrorSignal(errorTitle, errorText) {
            SessionStore.notify(errorTitle, errorText)
        }
    }
}
