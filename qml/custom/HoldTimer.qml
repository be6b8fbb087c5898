import QtQuick 2.15

// Press-and-hold guard for buttons that must not act on a mere touch: starts
// when the area is pressed, is dropped when the finger lifts, and emits
// held() only if the area is still pressed after the hold time.
Timer {
    id: root

    property MouseArea area
    // Off: a press does not start the hold (the owner acts on the press itself).
    property bool active: true
    // A setting control's hold also ends when the finger slides off it; the
    // operation screen's logo and service-mode area and the PIN page's
    // service icon end theirs only on release.
    property bool endsOnSlideOff: true

    // What a 2-second hold button says under itself, in one wording for every
    // control (the settings catalogue's text).
    readonly property string hint: qsTranslate("SettingsCatalogue", "Hold for 2 sec to activate")
                                   + trans.emptyString

    signal held()

    objectName: "holdTimer"
    interval: 2000
    onTriggered: {
        if (area && area.pressed)
            held()
    }

    property Connections areaWatcher: Connections {
        target: root.area
        function onPressed() {
            if (root.active)
                root.restart()
        }
        function onReleased() { root.stop() }
        function onCanceled() { root.stop() }
        function onExited() {
            if (root.endsOnSlideOff)
                root.stop()
        }
    }
}
