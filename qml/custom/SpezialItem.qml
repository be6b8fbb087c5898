import QtQuick 2.15
import "../stores"

// A special action of the service page: reboot, touch test, screen test, or
// the board temperature as a read-out.
SpezialItemForm {
    id: root

    property string aufgabe
    property bool showButton: false
    property bool showText: false
    property bool holdForPress: false
    readonly property string valueText: valueLabel.text

    readonly property int touchTestPage: SessionStore.touchTestPage
    readonly property int screenTestPage: SessionStore.screenTestPage

    function run(held) {
        switch (aufgabe) {
        case "touchtest":
            SessionStore.openDiagnostics(touchTestPage, held)
            break
        case "screentest":
            SessionStore.openDiagnostics(screenTestPage, held)
            break
        case "reboot":
            LinkStore.send(definesData.service_restart_button)
            // Give the frame time to leave before the board goes down.
            if (held)
                SessionStore.delay(1000)
            sysCommand.rebootSystem()
            break
        }
    }

    titleText.text: titel
    infoText.text: holdForPress ? hold.hint : ""
    button.visible: showButton
    buttonImage.source: button.pressed ? "image://artwork/Start_Button_an.png"
                                       : "image://artwork/Start_Button_aus.png"
    valueLabel.visible: showText
    button.onPressed: {
        if (!holdForPress)
            run(false)
    }

    HoldTimer {
        id: hold

        area: root.button
        active: root.holdForPress
        onHeld: root.run(true)
    }

    Timer {
        id: readoutTimer
        interval: 500
        repeat: true
        running: root.visible
        onTriggered: {
            if (root.aufgabe === "temperature")
                root.valueLabel.text = sysCommand.getTemperature() + " °C"
        }
    }
}
