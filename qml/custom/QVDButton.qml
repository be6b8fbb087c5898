import QtQuick 2.15

// An action button: starts a test, an initialisation or a counter reset on
// the controller, usually after a 2-second hold, and shows while it runs.
QVDButtonForm {
    id: root

    property int buttonPressedVariableID: 0
    property int buttonValueVariableID: 0
    property string titel
    property string inactiveImagePath
    property string activeImagePath
    property string blinkImagePath
    property bool holdForPress: false
    property string notification
    property string info
    property bool buttonOn: false
    property bool blink: false
    property int blinkTime: 0
    property int securelevel: 99
    property bool onlyPersonalPin: false
    property bool blockNavigationWhileActive: false
    readonly property bool showImages: buttonPressedVariableID !== 0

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
        var demo = definesData.demoMode !== 0
        if (demo)
            appID.settingsValueChanged = true
        if (holdForPress)
            return
        if (demo)
            buttonOn = !buttonOn
        else
            CAN_interface.menuInteraction(buttonPressedVariableID)
    }

    HoldTimer {
        area: root.button
        active: root.holdForPress
        onHeld: {
            if (definesData.demoMode !== 0) {
                root.buttonOn = !root.buttonOn
                appID.blockNavigation = root.buttonOn
            } else {
                CAN_interface.menuInteraction(root.buttonPressedVariableID)
            }
        }
    }

    Timer {
        interval: Math.max(1, root.blinkTime)
        repeat: true
        running: root.blinkTime !== 0
        onTriggered: root.blink = !root.blink
    }

    Connections {
        target: CAN_interface
        function onCanVariableValueMessage(variableID, variableValue) {
            if (variableID !== root.buttonValueVariableID)
                return
            if (variableValue === "1") {
                root.buttonOn = true
                if (root.blockNavigationWhileActive) {
                    appID.blockNavigation = true
                    appID.keepServiceMenuOpen()
                }
            } else {
                root.buttonOn = false
                appID.blockNavigation = false
            }
        }
    }
}
