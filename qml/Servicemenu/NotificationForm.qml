import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

// Modal message box over whatever page is shown.
Item {
    id: root

    property alias titleText: titleText
    property alias bodyText: bodyText
    property alias okButton: okButton

    width: Style.screenWidth
    height: Style.screenHeight

    Rectangle {
        anchors.fill: parent
        color: Style.overlayVeil

        // Takes every touch, so nothing beneath can be operated.
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: box

        anchors.centerIn: parent
        width: 800
        height: 400
        radius: 10
        color: Style.background

        Text {
            id: titleText

            objectName: "notificationTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 8
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.text
            font.bold: true
            font.pointSize: 20
        }

        Text {
            id: bodyText

            objectName: "notificationText"
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: Style.text
            font.pixelSize: 20
        }

        Button {
            id: okButton

            objectName: "notificationOk"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            font.pointSize: 12
        }
    }
}
