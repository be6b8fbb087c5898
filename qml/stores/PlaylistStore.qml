import QtQuick 2.15
import FileIO 1.0
import "../helpers"

// One screensaver playlist and its file on the SD card. Playlists holds the
// two ("playlist start", "playlist end"), the one way every page reaches
// them. Each is loaded on its own, so that a damaged file costs only its own
// playlist.
ListModel {
    id: root

    // The file in the SD card's media folder, and the playlist's name in the log.
    property string fileName
    property string label
    property bool onSetting: PlaylistFile.initialOnSetting
    property int picTime: PlaylistFile.initialPicTime
    // Also checks whether the entries' media files are still on the card.
    property FileIO file: FileIO {
        source: definesData.sdcard_media_path + root.fileName
        onError: console.log(msg)
    }

    function removeEntry(filename) { PlaylistFile.removeEntry(root, filename) }
    function save() { return PlaylistFile.save(root, file) }
    function load() { return PlaylistFile.load(root, file, label) }
    function refresh() { PlaylistFile.refresh(root, file, definesData.sdcard_media_path) }
}
