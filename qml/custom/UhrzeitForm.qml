import QtQuick 2.15
import "../theme"

// Layout of the clock editor: hour and minute on drums with arrows, and the
// reset that sets the time back to unset.
SettingControl {
    id: root

    property alias titleText: title
    property alias hourDrum: hourDrum
    property alias minuteDrum: minuteDrum
    property alias hourUpArea: hourUpArea
    property alias hourDownArea: hourDownArea
    property alias minuteUpArea: minuteUpArea
    property alias minuteDownArea: minuteDownArea
    property alias resetArea: resetArea

    width: 300
    height: 320

    Rectangle {
        x: 10
        y: 10
        width: 280
        height: 300
        radius: 2
        color: Style.background
        border.color: Style.text
        border.width: 1
    }

    Text {
        id: title
        width: 247
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -120
        color: Style.text
        font.pointSize: 20
        minimumPointSize: 8
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }

    UpdownDrum {
        id: hourDrum
        width: 50
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -50
        wheelSource: "image://artwork/Auswahl_Walze_klein.png"
    }

    Text {
        anchors.centerIn: parent
        color: Style.text
        font.pointSize: 20
        text: ":"
    }

    UpdownDrum {
        id: minuteDrum
        width: 50
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 50
        wheelSource: "image://artwork/Auswahl_Walze_klein.png"
    }

    DatumArrow { id: hourUpArea; up: true; offsetX: -50; offsetY: -65 }
    DatumArrow { id: hourDownArea; up: false; offsetX: -50; offsetY: 65 }
    DatumArrow { id: minuteUpArea; up: true; offsetX: 50; offsetY: -65 }
    DatumArrow { id: minuteDownArea; up: false; offsetX: 50; offsetY: 65 }

    Text {
        x: 124
        y: 265
        color: Style.text
        font.pixelSize: 20
        text: qsTr("[ 24h ]") + trans.emptyString
    }

    MouseArea {
        id: resetArea
        x: 219
        y: 264
        width: 72
        height: 45

        Image {
            anchors.centerIn: parent
            height: parent.height
            fillMode: Image.PreserveAspectFit
            source: "image://artwork/Reset_Circle_Arrow.png"
        }
    }
}
