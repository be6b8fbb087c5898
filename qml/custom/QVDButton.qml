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

    // Every value message counts, a repeated "1" too: it blocks navigation
    // again after a page change has freed it.
    function showButtonValue(value) {
        if (value === "1") {
            buttonOn = true
            if (blockNavigationWhileActive) {
                SessionStore.setNavigationBlocked(true)
                SessionStore.keepServiceMenuOpen()
            }
        } else {
            buttonOn = false
            SessionStore.setNavigationBlocked(false)
        }
    }

    watching: ({ showButtonValue: buttonValueVariableID })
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
