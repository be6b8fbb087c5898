import QtQuick 2.15
import "../theme"

// Layout of a value with up and down arrows.
SettingControl {
    id: root

    property alias titleText: title
    property alias upArea: upArea
    property alias downArea: downArea
    property alias drum: drum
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
        width: 233
        height: 25
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -120
        color: Style.text
        font.pointSize: 20
        minimumPointSize: 8
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: upArea
        width: 70
        height: 70
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -65

        Image {
            anchors.centerIn: parent
            width: 50
            height: 50
            source: "image://artwork/Auswahl_Pfeil_oben.png"
        }
    }

    UpdownDrum {
        id: drum
        anchors.centerIn: parent
    }

    MouseArea {
        id: downArea
        width: 70
        height: 70
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 65

        Image {
            anchors.centerIn: parent
            width: 50
            height: 50
            source: "image://artwork/Auswahl_Pfeil_unten.png"
        }
    }

    Text {
        id: unitText
        width: root.width
        y: 265 - height / 2
        color: Style.text
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }
}
