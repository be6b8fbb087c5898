import QtQuick 2.15
import "../helpers"
import "../stores"

// The order of a screensaver playlist. The maker's files head the list and
// stay where they are; the user's entries move among themselves, never
// above them.
PlaylistForm {
    id: root

    property string titel
    // Which playlist: "start" or "end"; the window holds both.
    property string playlist: "start"
    readonly property ListModel listModel: Playlists.named(playlist)

    // Recomputed whenever the number of entries changes; moves keep the
    // maker's files on top, so they never change it.
    readonly property int firstUserVideo: listModel && listModel.count >= 0 ? getFirstUserVideo() : -1

    // Index of the first entry that is not a maker file, or the last index
    // when every entry is one.
    function getFirstUserVideo() {
        if (!listModel)
            return -1
        for (var i = 0; i < listModel.count; ++i) {
            if (!MediaFiles.isMakerFile(listModel.get(i).filename))
                return i
        }
        return listModel.count - 1
    }

    listView.model: listModel
    listView.delegate: PlaylistRow {
        objectName: "playlistRow_" + model.filename
        width: ListView.view.width
        filename: model.filename
        upVisible: index > root.firstUserVideo
        downVisible: index >= root.firstUserVideo && index < root.listModel.count - 1
        onMoveUp: root.listModel.move(index, index - 1, 1)
        onMoveDown: root.listModel.move(index, index + 1, 1)
    }
}
