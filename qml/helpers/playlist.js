.pragma library
.import "mediafiles.js" as MediaFiles

// Reading and writing of the two screensaver playlists. A playlist file is one
// JSON array on one line: an object {"filename": …} per entry, in playlist
// order, then the on/off setting and the picture time in seconds, e.g.
// [{"filename":"qvdb1.mp4"},{"filename":"beach.jpg"},true,5]

var initialOnSetting = true
var initialPicTime = 5
var minPicTime = 1
var maxPicTime = 99

// An entry names a file directly in the media folder; any other name (a
// hand-edited or foreign file's) would have the screensaver reach beyond it.
function isEntry(element) {
    return element !== null && typeof element === "object" && !Array.isArray(element)
            && MediaFiles.isPlainName(element.filename)
}

function isPicTime(value) {
    return typeof value === "number" && Math.floor(value) === value
            && value >= minPicTime && value <= maxPicTime
}

// Parses the text of a playlist file. Returns null when the text is not a JSON
// array; otherwise { entries, onSetting, picTime }. Elements that are not
// entries (also those whose name is no file of the media folder) are skipped, and a missing or ill-typed setting or picture time
// keeps its initial value, so a hand-edited or truncated file still yields
// every entry it names.
function parse(text) {
    var array = JSON.parse(text)   // throws on damaged text; the caller reports it
    if (!Array.isArray(array))
        return null

    var length = array.length
    var result = { entries: [], onSetting: initialOnSetting, picTime: initialPicTime }
    for (var i = 0; i < length; ++i) {
        if (isEntry(array[i]))
            result.entries.push(array[i].filename)
    }
    if (length >= 2 && typeof array[length - 2] === "boolean")
        result.onSetting = array[length - 2]
    if (length >= 1 && isPicTime(array[length - 1]))
        result.picTime = array[length - 1]
    return result
}

function serialize(model) {
    var array = []
    for (var i = 0; i < model.count; ++i)
        array.push({ filename: model.get(i).filename })
    array.push(model.onSetting)
    array.push(model.picTime)
    return JSON.stringify(array)
}

// Fills the model from its file. A missing file leaves the model as it is; so
// does a damaged one, which is reported and left on the card as it is until
// the next save() replaces it.
function load(model, fileIO, label) {
    if (!fileIO.checkFile(fileIO.source))
        return false

    var playlist
    try {
        playlist = parse(fileIO.read())
    } catch (error) {
        console.warn("playlist", label, "unreadable, left unused until the next save:",
                     fileIO.source, error)
        return false
    }
    if (playlist === null) {
        console.warn("playlist", label, "is not a list, left unused until the next save:",
                     fileIO.source)
        return false
    }

    model.clear()
    for (var i = 0; i < playlist.entries.length; ++i)
        model.append({ filename: playlist.entries[i] })
    model.onSetting = playlist.onSetting
    model.picTime = playlist.picTime
    return true
}

function save(model, fileIO) {
    return fileIO.write(serialize(model))
}

function removeEntry(model, filename) {
    for (var i = model.count - 1; i >= 0; --i) {
        if (model.get(i).filename === filename)
            model.remove(i)
    }
}

// Drops every entry whose file has gone from the media folder. Walks backwards
// so that adjacent missing entries are all caught in one pass.
function refresh(model, fileIO, mediaPath) {
    for (var i = model.count - 1; i >= 0; --i) {
        if (!fileIO.checkFile(mediaPath + model.get(i).filename))
            model.remove(i)
    }
}
