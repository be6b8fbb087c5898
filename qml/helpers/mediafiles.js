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
