import QtQuick 2.15
import "../theme"

// The full-screen question whether pending setting changes are kept.
Rectangle {
    id: root

    property alias question: question
    property alias saveButton: saveButton
    property alias discardButton: discardButton
    property alias countdownText: countdownText
    property alias resultText: resultText

    width: Style.screenWidth
    height: Style.screenHeight
    color: Style.background

    Image {
        x: 8
        y: 8
        width: 245
        height: 53
        fillMode: Image.PreserveAspectFit
        source: "image://artwork/logo.png"
    }

    Text {
        id: resultText

        objectName: "saveResultText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -130
        color: Style.resultRed
        font.pixelSize: 40
        visible: false
    }

    Text {
        id: question

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -30
        color: Style.text
        font.pixelSize: 50
    }

    SaveChangesButton {
        id: saveButton

        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -120
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 100
    }

    SaveChangesButton {
        id: discardButton

        objectName: "discardButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 120
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 100
    }

    Text {
        id: countdownText

        objectName: "saveCountdownText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 170
        color: Style.text
        font.pixelSize: 25
        font.family: "Roboto"
    }
}
