import QtQuick 2.15

// The screensaver's video area. The player itself (QtMultimedia with its
// GStreamer back-end, several megabytes and tens of milliseconds to load) is
// created when the first video is played, not at start-up: many runs never
// show a video. Once created it stays.
Item {
    id: root

    property url source
    // As MediaPlayer's playbackState (0 stopped, 1 playing, 2 paused) and
    // error (0 none); stopped and no error while there is no player yet.
    readonly property int playbackState: player.item ? player.item.playbackState : 0
    readonly property bool playing: playbackState === 1
    readonly property int error: player.item ? player.item.error : 0
    readonly property string errorString: player.item ? player.item.errorString : ""

    // The video ended, failed or was stopped.
    signal stopped()

    function play() {
        player.active = true
        player.item.play()
    }

    function stop() {
        if (player.item)
            player.item.stop()
    }

    Loader {
        id: player

        anchors.fill: parent
        active: false
        source: "ScreensaverPlayer.qml"
        onLoaded: item.source = Qt.binding(function() { return root.source })
    }

    Connections {
        target: player.item

        function onStopped() {
            root.stopped()
        }
    }
}
