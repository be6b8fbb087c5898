import QtQuick 2.15

// An arrow of the date and clock editors: a 70 x 70 touch area placed by its
// offset from the editor's centre.
MouseArea {
    id: root

    property bool up: true
    property real offsetX: 0
    property real offsetY: 0

    width: 70
    height: 70
    anchors.centerIn: parent
    anchors.horizontalCenterOffset: offsetX
    anchors.verticalCenterOffset: offsetY

    Image {
        anchors.centerIn: parent
        width: 50
        height: 50
        source: root.up ? "image://artwork/Auswahl_Pfeil_oben.png" : "image://artwork/Auswahl_Pfeil_unten.png"
    }
}
