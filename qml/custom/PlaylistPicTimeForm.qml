import QtQuick 2.15
import "../theme"

// Layout of the picture-time control: title, up arrow, the seconds, the
// unit and the down arrow in a framed 300 x 320 box.
SettingControl {
    id: root

    property alias titleText: title
    property alias upArea: upArea
    property alias downArea: downArea
    property alias valueText: valueText
    property alias valueBox: valueBox
    property alias unitText: unitText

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
        x: 30
        y: 18
        width: 240
        height: 62
        color: Style.text
        font.pointSize: 18
        minimumPointSize: 8
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: upArea
        objectName: "picTimeUp"
        x: 115
        y: 76
        width: 70
        height: 60

        Image {
            anchors.centerIn: parent
            width: 50
            height: 50
            source: "image://artwork/Auswahl_Pfeil_oben.png"
        }
    }

    Rectangle {
        id: valueBox
        x: 75
        y: 140
        width: 150
        height: 60
        radius: 5
        color: Style.text
        clip: true

        Text {
            id: valueText
            objectName: "picTimeValue"
            width: parent.width
            height: parent.height
            color: Style.valueText
            font.pixelSize: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Text {
        id: unitText
        x: 75
        y: 202
        width: 150
        height: 24
        color: Style.text
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
        text: "[s]"
    }

    MouseArea {
        id: downArea
        objectName: "picTimeDown"
        x: 115
        y: 232
        width: 70
        height: 60

        Image {
            anchors.centerIn: parent
            width: 50
            height: 50
            source: "image://artwork/Auswahl_Pfeil_unten.png"
        }
    }
}
