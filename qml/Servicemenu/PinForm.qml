import QtQuick 2.15
import "../theme"

// The service-code page under the header: keypad and entry at the left,
// the three quick switches at the right.
Item {
    id: root

    property alias keypad: keypad
    property alias entryField: entryField
    property alias heading: heading
    property alias serviceIconArea: serviceIconArea
    property alias flashCyclesTitle: flashCyclesTitle
    property alias flashCyclesText: flashCyclesText
    property alias aquaSwitch: aquaSwitch
    property alias audioSwitch: audioSwitch
    property alias decoLightSwitch: decoLightSwitch

    width: Style.screenWidth
    height: 720

    MouseArea {
        id: serviceIconArea

        objectName: "pinServiceIcon"
        x: 288
        y: 126
        width: 125
        height: 125

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: "image://artwork/serviceIcon.png"
        }
    }

    Text {
        id: flashCyclesTitle

        x: 450
        y: 126
        color: Style.alarm
        font.pixelSize: 16
    }

    Text {
        id: flashCyclesText

        objectName: "flashCyclesText"
        x: 450
        y: 151
        color: Style.alarm
        font.pixelSize: 16
    }

    Text {
        id: heading

        x: 100
        width: 500
        anchors.bottom: entryField.top
        anchors.bottomMargin: 10
        horizontalAlignment: Text.AlignHCenter
        color: Style.accent
        font.bold: true
        font.pixelSize: 25
    }

    PinField {
        id: entryField

        objectName: "pinEntry"
        x: 100
        y: 326
    }

    PinKeys {
        id: keypad

        objectName: "pinKeypad"
        x: 100
        y: 401
        width: 500
        height: 290
    }

    PinSwitch {
        id: aquaSwitch

        objectName: "pinAquaSwitch"
        x: 770
        y: 54
        icon: "image://artwork/aquaIcon.png"
    }

    PinSwitch {
        id: audioSwitch

        objectName: "pinAudioSwitch"
        x: 770
        y: 273
        icon: "image://artwork/audioIcon.png"
    }

    PinSwitch {
        id: decoLightSwitch

        objectName: "pinDecoLightSwitch"
        x: 770
        y: 490
        icon: "image://artwork/decoLightIcon.png"
    }
}
