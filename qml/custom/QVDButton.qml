import QtQuick 2.15
import "../stores"

// An action button: starts a test, an initialisation or a counter reset on
// the controller, usually after a 2-second hold, and shows while it runs.
QVDButtonForm {
    id: root

    property int buttonPressedVariableID: 0
    property int buttonValueVariableID: 0
    property string inactiveImagePath
    property string activeImagePath
    property string blinkImagePath
    property bool holdForPress: false
    property string notification
    property string info
    property bool buttonOn: false
    property bool blink: false
    property int blinkTime: 0
    property bool blockNavigationWhileActive: false
    readonly property bool showImages: buttonPressedVariableID !== 0

    // Runs while the latest value is "1", also for a button made anew (a
    // language change rebuilds it).
    function showButtonValue(value) {
        buttonOn = value === "1"
    }

    // Every value message the controller sends counts, a repeated "1" too:
    // it blocks navigation again after a page change has freed it. A value
    // the button did not see arrive does not: the page it blocked may have
    // been left since.
    function followRun(value) {
        if (value === "1") {
            if (blockNavigationWhileActive) {
                SessionStore.setNavigationBlocked(true)
                SessionStore.keepServiceMenuOpen()
            }
        } else {
            SessionStore.setNavigationBlocked(false)
        }
    }

    watching: ({ showButtonValue: buttonValueVariableID })
    reacting: ({ followRun: buttonValueVariableID })
    titleText.text: titel
    inactiveImage.source: inactiveImagePath
    inactiveImage.visible: showImages && !buttonOn && !button.pressed
    activeImage.source: activeImagePath
    activeImage.visible: showImages && (button.pressed || (buttonOn && !blink))
    blinkImage.source: blinkImagePath
    blinkImage.visible: showImages && !button.pressed && buttonOn && blink
    infoText.text: info
    infoText.visible: info !== "" && !notificationText.visible
    notificationText.text: notification
    notificationText.visible: buttonOn

    button.onPressed: {
        if (holdForPress) {
            // In demonstration mode the press alone already counts as a change.
            if (LinkStore.demoMode)
                LinkStore.simulated()
            return
        }
        if (!LinkStore.touch(buttonPressedVariableID))
            buttonOn = !buttonOn
    }

    HoldTimer {
        area: root.button
        active: root.holdForPress
        onHeld: {
            if (!LinkStore.touch(root.buttonPressedVariableID)) {
                root.buttonOn = !root.buttonOn
                SessionStore.setNavigationBlocked(root.buttonOn)
            }
        }
    }

    Timer {
        interval: Math.max(1, root.blinkTime)
        repeat: true
        running: root.blinkTime !== 0
        onTriggered: root.blink = !root.blink
    }
}
