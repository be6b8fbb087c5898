.pragma library

// Names of the maker's media: they head the playlists, follow the SD card's
// content and never show in the library. Searched anywhere in the name and
// case-sensitive, like the rest of the media handling.

var anyMaker = /qvd(?:a|b)\d+\..*/
var startMaker = /qvdb\d+\..*/
var endMaker = /qvda\d+\..*/

// The library lists exactly these, case-sensitively.
var nameFilters = ["*.mp4", "*.jpg", "*.jpeg", "*.png"]

function isMakerFile(name) {
    return anyMaker.test(name)
}

function isStartMakerFile(name) {
    return startMaker.test(name)
}

function isEndMakerFile(name) {
    return endMaker.test(name)
}

// A name that stands for one file directly in the media folder, as a
// playlist entry must: not empty, not "." or "..", no "/" (which would reach
// another folder), no NUL, and text that has an address at all (no lone
// half of a UTF-16 surrogate pair: those come only from a foreign file).
function isPlainName(name) {
    if (typeof name !== "string" || name === "" || name === "." || name === ".."
            || name.indexOf("/") !== -1 || name.indexOf("\u0000") !== -1)
        return false
    try {
        encodeURIComponent(name)
    } catch (error) {
        return false
    }
    return true
}

// The addresses the screensaver plays a file of the media folder from: a
// video through the player, a picture through the display's own picture
// reader (MediaPictureProvider, which keeps to the media folder and to
// pictures it can afford to decode). The name is percent-encoded, so "#",
// "?" and "%" in it are part of the name, not of the address.
function videoUrl(folder, name) {
    return "file://" + encodeURI(folder) + encodeURIComponent(name)
}

function pictureUrl(name) {
    return "image://media/" + encodeURIComponent(name)
}
