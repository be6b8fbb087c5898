import QtQuick 2.15

// Draws the finger's path, to find dead or offset areas of the touch screen.
// A double click returns to the service page.
Rectangle {
    id: root

    property int pageNumber: 199
    property int parentPage: 0
    property int securelevel: 1
    property real lastX: 0
    property real lastY: 0
    // Points reached since the last paint; drawn as one connected line.
    property var pending: []
    // Number of line segments drawn since the page was shown.
    property int segments: 0

    width: appID.width
    height: appID.height
    visible: false
    color: "#ffffff"

    onVisibleChanged: {
        if (visible) {
            pending = []
            segments = 0
            canvas.getContext("2d").reset()
            canvas.requestPaint()
        }
    }

    Canvas {
        id: canvas

        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            if (root.pending.length === 0)
                return
            ctx.lineWidth = 1.5
            ctx.beginPath()
            ctx.moveTo(root.lastX, root.lastY)
            for (let i = 0; i < root.pending.length; ++i) {
                ctx.lineTo(root.pending[i].x, root.pending[i].y)
                root.lastX = root.pending[i].x
                root.lastY = root.pending[i].y
            }
            ctx.stroke()
            root.segments += root.pending.length
            root.pending = []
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
            root.pending = []
            root.lastX = mouse.x
            root.lastY = mouse.y
        }
        onPositionChanged: {
            root.pending.push(Qt.point(mouse.x, mouse.y))
            canvas.requestPaint()
        }
        onDoubleClicked: appID.requestPageChange(serviceMenu, 0)
    }
}
