pragma Singleton
import QtQuick 2.15

// The screensaver's two playlists ("playlist start", "playlist end"), each
// with its file on the SD card: the video page and the library edit them,
// the screensaver plays them.
QtObject {
    id: root

    readonly property PlaylistStore before: PlaylistStore {
        objectName: "beforePlaylistModel"
        fileName: "beforePlaylist.txt"
        label: "start"
    }
    readonly property PlaylistStore after: PlaylistStore {
        objectName: "afterPlaylistModel"
        fileName: "afterPlaylist.txt"
        label: "end"
    }

    // "end" names the end playlist; anything else the start playlist.
    function named(playlist) {
        return playlist === "end" ? after : before
    }

    function load() {
        before.load()
        after.load()
    }

    function save() {
        before.save()
        after.save()
    }

    // Drops entries whose media files have left the card.
    function refresh() {
        before.refresh()
        after.refresh()
    }
}
