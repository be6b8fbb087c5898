import QtQuick 2.15
import QtQuick.Window 2.15
import "theme"

// Frame-rate counter: a spinner that turns without end; every change of its
// rotation is one rendered frame.
Rectangle {
    id: root

    property int frameCounter: 0
    property int frameCounterAvg: 0
    property int counter: 0
    property int fps: 0
    property int fpsAvg: 0
    readonly property real dp: Screen.pixelDensity * 25.4 / 160

    width: 150
    height: 50
    color: Style.background

    Image {
        id: spinner

        x: 4 * root.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 36 * root.dp
        height: width
        source: "image://artwork/spinner.png"

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 800
            loops: Animation.Infinite
            running: root.visible
        }

        onRotationChanged: root.frameCounter += 1
    }

    Text {
        anchors.left: spinner.right
        anchors.leftMargin: 8 * root.dp
        anchors.verticalCenter: parent.verticalCenter
        color: Style.fpsText
        font.pixelSize: 18 * root.dp
        text: "Ø " + root.fpsAvg + " | " + root.fps + " fps"
    }

    Timer {
        interval: 2000
        repeat: true
        running: root.visible
        onTriggered: {
            root.frameCounterAvg += root.frameCounter
            root.fps = Math.floor(root.frameCounter / 2)
            root.counter += 1
            root.frameCounter = 0
            if (root.counter === 3) {
                root.fpsAvg = Math.floor(root.frameCounterAvg / (2 * root.counter))
                root.frameCounterAvg = 0
                root.counter = 0
            }
        }
    }
}
