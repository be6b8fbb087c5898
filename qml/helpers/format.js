.pragma library

// Drum values show two digits: 7 becomes "07".
function twoDigits(number) {
    return number < 10 ? "0" + number : String(number)
}

// One step of a counter that wraps around: up from highest gives lowest,
// down from lowest gives highest (the demonstration counters of the drums).
function wrapStep(value, up, lowest, highest) {
    if (up)
        return value >= highest ? lowest : value + 1
    return value <= lowest ? highest : value - 1
}
