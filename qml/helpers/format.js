.pragma library

// Drum values show two digits: 7 becomes "07".
function twoDigits(number) {
    return number < 10 ? "0" + number : String(number)
}
