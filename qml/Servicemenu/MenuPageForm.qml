import QtQuick 2.15
import "../theme"

// The service-menu frame: background and the 80-pixel header. The page's
// content and its MenuArea are declared as further children by the window.
Item {
    id: root

    property int pageNumber: 0
    property int parentPage: 0
    property int securelevel: 0

    property alias storeButton: storeButton
    property alias backButton: backButton
    property alias exitButton: exitButton
    property alias demoModeText: demoModeText
    property alias savedText: savedText

    width: Style.screenWidth
    height: Style.screenHeight

    // Drawn pixel for pixel at its own size, so filtering would change
    // nothing; without it a software renderer fills the screen several
    // times faster.
    Image {
        anchors.fill: parent
        source: "image://artwork/operation/background.png"
        smooth: false
    }

    Image {
        x: 8
        y: 8
        width: 245
        height: 53
        fillMode: Image.PreserveAspectFit
        source: "image://artwork/logo.png"
    }

    Text {
        id: demoModeText

        objectName: "demoModeText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -250
        y: 28
        color: Style.notice
        font.bold: true
        font.pixelSize: 30
        text: qsTr("DEMOMODE") + trans.emptyString
    }

    Text {
        id: savedText

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -30
        y: 28
        color: Style.notice
        font.bold: true
        font.pixelSize: 30
        text: qsTr("saved") + trans.emptyString
    }

    MenuPageButton {
        id: storeButton

        objectName: "storeButton"
        x: 720
        y: 10
        text: qsTr("store") + trans.emptyString
        iconSource: "image://artwork/storeIcon.png"
    }

    MenuPageButton {
        id: backButton

        objectName: "backButton"
        x: 910
        y: 10
        text: qsTr("back") + trans.emptyString
        iconSource: "image://artwork/backIcon.png"
    }

    MenuPageButton {
        id: exitButton

        objectName: "exitButton"
        x: 1100
        y: 10
        text: qsTr("exit") + trans.emptyString
        iconSource: "image://artwork/homeIcon.png"
    }
}
