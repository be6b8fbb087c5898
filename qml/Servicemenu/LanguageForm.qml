import QtQuick 2.15
import "../theme"

// The language page: two flags, the active one full size.
Item {
    id: root

    property alias heading: heading
    property alias germanFlag: germanFlag
    property alias britishFlag: britishFlag
    property alias germanArea: germanArea
    property alias britishArea: britishArea

    width: Style.screenWidth
    height: 720

    Text {
        id: heading

        width: parent.width
        y: 70
        horizontalAlignment: Text.AlignHCenter
        color: Style.text
        font.pixelSize: 50
    }

    MouseArea {
        id: germanArea

        objectName: "germanFlag"
        x: 257
        y: 298
        width: 125
        height: 125

        Image {
            id: germanFlag

            objectName: "germanFlagImage"

            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: "image://artwork/languageIconDE.png"
        }
    }

    MouseArea {
        id: britishArea

        objectName: "britishFlag"
        x: 897
        y: 298
        width: 125
        height: 125

        Image {
            id: britishFlag

            objectName: "britishFlagImage"

            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: "image://artwork/languageIconGB.png"
        }
    }
}
