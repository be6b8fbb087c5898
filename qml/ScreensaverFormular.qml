import QtQuick 2.15
import "theme"

// Layout of the screensaver: a black page with the picture, the video and the
// two error texts; every touch lands on touchArea.
Item {
    id: root

    property alias touchArea: touchArea
    property alias picture: picture
    property alias video: video
    property alias videoErrorText: videoErrorText
    property alias playlistErrorText: playlistErrorText

    width: Style.screenWidth
    height: Style.screenHeight

    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    ScreensaverVideo {
        id: video
        objectName: "screensaverVideo"

        anchors.fill: parent
        visible: false
    }

    // Shown at its own size, centred.
    Image {
        id: picture
        objectName: "screensaverPicture"

        anchors.centerIn: parent
        visible: false
        asynchronous: false
        cache: false
    }

    Text {
        id: videoErrorText
        objectName: "screensaverVideoError"

        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Style.alarm
        font.pixelSize: 20
        visible: false
    }

    Text {
        id: playlistErrorText
        objectName: "screensaverPlaylistError"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 25
        color: Style.alarm
        font.pixelSize: 20
        visible: false
    }

    MouseArea {
        id: touchArea

        anchors.fill: parent
    }
}
