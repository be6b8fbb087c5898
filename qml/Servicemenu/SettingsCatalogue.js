.pragma library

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
//   window    property -> name of a main-window property (playlist models)
//   level     securelevel of the control, or undefined for controls without a lock
//
// A page record has:
//   menu        registry key of its menu number
//   headline    headline text
//   titleImage  resource URL of the title picture
//   subPages    [{ name, titel, index (optional, default: position),
//                  when (optional: registry key that must be non-zero) }]

var context = "SettingsCatalogue"

// ---------------------------------------------------------------- constructors

function control(document, area, titel, level) {
    return { document: document, area: area, texts: titel === undefined ? {} : { titel: titel },
             keys: {}, props: {}, window: {}, level: level }
}

function withOptions(record, options) {
    if (!options)
        return record
    var groups = ["texts", "keys", "props", "window"]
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
// options as in withOptions (texts, keys, props, window, level).
function other(document, area, titel, options) {
    return withOptions(control(document, area, titel, undefined), options)
}

// ------------------------------------------------------------- shared values

var resetImages = { inactive: "qrc:///images/Reset_Button_aus.png",
                    active: "qrc:///images/Reset_Button_an.png" }
var startImages = { inactive: "qrc:///images/Start_Button_aus.png",
                    active: "qrc:///images/Start_Button_an.png" }
var startBlinkImages = { inactive: "qrc:///images/Start_Button_aus.png",
                         active: "qrc:///images/Start_Button_an.png",
                         blink: "qrc:///images/Start_Button_blink.png" }
var holdInfo = QT_TRANSLATE_NOOP("SettingsCatalogue", "Hold for 2 sec to activate")

var days = ["monSun", "mon", "tue", "wed", "thu", "fri", "sat", "sun"]

// ------------------------------------------------------------------- pages

var pages = [
    { menu: "videoMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Video / Picture"),
      titleImage: "qrc:/images/bildvideoIcon.png",
      subPages: [
          { name: "videoSettings", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Settings") },
          { name: "pictureTime", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Picture time") },
          { name: "videoPlaylistStart", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Playlist start") },
          { name: "videoPlaylistEnd", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Playlist end") },
          { name: "videoLibrary", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Library") },
          { name: "videoUpload", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Upload") } ] },
    { menu: "dateTimeMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Date / Time"),
      titleImage: "qrc:/images/date_timeIcon.png",
      subPages: [
          { name: "dateTime1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Date / Time") } ] },
    { menu: "timerLightMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Decorative light"),
      titleImage: "qrc:/images/timerIcon.png",
      subPages: [
          { name: "dynLight", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Decorative light") },
          { name: "timerLight1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday - Sunday A") },
          { name: "timerLight2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday - Sunday B") },
          { name: "timerLight3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday A") },
          { name: "timerLight4", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday B") },
          { name: "timerLight5", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Tuesday A") },
          { name: "timerLight6", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Tuesday B") },
          { name: "timerLight7", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Wednesday A") },
          { name: "timerLight8", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Wednesday B") },
          { name: "timerLight9", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Thursday A") },
          { name: "timerLight10", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Thursday B") },
          { name: "timerLight11", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Friday A") },
          { name: "timerLight12", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Friday B") },
          { name: "timerLight13", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Saturday A") },
          { name: "timerLight14", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Saturday B") },
          { name: "timerLight15", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Sunday A") },
          { name: "timerLight16", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Sunday B") } ] },
    { menu: "maxTanningMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Maximum tanning time"),
      titleImage: "qrc:/images/maxTanningIcon.png",
      subPages: [
          { name: "maxTanning1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Maximum tanning time") } ] },
    { menu: "bzhMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Operating hours"),
      titleImage: "qrc:/images/hoursIcon.png",
      subPages: [
          { name: "bzh1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Total") },
          { name: "bzh2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Tubes") },
          { name: "bzh3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Facial tanner") },
          { name: "bzh4", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Number of sunbaths") } ] },
    { menu: "preselectionMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Preselection"),
      titleImage: "qrc:/images/preselectIcon.png",
      subPages: [
          { name: "preselection1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 1") },
          { name: "preselection2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 2") } ] },
    { menu: "audioMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Audio"),
      titleImage: "qrc:/images/audioIcon.png",
      subPages: [
          { name: "audio1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "MP3 ") },
          { name: "audio2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Studiomusic") },
          { name: "audio3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "vocara") },
          { name: "audio4", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Music nonstop") },
          { name: "audio5", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Volume") },
          { name: "audio6", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Volume video") },
          { name: "audio7", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Volume adaption") },
          { name: "audio8", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Equalizer studio") },
          { name: "audio9", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Equalizer MP3") } ] },
    { menu: "bluetoothMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Bluetooth"),
      titleImage: "qrc:/images/btIcon.png",
      subPages: [
          { name: "bluetooth1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings") } ] },
    { menu: "aquaMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "ruriRavo"),
      titleImage: "qrc:/images/aquaIcon.png",
      subPages: [
          { name: "aqua1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Settings") },
          { name: "aqua2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Test & Init") } ] },
    { menu: "aromaMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Aroma"),
      titleImage: "qrc:/images/aromaIcon.png",
      subPages: [
          { name: "aroma1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 1") },
          { name: "aroma2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 2") },
          { name: "aroma3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday - Sunday") },
          { name: "aroma4", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday") },
          { name: "aroma5", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Tuesday") },
          { name: "aroma6", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Wednesday") },
          { name: "aroma7", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Thursday") },
          { name: "aroma8", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Friday") },
          { name: "aroma9", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Saturday") },
          { name: "aroma10", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Sunday") } ] },
    { menu: "airConMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Aircon / ventilation"),
      titleImage: "qrc:/images/airconIcon.png",
      subPages: [
          { name: "aircon1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings") } ] },
    { menu: "kivaroMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "kivaro"),
      titleImage: "qrc:/images/kivaroIcon.png",
      subPages: [
          { name: "kivaro1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 1") },
          { name: "kivaro2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 2") },
          { name: "kivaro3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 3") },
          { name: "kivaro4", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Sensor check") } ] },
    { menu: "uvMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "UV"),
      titleImage: "qrc:/images/UVIcon.png",
      subPages: [
          { name: "uv1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "UV level") },
          { name: "uv2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Eer adjust 1"), when: "eerAdjustment" },
          { name: "uv3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Eer adjust 2"), when: "eerAdjustment" } ] },
    { menu: "serviceMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Service"),
      titleImage: "qrc:/images/serviceIcon.png",
      subPages: [
          { name: "service1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Factory reset") },
          { name: "service2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Service-Code Level 1") },
          { name: "service3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Service-Code Level 2") },
          { name: "service4", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Software") },
          { name: "service5", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Firmware") },
          { name: "service6", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Servicemode") },
          { name: "service7", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Interiour display") },
          { name: "service8", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Solarium identification") },
          // The controller numbers the touch-screen test 9; no sub-page has 8.
          { name: "service10", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Touchscreen test"), index: 9 } ] },
    { menu: "eventLogMenu", headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Eventlog"),
      titleImage: "qrc:/images/eventlogIcon.png",
      subPages: [
          { name: "eventlog1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Eventlog") } ] }
]

// --------------------------------------------------------------- sub-pages
// name -> up to three controls, in the order of loaders 1 to 3.

var subPages = {
    dateTime1: [
        datum("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Date"), {
            yearUp: "dateTime_date_yearUp", yearDown: "dateTime_date_yearDown",
            monthUp: "dateTime_date_monthUp", monthDown: "dateTime_date_monthDown",
            dayUp: "dateTime_date_dayUp", dayDown: "dateTime_date_dayDown",
            year: "dateTime_date_year", month: "dateTime_date_month", day: "dateTime_date_day" }, 1),
        uhrzeit("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Time"), {
            hourUp: "dateTime_time_hourUp", hourDown: "dateTime_time_hourDown",
            minuteUp: "dateTime_time_minuteUp", minuteDown: "dateTime_time_minuteDown",
            hour: "dateTime_time_hour", minute: "dateTime_time_minute" }, 1) ],

    maxTanning1: [
        updown("item3_2", undefined, "maxSuntime_up", "maxSuntime_down", "maxSuntime_value",
               { unit: QT_TRANSLATE_NOOP("SettingsCatalogue", "[ min. ]"), level: 2 }) ],

    bzh1: [
        updown("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Total"), "", "", "stundenzaehler_total_value",
               { unit: QT_TRANSLATE_NOOP("SettingsCatalogue", "[ hrs. ]"), large: true, level: 1 }) ],
    bzh2: [
        updown("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Tubes"), "stundenzaehler_tubes_up",
               "stundenzaehler_tubes_down", "stundenzaehler_tubes_value",
               { unit: QT_TRANSLATE_NOOP("SettingsCatalogue", "[ hrs. ]"), large: true, level: 1 }),
        qvdButton("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Reset"),
                  "stundenzaehler_tubes_reset_button", "stundenzaehler_tubes_reset_value",
                  { images: resetImages, holdForPress: true, rawNotification: "resetting",
                    info: holdInfo, level: 1 }) ],
    bzh3: [
        updown("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Facial tanner"), "stundenzaehler_facialTanner_up",
               "stundenzaehler_facialTanner_down", "stundenzaehler_facialTanner_value",
               { unit: QT_TRANSLATE_NOOP("SettingsCatalogue", "[ hrs. ]"), large: true, level: 1 }),
        qvdButton("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Reset"),
                  "stundenzaehler_facialTanner_reset_button", "stundenzaehler_facialTanner_reset_value",
                  { images: resetImages, holdForPress: true, rawNotification: "resetting",
                    info: holdInfo, level: 1 }) ],
    bzh4: [
        updown("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Number of sunbaths"), "", "",
               "stundenzaehler_sunbaths_value", { large: true, level: 1 }),
        qvdButton("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Reset"),
                  "stundenzaehler_sunbaths_reset_button", "stundenzaehler_sunbaths_reset_value",
                  { images: resetImages, holdForPress: true, rawNotification: "resetting",
                    info: holdInfo, level: 1 }) ],

    aqua2: [
        qvdButton("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "testcycle"),
                  "ruriRavo_testCycle_switch", "ruriRavo_testCycle_value",
                  { images: startBlinkImages, blinkTime: 500, holdForPress: true,
                    rawNotification: "running", info: holdInfo, level: 1 }),
        onOff("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "endurance testcycle"),
              "ruriRavo_enduranceTestcycle_switch", "ruriRavo_enduranceTestcycle_value", 1),
        qvdButton("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "initialization"),
                  "ruriRavo_initialization_button", "ruriRavo_initialization_value",
                  { images: startBlinkImages, blinkTime: 500, holdForPress: true,
                    rawNotification: "running", info: holdInfo, blockNavigationWhileActive: true,
                    level: 1 }) ],

    aroma1: [
        onOff("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "aroma"), "aroma_aroma_switch", "aroma_aroma_value", 1),
        reset("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "aroma status"), "aroma_reset_button", "aroma_reset_value", 1),
        updown("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "cycle time"), "aroma_cycleTime_up",
               "aroma_cycleTime_down", "aroma_cycleTime_value",
               { unit: QT_TRANSLATE_NOOP("SettingsCatalogue", "[ min. ]"), level: 1 }) ],

    service1: [
        qvdButton("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Factory reset"),
                  "service_reset_button", "service_reset_value",
                  { images: startBlinkImages, blinkTime: 500, holdForPress: true,
                    notification: QT_TRANSLATE_NOOP("SettingsCatalogue", "in progress"),
                    info: holdInfo, level: 2 }),
        spezial("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Reboot"), "reboot",
                { showButton: true, holdForPress: true, level: 1 }) ],
    service2: [
        pinKeypad("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Service-Code Level 1"), {
            defaultCode: "service_ServiceCodeL1_value", notAllowed: "service_ServiceCodeL3_value",
            storeCode: "service_ServiceCodeL1_value", state: "service_ServiceCodeL1_state" }, 2) ],
    service3: [
        pinKeypad("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Service-Code Level 2"), {
            defaultCode: "service_ServiceCodeL2_2_value", notAllowed: "service_ServiceCodeL3_value",
            storeCode: "service_ServiceCodeL2_1_value", state: "service_ServiceCodeL2_state" }, 2) ],
    service4: [
        tabelle("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Software"), [
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "Type"), "service_SoftwareType_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "Variant"), "service_SoftwareVariant_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "First upload"), "service_firstPCupload_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "Last upload"), "service_lastPCupload_value"] ]) ],
    service5: [
        tabelle("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Firmware"), [
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "mainboard application"), "service_firmwareVersion_basis_appl_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "mainboard bootloader"), "service_firmwareVersion_basis_bl_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "int. display"), "service_firmwareVersion_mhmi_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "ext. display"), "service_firmwareVersion_shmi_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "audiomodul"), "service_firmwareVersion_am_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "dynamic light modul"), "service_firmwareVersion_rgb_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "ACS-modul"), "service_firmwareVersion_acs_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "Aqua-Aroma-modul"), "service_firmwareVersion_aqua_aroma_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "Velanor-modul"), "service_firmwareVersion_velanor_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "Bluetooth-modul"), "service_firmwareVersion_bluetooth_value"],
            [QT_TRANSLATE_NOOP("SettingsCatalogue", "Dali-modul"), "service_firmwareVersion_dali_value"] ], 12) ],
    service10: [
        spezial("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Touchscreen Test"), "touchtest",
                { showButton: true, holdForPress: true, level: 1 }),
        spezial("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Screen Test"), "screentest",
                { showButton: true, holdForPress: true, level: 1 }),
        spezial("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "CPU Temperature"), "temperature",
                { showText: true, level: 1 }) ],

    eventlog1: [
        eventlog("item1l_1", undefined) ]
}

// Timer sub-pages are a key grid: one clock pair per day and period.
;(function addTimerSubPages() {
    for (var d = 0; d < days.length; ++d) {
        // Decorative light: timerLight1..16, periods A and B of each day.
        subPages["timerLight" + (2 * d + 1)] = [
            timerSlot("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "A-ON"), "timerDekoLight_" + days[d] + "_aOn_", 1),
            timerSlot("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "A-OFF"), "timerDekoLight_" + days[d] + "_aOff_", 1) ]
        subPages["timerLight" + (2 * d + 2)] = [
            timerSlot("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "B-ON"), "timerDekoLight_" + days[d] + "_bOn_", 1),
            timerSlot("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "B-OFF"), "timerDekoLight_" + days[d] + "_bOff_", 1) ]
        // Aroma: aroma3..10, one on/off pair per day.
        subPages["aroma" + (d + 3)] = [
            timerSlot("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "ON"), "aroma_" + days[d] + "_on_", 1),
            timerSlot("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "OFF"), "aroma_" + days[d] + "_off_", 1) ]
    }
})()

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
