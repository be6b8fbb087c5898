import QtQuick 2.15
import "../theme"

// A value on a drum: when the value changes, the old text rolls 10 px away
// (down after an up touch, up after a down touch), the new one rolls in from
// the other side. The roll always completes; a value that arrives during a
// roll is rolled in right after it.
Item {
    id: root

    property string value
    property bool directionUp: true
    property alias wheelSource: wheel.source
    readonly property alias shownText: label.text

    // Offsets of the running roll, fixed when it starts.
    property real rollOut: 10
    property real rollIn: -10

    function roll() {
        if (slide.running)
            return
        rollOut = directionUp ? 10 : -10
        rollIn = -rollOut
        slide.start()
    }

    height: 50
    clip: true
    onValueChanged: roll()

    Image {
        id: wheel
        anchors.fill: parent
    }

    Text {
        id: label
        x: 5
        width: root.width - 10
        height: root.height
        color: Style.valueText
        font.pointSize: 25
        minimumPointSize: 8
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.value
    }

    SequentialAnimation {
        id: slide
        alwaysRunToEnd: true
        onStopped: {
            if (label.text !== root.value)
                root.roll()
        }

        NumberAnimation {
            target: label
            property: "y"
            from: 0
            to: root.rollOut
            duration: 100
            easing.type: Easing.InExpo
        }
        ScriptAction { script: label.text = root.value }
        NumberAnimation {
            target: label
            property: "y"
            from: root.rollIn
            to: 0
            duration: 100
            easing.type: Easing.OutExpo
        }
    }
}
