import QtQuick 2.15
import Qt.labs.folderlistmodel 2.15
import FileIO 1.0
import "../helpers"
import "../stores"

// The media on the SD card and which playlist plays them. Rebuilt whenever
// the folder listing is ready; the maker's files never show here, they are
// put at the head of their playlist instead.
MediaLibraryForm {
    id: root

    property string titel
    readonly property string mediaPath: definesData.sdcard_media_path
    readonly property bool anyDeleteRequest: deleteRequests > 0
    property int deleteRequests: 0

    function contains(playlist, filename) {
        for (var i = 0; i < playlist.count; ++i) {
            if (playlist.get(i).filename === filename)
                return true
        }
        return false
    }

    // Puts the maker files of the listing that match at the head of the
    // playlist, in listing order, and drops those that have gone.
    function placeMakerFiles(playlist, matches) {
        for (var i = playlist.count - 1; i >= 0; --i) {
            if (matches(playlist.get(i).filename))
                playlist.remove(i)
        }
        for (var j = folderModel.count - 1; j >= 0; --j) {
            var name = folderModel.get(j, "fileName")
            if (matches(name))
                playlist.insert(0, { filename: name })
        }
    }

    function rebuild() {
        var before = Playlists.before
        var after = Playlists.after
        libraryModel.clear()
        for (var i = 0; i < folderModel.count; ++i) {
            var name = folderModel.get(i, "fileName")
            if (MediaFiles.isMakerFile(name))
                continue
            libraryModel.append({ filename: name, before: contains(before, name),
                                  after: contains(after, name), deleteRequest: false })
        }
        placeMakerFiles(before, MediaFiles.isStartMakerFile)
        placeMakerFiles(after, MediaFiles.isEndMakerFile)
        before.refresh()
        after.refresh()
        countDeleteRequests()
    }

    function countDeleteRequests() {
        var n = 0
        for (var i = 0; i < libraryModel.count; ++i) {
            if (libraryModel.get(i).deleteRequest)
                ++n
        }
        deleteRequests = n
    }

    function clearDeleteRequests() {
        for (var i = 0; i < libraryModel.count; ++i)
            libraryModel.setProperty(i, "deleteRequest", false)
        countDeleteRequests()
    }

    function deleteRequested() {
        for (var i = 0; i < libraryModel.count; ++i) {
            var row = libraryModel.get(i)
            if (row.deleteRequest && !mediaFiles.deleteFile(mediaPath + row.filename))
                console.log("NOT deleted " + row.filename)
        }
        confirmation.visible = false
    }

    objectName: "mediaLibrary"
    beforeHead.text: qsTr("before") + trans.emptyString
    afterHead.text: qsTr("after") + trans.emptyString
    deleteHead.text: qsTr("delete") + trans.emptyString
    deleteButton.text: qsTr("delete") + trans.emptyString
    deleteButton.visible: anyDeleteRequest
    deleteButton.onClicked: confirmation.visible = true
    confirmation.visible: false
    confirmationText.text: qsTr("Really delete selected files?") + trans.emptyString
    cancelButton.text: qsTr("Cancel") + trans.emptyString
    cancelButton.onClicked: {
        clearDeleteRequests()
        confirmation.visible = false
    }
    okButton.text: qsTr("OK") + trans.emptyString
    okButton.onClicked: deleteRequested()

    listView.model: libraryModel
    listView.delegate: MediaLibraryRow {
        objectName: "libraryRow_" + model.filename
        width: ListView.view.width
        filename: model.filename
        before: model.before
        after: model.after
        deleteRequest: model.deleteRequest
        beforeColumn: root.beforeColumn
        afterColumn: root.afterColumn
        deleteColumn: root.deleteColumn

        onBeforeToggled: {
            libraryModel.setProperty(index, "before", checked)
            if (checked)
                Playlists.before.append({ filename: model.filename })
            else
                Playlists.before.removeEntry(model.filename)
        }
        onAfterToggled: {
            libraryModel.setProperty(index, "after", checked)
            if (checked)
                Playlists.after.append({ filename: model.filename })
            else
                Playlists.after.removeEntry(model.filename)
        }
        onDeleteToggled: {
            libraryModel.setProperty(index, "deleteRequest", checked)
            root.countDeleteRequests()
        }
    }

    onVisibleChanged: confirmation.visible = false

    ListModel {
        id: libraryModel
    }

    // No file of its own: deletes media files of the card.
    FileIO {
        id: mediaFiles

        onError: console.log(msg)
    }

    FolderListModel {
        id: folderModel

        folder: "file:" + root.mediaPath
        showDirs: false
        nameFilters: MediaFiles.nameFilters
        caseSensitive: true
        // Every listing, the first and each one after the card's content
        // changed, rebuilds the library once.
        onStatusChanged: if (status === FolderListModel.Ready) Qt.callLater(root.rebuild)
        onCountChanged: if (status === FolderListModel.Ready) Qt.callLater(root.rebuild)
    }

    Connections {
        target: SessionStore

        function onSwitchVideoMenuSignal() {
            root.clearDeleteRequests()
            root.confirmation.visible = false
        }
    }
}
