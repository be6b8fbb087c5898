import QtQuick 2.15
import "../stores"
import "../theme"

// Draws the finger's path, to find dead or offset areas of the touch screen.
// A double click returns to the service page.
Rectangle {
    id: root

    readonly property int pageNumber: SessionStore.touchTestPage
    readonly property int parentPage: definesData.operationMenu
    property int securelevel: 1
    property real lastX: 0
    property real lastY: 0
    // Line segments moved along since the last paint.
    property var pending: []
    // Number of line segments drawn since the page was shown.
    property int segments: 0

    width: Style.screenWidth
    height: Style.screenHeight
    visible: false
    color: "#ffffff"

    onVisibleChanged: {
        if (visible) {
            pending = []
            segments = 0
        }
    }

    // The drawing surface is a full-screen picture in memory: it exists only
    // while the page is shown, and each showing starts on a blank one.
    Loader {
        id: canvasLoader

        anchors.fill: parent
        active: root.visible
        sourceComponent: Canvas {
            onPaint: {
                const ctx = getContext("2d")
                ctx.lineWidth = 1.5
                ctx.beginPath()
                for (let i = 0; i < root.pending.length; ++i) {
                    const segment = root.pending[i]
                    ctx.moveTo(segment.x1, segment.y1)
                    ctx.lineTo(segment.x2, segment.y2)
                }
                ctx.stroke()
                root.segments += root.pending.length
                root.pending = []
            }
        }
    }

    Text {
        anchors.centerIn: parent
        font.pixelSize: 25
        text: qsTr("press and hold to draw, doubleclick to close") + trans.emptyString
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            root.lastX = mouse.x
            root.lastY = mouse.y
        }
        onPositionChanged: {
            root.pending.push({x1: root.lastX, y1: root.lastY, x2: mouse.x, y2: mouse.y})
            root.lastX = mouse.x
            root.lastY = mouse.y
            if (canvasLoader.item)
                canvasLoader.item.requestPaint()
        }
        onDoubleClicked: SessionStore.requestPage(definesData.serviceMenu, 0)
    }
}
