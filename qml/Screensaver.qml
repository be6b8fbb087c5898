import QtQuick 2.15
import "stores"
import "helpers"

// The screensaver page: plays the start playlist in a loop while the bed
// waits, or the end playlist once after a tanning, and hands back to the
// operation page on a touch. Page changes are asked of the controller; only in
// demonstration mode does the page switch itself.
ScreensaverFormular {
    id: root

    property int pageNumber: definesData.screensaverMenu
    property int parentPage: definesData.operationMenu
    property int securelevel: 0

    property int videoCounter: 0
    property bool endOfTanning: false
    property bool afterPlaylistRunning: false
    property bool afterPlaylistPlayedOnce: false
    // The last video stays on screen until the next entry replaces it, so
    // that the change between entries shows no black frame.
    property bool keepVideoFrame: false
    readonly property ListModel beforePlaylist: Playlists.before
    readonly property ListModel afterPlaylist: Playlists.after
    readonly property var currentPlaylist: afterPlaylistRunning ? afterPlaylist : beforePlaylist
    property alias screensaverTimeout: screensaverTimeout

    function fullTimeout() {
        return definesData.screensaver_video_timeout * 1000
    }

    // Starts the full waiting time anew: every touch or busy page calls this.
    function restartTimeout() {
        screensaverTimeout.interval = fullTimeout()
        screensaverTimeout.restart()
    }

    function leaveScreensaver() {
        restartTimeout()
        if (LinkStore.demoMode)
            SessionStore.switchView(definesData.operationMenu)
        else
            SessionStore.requestPage(definesData.operationMenu, definesData.operationIndex)
    }

    function nextMedia() {
        videoCounter += 1
        if (afterPlaylistRunning) {
            if (videoCounter >= afterPlaylist.count) {
                videoCounter = 0
                afterPlaylistRunning = false
                afterPlaylistPlayedOnce = true
            }
        } else if (videoCounter >= beforePlaylist.count) {
            videoCounter = 0
        }

        var stay = (beforePlaylist.onSetting && !endOfTanning)
                || (afterPlaylist.onSetting && afterPlaylistRunning)
        if (!stay)
            leaveScreensaver()
        if (visible)
            nextVideoTimer.start()
    }

    function startEntry() {
        playlistErrorText.visible = false
        if (!visible)
            return

        var list = currentPlaylist
        if (videoCounter < list.count) {
            var name = list.get(videoCounter).filename
            if (name.indexOf(".mp4") !== -1) {
                keepVideoFrame = true
                video.source = MediaFiles.videoUrl(definesData.sdcard_media_path, name)
                video.play()
            } else if (name.indexOf(".jpg") !== -1 || name.indexOf(".png") !== -1
                       || name.indexOf(".jpeg") !== -1) {
                picture.source = MediaFiles.pictureUrl(name)
                picture.visible = true
                keepVideoFrame = false
                imageTimer.interval = list.picTime * 1000
                imageTimer.start()
            }
        } else if (list.count === 0) {
            keepVideoFrame = false
            playlistErrorText.text = afterPlaylistRunning ? "Playlist end is empty."
                                                          : "Playlist start is empty."
            playlistErrorText.visible = true
        }
    }

    visible: false
    video.visible: video.playing || keepVideoFrame
    videoErrorText.visible: video.error !== 0
    videoErrorText.text: video.errorString
    touchArea.onClicked: leaveScreensaver()

    onVisibleChanged: {
        playlistErrorText.visible = false
        picture.visible = false
        if (!visible) {
            nextVideoTimer.stop()
            imageTimer.stop()
            keepVideoFrame = false
            video.stop()
            // The video's and pictures' buffers are free now.
            heapRelease.releaseSoon()
        } else {
            videoCounter = 0
            afterPlaylistRunning = endOfTanning && afterPlaylist.onSetting
            nextVideoTimer.start()
        }
    }

    Connections {
        target: video

        // Hiding the page stops the video too; only a video that ended or
        // failed on screen moves the playlist on.
        function onStopped() {
            if (root.visible)
                root.nextMedia()
        }
    }

    Connections {
        target: LinkStore

        function onTanningEndSignal(tanningEnd) {
            root.endOfTanning = tanningEnd
            if (!tanningEnd)
                root.afterPlaylistPlayedOnce = false
        }
    }

    // Started and stopped with the operation page; other pages restart it to
    // keep the screensaver away. Once it has fired it repeats every second,
    // so that the request is sent again until the controller switches pages.
    Timer {
        id: screensaverTimeout
        objectName: "screensaverTimeout"

        interval: root.fullTimeout()
        repeat: false
        onTriggered: {
            if (definesData.screensaverEnable === 0)
                return

            if (LinkStore.demoMode) {
                if (!root.visible)
                    SessionStore.switchView(root.pageNumber)
            } else if (root.endOfTanning) {
                if (root.afterPlaylist.onSetting && !root.afterPlaylistPlayedOnce)
                    SessionStore.requestPageChange(root, 0)
            } else if (root.beforePlaylist.onSetting) {
                SessionStore.requestPageChange(root, 0)
            }
            interval = 1000
            restart()
        }
    }

    Timer {
        id: nextVideoTimer

        interval: 100
        onTriggered: root.startEntry()
    }

    Timer {
        id: imageTimer
        objectName: "screensaverImageTimer"

        interval: 5000
        onTriggered: {
            picture.visible = false
            root.nextMedia()
        }
    }
}
