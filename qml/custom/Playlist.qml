import QtQuick 2.15
import "mediafiles.js" as MediaFiles

// The order of a screensaver playlist. The maker's files head the list and
// stay where they are; the user's entries move among themselves, never
// above them.
PlaylistForm {
    id: root

    property string titel
    property ListModel listModel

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
        // Re-evaluated whenever the list changes, since a move can turn a
        // user entry into the first one.
        readonly property int firstUserVideo: root.listModel.count >= 0 ? root.getFirstUserVideo() : 0

        objectName: "playlistRow_" + model.filename
        width: ListView.view.width
        filename: model.filename
        upVisible: index > firstUserVideo
        downVisible: index >= firstUserVideo && index < root.listModel.count - 1
        onMoveUp: root.listModel.move(index, index - 1, 1)
        onMoveDown: root.listModel.move(index, index + 1, 1)
    }
}
