.pragma library
.import "SettingsPages.js" as PageData

// The settings catalogue: which sub-pages every settings page has and which
// controls every sub-page builds. Pure data; Settings.qml and SettingsComp.qml
// read it, nothing here knows about items.
//
// Texts are marked with QT_TRANSLATE_NOOP in the context "SettingsCatalogue"
// and translated where they are shown, so a language change only needs the
// sub-pages to be created again.
//
// A control record (made by the constructors below) has:
//   document  the control's document, relative to the resource root
//   area      placement area of the sub-page: item3_1 item3_2 item3_3,
//             item2_1 item2_2 or the wide item1l_1
//   texts     property -> text, translated on creation
//   keys      property -> registry key, looked up in definesData on creation
//   props     property -> value, given as is (untranslated texts, flags)
//   level     securelevel of the control, or undefined for controls without a lock
//
// A page record has (the only source of these facts; the window's page
// table gives a settings page only its id and number, SettingsMenuPage.qml
// its parent):
//   menu        registry key of its menu number
//   level       security level its menu-page frame asks for
//   headline    headline text
//   titleImage  resource URL of the title picture, also the main menu's tile picture
//   subPages    [{ name, titel, index (optional, default: position),
//                  when (optional: registry key that must be non-zero) }]

// ---------------------------------------------------------------- constructors

function control(document, area, titel, level) {
    return { document: document, area: area, texts: titel === undefined ? {} : { titel: titel },
             keys: {}, props: {}, level: level }
}

function withOptions(record, options) {
    if (!options)
        return record
    var groups = ["texts", "keys", "props"]
    for (var g = 0; g < groups.length; ++g) {
        var group = options[groups[g]]
        for (var name in group)
            record[groups[g]][name] = group[name]
    }
    if (options.level !== undefined)
        record.level = options.level
    return record
}

// Value with up/down arrows; up or down "" leaves that arrow out (read-only value).
// options: level, unit (text), large, small
function updown(area, titel, up, down, value, options) {
    var r = control("custom/Updown", area, titel, options ? options.level : undefined)
    if (up) r.keys.upCANID = up
    if (down) r.keys.downCANID = down
    r.keys.valueCANID = value
    if (options && options.unit !== undefined) r.texts.unit = options.unit
    if (options && options.large) r.props.large = true
    if (options && options.small) r.props.small = true
    return r
}

function onOff(area, titel, switchKey, value, level) {
    var r = control("custom/Switch", area, titel, level)
    r.keys.switchCANID = switchKey
    r.keys.valueCANID = value
    return r
}

function reset(area, titel, button, value, level) {
    var r = control("custom/Reset", area, titel, level)
    r.keys.buttonCANID = button
    r.keys.valueCANID = value
    return r
}

// aufgabe: "reboot", "touchtest", "screentest" or "temperature"
function spezial(area, titel, aufgabe, options) {
    var r = control("custom/SpezialItem", area, titel, options.level)
    r.props.aufgabe = aufgabe
    r.props.showButton = !!options.showButton
    r.props.showText = !!options.showText
    r.props.holdForPress = !!options.holdForPress
    return r
}

// rows: [[description, registry key], ...]; table_length defaults to the
// number of rows and may reserve more (blank) rows.
function tabelle(area, titel, rows, tableLength) {
    var r = control("custom/Tabelle", area, titel, undefined)
    r.props.table_length = tableLength === undefined ? rows.length : tableLength
    for (var i = 0; i < rows.length; ++i) {
        if (rows[i][0]) r.texts["row" + (i + 1) + "Description"] = rows[i][0]
        if (rows[i][1]) r.keys["row" + (i + 1) + "Value"] = rows[i][1]
    }
    return r
}

// options: level, images {inactive, active, blink}, blinkTime, holdForPress,
// notification (text) or rawNotification (untranslated), info (text),
// blockNavigationWhileActive
function qvdButton(area, titel, pressed, value, options) {
    var r = control("custom/QVDButton", area, titel, options.level)
    r.keys.buttonPressedVariableID = pressed
    r.keys.buttonValueVariableID = value
    r.props.inactiveImagePath = options.images.inactive
    r.props.activeImagePath = options.images.active
    if (options.images.blink) r.props.blinkImagePath = options.images.blink
    if (options.blinkTime) r.props.blinkTime = options.blinkTime
    r.props.holdForPress = !!options.holdForPress
    if (options.notification !== undefined) r.texts.notification = options.notification
    if (options.rawNotification !== undefined) r.props.notification = options.rawNotification
    if (options.info !== undefined) r.texts.info = options.info
    r.props.blockNavigationWhileActive = !!options.blockNavigationWhileActive
    return r
}

// keys: registry keys of dayUp dayDown monthUp monthDown yearUp yearDown day month year
function datum(area, titel, keys, level) {
    var r = control("custom/Datum", area, titel, level)
    var map = { dayUp: "dayUpPressedVariableID", dayDown: "dayDownPressedVariableID",
                monthUp: "monthUpPressedVariableID", monthDown: "monthDownPressedVariableID",
                yearUp: "yearUpPressedVariableID", yearDown: "yearDownPressedVariableID",
                day: "dayValueVariableID", month: "monthValueVariableID", year: "yearValueVariableID" }
    for (var k in map)
        if (keys[k]) r.keys[map[k]] = keys[k]
    return r
}

// keys: registry keys of hourUp hourDown minuteUp minuteDown hour minute reset
function uhrzeit(area, titel, keys, level) {
    var r = control("custom/Uhrzeit", area, titel, level)
    var map = { hourUp: "hourUpCANID", hourDown: "hourDownCANID", minuteUp: "minuteUpCANID",
                minuteDown: "minuteDownCANID", hour: "hourValueCANID", minute: "minuteValueCANID",
                reset: "resetCANID" }
    for (var k in map)
        if (keys[k]) r.keys[map[k]] = keys[k]
    return r
}

// A timer slot of a key grid: prefix + hourUp, hourDown, ..., reset, hour, minute.
function timerSlot(area, titel, prefix, level) {
    return uhrzeit(area, titel, {
        hourUp: prefix + "hourUp", hourDown: prefix + "hourDown",
        minuteUp: prefix + "minuteUp", minuteDown: prefix + "minuteDown",
        hour: prefix + "hour", minute: prefix + "minute", reset: prefix + "reset" }, level)
}

function pinKeypad(area, titel, keys, level) {
    var r = control("custom/PinKeypad", area, titel, level)
    r.keys.defaultCodeCANID = keys.defaultCode
    r.keys.notAllowedCANID = keys.notAllowed
    r.keys.storeCodeCANID = keys.storeCode
    r.keys.stateCANID = keys.state
    return r
}

function eventlog(area, titel) {
    return control("custom/Eventlog", area, titel, undefined)
}

// Any other document (playlists, media library, upload view):
// options as in withOptions (texts, keys, props, level).
function other(document, area, titel, options) {
    return withOptions(control(document, area, titel, undefined), options)
}

// ------------------------------------------------------------------- pages
// The content of every page lives in SettingsPages.js; it is built once from
// the constructors above.

var catalogue = PageData.build({
    updown: updown, onOff: onOff, reset: reset, spezial: spezial, tabelle: tabelle,
    qvdButton: qvdButton, datum: datum, uhrzeit: uhrzeit, timerSlot: timerSlot,
    pinKeypad: pinKeypad, eventlog: eventlog, other: other })
var pages = catalogue.pages
// name -> up to three controls, in the order of loaders 1 to 3.
var subPages = catalogue.subPages

// ----------------------------------------------------------------- queries

function controlsOf(name) {
    if (!name || !subPages.hasOwnProperty(name))
        return []
    return subPages[name]
}

// The page record whose menu key has the value pageNumber in the registry.
function pageOf(pageNumber, registry) {
    for (var i = 0; i < pages.length; ++i) {
        if (registry[pages[i].menu] === pageNumber)
            return pages[i]
    }
    return null
}

// The page record of a menu key ("videoMenu").
function pageByMenu(menu) {
    for (var i = 0; i < pages.length; ++i) {
        if (pages[i].menu === menu)
            return pages[i]
    }
    return null
}

// The sub-page entries a page lists, with the conditional ones resolved.
function subPagesOf(page, registry) {
    var result = []
    if (!page)
        return result
    for (var i = 0; i < page.subPages.length; ++i) {
        var entry = page.subPages[i]
        if (entry.when && !registry[entry.when])
            continue
        result.push({ name: entry.name, titel: entry.titel,
                      subPageIndex: entry.index === undefined ? result.length : entry.index })
    }
    return result
}
