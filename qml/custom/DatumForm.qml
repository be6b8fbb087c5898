import QtQuick 2.15
import "../theme"

// Layout of the date editor: day, month and year on drums, each with an up
// arrow above and a down arrow below.
SettingControl {
    id: root

    property alias titleText: title
    property alias dayDrum: dayDrum
    property alias monthDrum: monthDrum
    property alias yearDrum: yearDrum
    property alias dayUpArea: dayUpArea
    property alias dayDownArea: dayDownArea
    property alias monthUpArea: monthUpArea
    property alias monthDownArea: monthDownArea
    property alias yearUpArea: yearUpArea
    property alias yearDownArea: yearDownArea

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
        width: 245
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -120
        color: Style.text
        font.pointSize: 22
        minimumPointSize: 8
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }

    UpdownDrum {
        id: dayDrum
        width: 50
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -80
        wheelSource: "image://artwork/Auswahl_Walze_klein.png"
    }

    UpdownDrum {
        id: monthDrum
        width: 50
        anchors.centerIn: parent
        wheelSource: "image://artwork/Auswahl_Walze_klein.png"
    }

    UpdownDrum {
        id: yearDrum
        width: 50
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 80
        wheelSource: "image://artwork/Auswahl_Walze_klein.png"
    }

    Repeater {
        model: [-40, 40]

        Text {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: modelData
            color: Style.text
            font.pixelSize: 20
            font.bold: true
            text: "."
        }
    }

    DatumArrow { id: dayUpArea; up: true; offsetX: -80; offsetY: -70 }
    DatumArrow { id: dayDownArea; up: false; offsetX: -80; offsetY: 70 }
    DatumArrow { id: monthUpArea; up: true; offsetX: 0; offsetY: -70 }
    DatumArrow { id: monthDownArea; up: false; offsetX: 0; offsetY: 70 }
    DatumArrow { id: yearUpArea; up: true; offsetX: 80; offsetY: -70 }
    DatumArrow { id: yearDownArea; up: false; offsetX: 80; offsetY: 70 }

    Text {
        x: 96
        y: 265
        color: Style.text
        font.pixelSize: 20
        font.family: "Roboto"
        text: qsTr("[ dd.mm.yy ]") + trans.emptyString
    }
}
