import QtQuick 2.15
import "../stores"
import "../theme"

// Fills the screen with plain colours, one per click, to find dead pixels
// and colour faults. A double click returns to the service page.
Rectangle {
    id: root

    readonly property int pageNumber: SessionStore.screenTestPage
    readonly property int parentPage: definesData.operationMenu
    property int securelevel: 0
    property int state: 0

    // Background and text colour for each state.
    readonly property var colours: [["#ffffff", "#000000"], ["#000000", "#ffffff"],
                                    ["#ff0000", "#000000"], ["#00ff00", "#000000"],
                                    ["#0000ff", "#ffffff"]]
    readonly property var current: state >= 0 && state < colours.length ? colours[state] : colours[0]

    width: Style.screenWidth
    height: Style.screenHeight
    visible: false
    color: current[0]

    onVisibleChanged: {
        if (visible)
            state = 0
    }

    Text {
        anchors.centerIn: parent
        color: root.current[1]
        font.pixelSize: 25
        text: qsTr("click to continue, doubleclick to close") + trans.emptyString
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.state = (root.state + 1) % root.colours.length
        onDoubleClicked: SessionStore.requestPage(definesData.serviceMenu, 0)
    }
}
