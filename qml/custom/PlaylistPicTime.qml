import QtQuick 2.15
import "../helpers"
import "../stores"

// How long each picture of a playlist is shown, 1 to 99 seconds. The value
// is the playlist model's picTime; a change slides the number out and back
// in, downwards when it went up and upwards when it went down.
PlaylistPicTimeForm {
    id: root

    // Which playlist: "start" or "end"; the window holds both.
    property string playlist: "start"
    readonly property ListModel listModel: Playlists.named(playlist)
    readonly property int picTime: listModel ? listModel.picTime : PlaylistFile.initialPicTime
    property int slideDirection: 1
    property int lastPicTime: picTime

    securelevel: 1
    titleText.text: titel
    valueText.text: picTime

    upArea.onClicked: {
        if (listModel && listModel.picTime < PlaylistFile.maxPicTime)
            listModel.picTime += 1
    }
    downArea.onClicked: {
        if (listModel && listModel.picTime > PlaylistFile.minPicTime)
            listModel.picTime -= 1
    }

    onPicTimeChanged: {
        slideDirection = picTime > lastPicTime ? 1 : -1
        lastPicTime = picTime
        slide.restart()
    }

    SequentialAnimation {
        id: slide

        NumberAnimation {
            target: root.valueText; property: "y"
            from: 0; to: 10 * root.slideDirection; duration: 100
        }
        NumberAnimation {
            target: root.valueText; property: "y"
            to: 0; duration: 100
        }
    }
}
