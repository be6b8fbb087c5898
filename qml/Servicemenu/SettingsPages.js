.pragma library

// Every settings page of the service menu: its menu number, the level its
// menu-page frame asks for, headline, title picture, sub-pages and the
// controls of each sub-page. SettingsCatalogue.js owns the record
// constructors and the queries; this document is only the content, built
// once through build(c) with c holding those constructors.
//
// Sub-page names are the names the controller's documentation uses; titles
// and control texts are English source texts in the context
// "SettingsCatalogue", translated where they are shown.

// The week as the timer key grids of the registry spell it, with the names
// the sub-page titles give each day.
var timerDays = ["monSun", "mon", "tue", "wed", "thu", "fri", "sat", "sun"]

var aromaTimerTitles = [
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday - Sunday"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Tuesday"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Wednesday"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Thursday"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Friday"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Saturday"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Sunday")]

// Day name, a space and the period letter; two periods per day.
var lightTimerTitles = [
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday - Sunday A"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday - Sunday B"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday A"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Monday B"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Tuesday A"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Tuesday B"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Wednesday A"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Wednesday B"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Thursday A"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Thursday B"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Friday A"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Friday B"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Saturday A"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Saturday B"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Sunday A"),
    QT_TRANSLATE_NOOP("SettingsCatalogue", "Sunday B")]

var resetImages = { inactive: "image://artwork/Reset_Button_aus.png",
                    active: "image://artwork/Reset_Button_an.png" }
var startImages = { inactive: "image://artwork/Start_Button_aus.png",
                    active: "image://artwork/Start_Button_an.png" }
var startBlinkImages = { inactive: "image://artwork/Start_Button_aus.png",
                         active: "image://artwork/Start_Button_an.png",
                         blink: "image://artwork/Start_Button_blink.png" }
var holdInfo = QT_TRANSLATE_NOOP("SettingsCatalogue", "Hold for 2 sec to activate")

// Units, each a text of its own so that a translator sees it once.
var unitMin = QT_TRANSLATE_NOOP("SettingsCatalogue", "[ min. ]")
var unitHours = QT_TRANSLATE_NOOP("SettingsCatalogue", "[ hrs. ]")
var unitSec = QT_TRANSLATE_NOOP("SettingsCatalogue", "[ sec. ]")
var unitDb = QT_TRANSLATE_NOOP("SettingsCatalogue", "[ dB ]")
var unitPercent = QT_TRANSLATE_NOOP("SettingsCatalogue", "[ % ]")
var unitVolume = QT_TRANSLATE_NOOP("SettingsCatalogue", "[ 0-9 ]")
var unitMaxVolume = QT_TRANSLATE_NOOP("SettingsCatalogue", "[ 5-9 ]")

function build(c) {
    // Shorthands for the recurring shapes: an Updown on a key stem
    // (stem_up, stem_down, stem_value), a read-only value, a switch on a
    // stem (stem_switch, stem_value), and the hold-to-start buttons.
    function arrows(area, titel, stem, options) {
        return c.updown(area, titel, stem + "_up", stem + "_down", stem + "_value", options)
    }
    function readOnly(area, titel, value, options) {
        return c.updown(area, titel, "", "", value, options)
    }
    function onOff(area, titel, stem, level) {
        return c.onOff(area, titel, stem + "_switch", stem + "_value", level)
    }
    function resetCounter(area, stem) {
        return c.qvdButton(area, QT_TRANSLATE_NOOP("SettingsCatalogue", "Reset"),
                           stem + "_reset_button", stem + "_reset_value",
                           { images: resetImages, holdForPress: true, rawNotification: "resetting",
                             info: holdInfo, level: 1 })
    }
    function startCycle(area, titel, pressed, value, extra) {
        var options = { images: startBlinkImages, blinkTime: 500, holdForPress: true,
                        rawNotification: "running", info: holdInfo, level: 1 }
        for (var k in extra)
            options[k] = extra[k]
        return c.qvdButton(area, titel, pressed, value, options)
    }
    function servicemode(area, titel, stem) {
        return c.qvdButton(area, titel, stem + "_button", stem + "_value",
                           { images: startImages, holdForPress: true,
                             notification: QT_TRANSLATE_NOOP("SettingsCatalogue", "Not possible at the moment"),
                             info: holdInfo, level: 2 })
    }
    // A control of one screensaver playlist, "start" or "end".
    function withList(document, area, titel, playlist, level) {
        return c.other(document, area, titel, { props: { playlist: playlist }, level: level })
    }

    var pages = [
        { menu: "videoMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Video / Picture"),
          titleImage: "image://artwork/bildvideoIcon.png",
          subPages: [
              { name: "videoSettings", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Settings") },
              { name: "pictureTime", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Picture time") },
              { name: "videoPlaylistStart", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Playlist start") },
              { name: "videoPlaylistEnd", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Playlist end") },
              { name: "videoLibrary", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Library") },
              { name: "videoUpload", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Upload") } ] },
        { menu: "dateTimeMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Date / Time"),
          titleImage: "image://artwork/date_timeIcon.png",
          subPages: [
              { name: "dateTime1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Date / Time") } ] },
        { menu: "timerLightMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Decorative light"),
          titleImage: "image://artwork/timerIcon.png",
          subPages: [ { name: "dynLight", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Decorative light") } ]
                    .concat(lightTimerTitles.map(function(titel, i) {
                        return { name: "timerLight" + (i + 1), titel: titel } })) },
        { menu: "maxTanningMenu", level: 2, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Maximum tanning time"),
          titleImage: "image://artwork/maxTanningIcon.png",
          subPages: [
              { name: "maxTanning1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Maximum tanning time") } ] },
        { menu: "bzhMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Operating hours"),
          titleImage: "image://artwork/hoursIcon.png",
          subPages: [
              { name: "bzh1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Total") },
              { name: "bzh2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Tubes") },
              { name: "bzh3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Facial tanner") },
              { name: "bzh4", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Number of sunbaths") } ] },
        { menu: "audioMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Audio"),
          titleImage: "image://artwork/audioIcon.png",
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
        { menu: "aquaMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "ruriRavo"),
          titleImage: "image://artwork/aquaIcon.png",
          subPages: [
              { name: "aqua1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Settings") },
              { name: "aqua2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Test & Init") } ] },
        { menu: "aromaMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Aroma"),
          titleImage: "image://artwork/aromaIcon.png",
          subPages: [
              { name: "aroma1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 1") },
              { name: "aroma2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 2") } ]
                    .concat(aromaTimerTitles.map(function(titel, d) {
                        return { name: "aroma" + (d + 3), titel: titel } })) },
        { menu: "kivaroMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "kivaro"),
          titleImage: "image://artwork/kivaroIcon.png",
          subPages: [
              { name: "kivaro1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 1") },
              { name: "kivaro2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 2") },
              { name: "kivaro3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 3") },
              { name: "kivaro4", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Sensor check") } ] },
        { menu: "uvMenu", level: 2, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "UV"),
          titleImage: "image://artwork/UVIcon.png",
          subPages: [
              { name: "uv1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "UV level") },
              // The per-channel corrections exist only on beds with EER adjustment.
              { name: "uv2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Eer adjust 1"), when: "eerAdjustment" },
              { name: "uv3", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Eer adjust 2"), when: "eerAdjustment" } ] },
        { menu: "serviceMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Service"),
          titleImage: "image://artwork/serviceIcon.png",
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
        { menu: "eventLogMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Eventlog"),
          titleImage: "image://artwork/eventlogIcon.png",
          subPages: [
              { name: "eventlog1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Eventlog") } ] },
        { menu: "airConMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Aircon / ventilation"),
          titleImage: "image://artwork/airconIcon.png",
          subPages: [
              { name: "aircon1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings") } ] },
        { menu: "preselectionMenu", level: 1, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Preselection"),
          titleImage: "image://artwork/preselectIcon.png",
          subPages: [
              { name: "preselection1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 1") },
              { name: "preselection2", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings - 2") } ] },
        { menu: "bluetoothMenu", level: 2, headline: QT_TRANSLATE_NOOP("SettingsCatalogue", "Bluetooth"),
          titleImage: "image://artwork/btIcon.png",
          subPages: [
              { name: "bluetooth1", titel: QT_TRANSLATE_NOOP("SettingsCatalogue", "Basic settings") } ] }
    ]

    var subPages = {
        // ---- video and pictures
        videoSettings: [
            withList("custom/PlaylistSetting", "item2_1",
                     QT_TRANSLATE_NOOP("SettingsCatalogue", "playlist start"), "start", 1),
            withList("custom/PlaylistSetting", "item2_2",
                     QT_TRANSLATE_NOOP("SettingsCatalogue", "playlist end"), "end", 1) ],
        pictureTime: [
            withList("custom/PlaylistPicTime", "item2_1",
                     QT_TRANSLATE_NOOP("SettingsCatalogue", "playlist start picture time"), "start", 1),
            withList("custom/PlaylistPicTime", "item2_2",
                     QT_TRANSLATE_NOOP("SettingsCatalogue", "playlist end picture time"), "end", 1) ],
        videoPlaylistStart: [ withList("custom/Playlist", "item1l_1", undefined, "start") ],
        videoPlaylistEnd: [ withList("custom/Playlist", "item1l_1", undefined, "end") ],
        videoLibrary: [ c.other("custom/MediaLibrary", "item1l_1", undefined) ],
        videoUpload: [ c.other("Servicemenu/UsbStorageMedia", "item1l_1", undefined) ],

        // ---- date and time
        dateTime1: [
            c.datum("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Date"), {
                yearUp: "dateTime_date_yearUp", yearDown: "dateTime_date_yearDown",
                monthUp: "dateTime_date_monthUp", monthDown: "dateTime_date_monthDown",
                dayUp: "dateTime_date_dayUp", dayDown: "dateTime_date_dayDown",
                year: "dateTime_date_year", month: "dateTime_date_month", day: "dateTime_date_day" }, 1),
            c.uhrzeit("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Time"), {
                hourUp: "dateTime_time_hourUp", hourDown: "dateTime_time_hourDown",
                minuteUp: "dateTime_time_minuteUp", minuteDown: "dateTime_time_minuteDown",
                hour: "dateTime_time_hour", minute: "dateTime_time_minute" }, 1) ],

        // ---- decorative light (the timer sub-pages follow below)
        dynLight: [
            arrows("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "dynamic light"),
                   "timerDekoLight_dynLight", { level: 1 }),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "beauty booster"),
                   "timerDekoLight_velanorStandby", { level: 1 }) ],

        // ---- maximum tanning time
        maxTanning1: [ arrows("item3_2", undefined, "maxSuntime", { unit: unitMin, level: 2 }) ],

        // ---- operating hours
        bzh1: [ readOnly("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Total"),
                         "stundenzaehler_total_value", { unit: unitHours, large: true, level: 1 }) ],
        bzh2: [ arrows("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Tubes"), "stundenzaehler_tubes",
                       { unit: unitHours, large: true, level: 1 }),
                resetCounter("item2_2", "stundenzaehler_tubes") ],
        bzh3: [ arrows("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Facial tanner"),
                       "stundenzaehler_facialTanner", { unit: unitHours, large: true, level: 1 }),
                resetCounter("item2_2", "stundenzaehler_facialTanner") ],
        bzh4: [ readOnly("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Number of sunbaths"),
                         "stundenzaehler_sunbaths_value", { large: true, level: 1 }),
                resetCounter("item2_2", "stundenzaehler_sunbaths") ],

        // ---- audio
        audio1: [
            onOff("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "MP3 - internal"), "audio_mp3internal", 1),
            onOff("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "MP3 - external / \n bluetooth"), "audio_mp3external", 1),
            onOff("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "USB MP3"), "audio_mp3USB", 1) ],
        audio2: [
            onOff("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Studio Line-in"), "audio_studioLineIn", 1),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "No. of channels"), "audio_studiochannel", { level: 1 }),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "BCD - / Pulse - Code"), "audio_bcdPulseCode",
                   { large: true, level: 1 }) ],
        audio3: [
            onOff("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "vocara"), "audio_vocara", 1),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "vocara language"), "audio_language",
                   { large: true, level: 1 }) ],
        audio4: [
            onOff("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Music nonstop"), "audio_musicNonstop", 1),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Source music nonstop"),
                   "audio_musicSourceNonstop", { level: 1 }) ],
        audio5: [
            arrows("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Volume tanning"), "audio_volumeTanning",
                   { unit: unitVolume, level: 1 }),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Volume standby"), "audio_volumeStandby",
                   { unit: unitVolume, level: 1 }),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "Max. volume"), "audio_volumeMax",
                   { unit: unitMaxVolume, level: 1 }) ],
        audio6: [
            arrows("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Video-Volume standby"),
                   "audio_volumeVideoStandby", { unit: unitVolume, level: 1 }),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Video-Volume Fan run-on"),
                   "audio_volumeVideoFanRunOn", { unit: unitVolume, level: 1 }) ],
        audio7: [
            arrows("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Volume vocara"), "audio_volumeVocara",
                   { unit: unitDb, level: 1 }),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Volume studio"), "audio_volumeStudio",
                   { unit: unitDb, level: 1 }),
            onOff("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "Dynamic volume adjustment"),
                  "audio_dynamic_vol_adjustment", 1) ],
        // The registry spells the treble down keys "Teble"; they are the
        // controller's names and stay as they are.
        audio8: [
            c.updown("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Treble"), "audio_eqStudioTreble_up",
                     "audio_eqStudioTeble_down", "audio_eqStudioTreble_value", { unit: unitDb, level: 1 }),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "High Bass"), "audio_eqStudioHighBass",
                   { unit: unitDb, level: 1 }),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "Low Bass"), "audio_eqStudioLowBass",
                   { unit: unitDb, level: 1 }) ],
        audio9: [
            c.updown("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Treble"), "audio_eqMp3Treble_up",
                     "audio_eqMp3Teble_down", "audio_eqMp3Treble_value", { unit: unitDb, level: 1 }),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "High Bass"), "audio_eqMp3HighBass",
                   { unit: unitDb, level: 1 }),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "Low Bass"), "audio_eqMp3LowBass",
                   { unit: unitDb, level: 1 }) ],

        // ---- aqua cooling
        aqua1: [
            onOff("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "ruriRavo"), "ruriRavo_ruriRavo", 1),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "spray time"), "ruriRavo_sprayTime",
                   { unit: unitSec, level: 1 }),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "cycle time"), "ruriRavo_cycleTime",
                   { unit: unitMin, level: 1 }) ],
        aqua2: [
            startCycle("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "testcycle"),
                       "ruriRavo_testCycle_switch", "ruriRavo_testCycle_value"),
            onOff("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "endurance testcycle"),
                  "ruriRavo_enduranceTestcycle", 1),
            startCycle("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "initialization"),
                       "ruriRavo_initialization_button", "ruriRavo_initialization_value",
                       { blockNavigationWhileActive: true }) ],

        // ---- aroma (the timer sub-pages follow below)
        aroma1: [
            onOff("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "aroma"), "aroma_aroma", 1),
            c.reset("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "aroma status"),
                    "aroma_reset_button", "aroma_reset_value", 1),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "cycle time"), "aroma_cycleTime",
                   { unit: unitMin, level: 1 }) ],
        aroma2: [
            arrows("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "aroma cabin automatic"), "aroma_mode",
                   { large: true, level: 1 }),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "aroma cabin cycles per hour"),
                   "aroma_cyclesPerHour", { level: 1 }),
            startCycle("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "testcycle"),
                       "aroma_startTestcycle_button", "aroma_startTestcycle_value") ],

        // ---- skin sensor
        kivaro1: [
            arrows("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Kivaro-only"), "kivaro_KivaroOnly", { level: 1 }),
            onOff("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Time Display"), "kivaro_timeDisplay", 2),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "Kivaro tanning time"), "kivaro_sunTime",
                   { unit: unitMin, level: 2 }) ],
        kivaro2: [
            arrows("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Adjust"), "kivaro_adjust", { level: 2 }),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Target value quicktest"),
                   "kivaro_targetValueQuicktest", { level: 2 }),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "Melanin min."), "kivaro_melaninMin", { level: 2 }) ],
        kivaro3: [
            arrows("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Melanin min. runtime"),
                   "kivaro_melaninMinRuntime", { level: 2 }),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Volume"), "kivaro_volume",
                   { unit: unitDb, level: 2 }) ],
        kivaro4: [ readOnly("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Sensor - Check"),
                            "kivaro_sensorCheck_value", { large: true, level: 1 }) ],

        // ---- UV
        uv1: [
            arrows("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Tubes"), "uv_tubes", { level: 2 }),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Facial tanner"), "uv_facialTanner", { level: 2 }) ],
        uv2: [
            arrows("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "channel 1"), "uv_EERadjustCh1",
                   { unit: unitPercent, level: 2 }),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "channel 2"), "uv_EERadjustCh2",
                   { unit: unitPercent, level: 2 }),
            arrows("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "channel 3"), "uv_EERadjustCh3",
                   { unit: unitPercent, level: 2 }) ],
        uv3: [
            arrows("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "channel 4"), "uv_EERadjustCh4",
                   { unit: unitPercent, level: 2 }),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "channel 5"), "uv_EERadjustCh5",
                   { unit: unitPercent, level: 2 }) ],

        // ---- service
        service1: [
            c.qvdButton("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Factory reset"),
                        "service_reset_button", "service_reset_value",
                        { images: startBlinkImages, blinkTime: 500, holdForPress: true,
                          notification: QT_TRANSLATE_NOOP("SettingsCatalogue", "in progress"),
                          info: holdInfo, level: 2 }),
            c.spezial("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Reboot"), "reboot",
                      { showButton: true, holdForPress: true, level: 1 }) ],
        service2: [
            c.pinKeypad("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Service-Code Level 1"), {
                defaultCode: "service_ServiceCodeL1_value", notAllowed: "service_ServiceCodeL3_value",
                storeCode: "service_ServiceCodeL1_value", state: "service_ServiceCodeL1_state" }, 2) ],
        service3: [
            c.pinKeypad("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Service-Code Level 2"), {
                defaultCode: "service_ServiceCodeL2_2_value", notAllowed: "service_ServiceCodeL3_value",
                storeCode: "service_ServiceCodeL2_1_value", state: "service_ServiceCodeL2_state" }, 2) ],
        service4: [
            c.tabelle("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Software"), [
                [QT_TRANSLATE_NOOP("SettingsCatalogue", "Type"), "service_SoftwareType_value"],
                [QT_TRANSLATE_NOOP("SettingsCatalogue", "Variant"), "service_SoftwareVariant_value"],
                [QT_TRANSLATE_NOOP("SettingsCatalogue", "First upload"), "service_firstPCupload_value"],
                [QT_TRANSLATE_NOOP("SettingsCatalogue", "Last upload"), "service_lastPCupload_value"] ]) ],
        // Twelve rows reserved, eleven described: the last one stays blank.
        service5: [
            c.tabelle("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Firmware"), [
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
        service6: [
            servicemode("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Service without tanning"),
                        "service_servicemodeWithoutTubes"),
            servicemode("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Service with tanning"),
                        "service_servicemodeWithTubes") ],
        service7: [ arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Contrast"), "service_iDisplayContrast",
                           { level: 1 }) ],
        service8: [
            c.tabelle("item1l_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Solarium identification"), [
                [QT_TRANSLATE_NOOP("SettingsCatalogue", "Configuration code"), "service_identification_ConfigCode_value"],
                [QT_TRANSLATE_NOOP("SettingsCatalogue", "Variant code"), "service_identification_VariantCode_value"],
                [QT_TRANSLATE_NOOP("SettingsCatalogue", "Serial number"), "service_identification_SerialNo_value"] ]) ],
        service10: [
            c.spezial("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Touchscreen Test"), "touchtest",
                      { showButton: true, holdForPress: true, level: 1 }),
            c.spezial("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Screen Test"), "screentest",
                      { showButton: true, holdForPress: true, level: 1 }),
            c.spezial("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "CPU Temperature"), "temperature",
                      { showText: true, level: 1 }) ],

        // ---- event log
        eventlog1: [ c.eventlog("item1l_1", undefined) ],

        // ---- air conditioning
        aircon1: [
            onOff("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Aircondition"), "aircon_aircon", 1),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Start level body fan"), "aircon_startlevel",
                   { level: 1 }) ],

        // ---- preselection
        preselection1: [
            arrows("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "UV Typ"), "vorauswahl_uv_typ",
                   { large: true, level: 1 }),
            arrows("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Audio"), "vorauswahl_audio",
                   { large: true, level: 1 }),
            onOff("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "vocara"), "vorauswahl_voice", 1) ],
        preselection2: [
            onOff("item3_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Aircondition"), "vorauswahl_klima", 1),
            onOff("item3_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Aroma"), "vorauswahl_aroma", 1),
            onOff("item3_3", QT_TRANSLATE_NOOP("SettingsCatalogue", "ruriRavo"), "vorauswahl_aqua", 1) ],

        // ---- Bluetooth
        bluetooth1: [
            arrows("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "Name"), "bluetooth_name",
                   { large: true, level: 2 }),
            arrows("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "Powerlevel"), "bluetooth_powerLevel",
                   { level: 2 }) ]
    }

    // The timer sub-pages are one rule over the key grids of the registry:
    // prefix_day_slot_ followed by hourUp, hourDown, minuteUp, minuteDown,
    // hour, minute and reset.
    for (var d = 0; d < timerDays.length; ++d) {
        var light = "timerDekoLight_" + timerDays[d] + "_"
        subPages["timerLight" + (2 * d + 1)] = [
            c.timerSlot("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "A-ON"), light + "aOn_", 1),
            c.timerSlot("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "A-OFF"), light + "aOff_", 1) ]
        subPages["timerLight" + (2 * d + 2)] = [
            c.timerSlot("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "B-ON"), light + "bOn_", 1),
            c.timerSlot("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "B-OFF"), light + "bOff_", 1) ]
        var aroma = "aroma_" + timerDays[d] + "_"
        subPages["aroma" + (d + 3)] = [
            c.timerSlot("item2_1", QT_TRANSLATE_NOOP("SettingsCatalogue", "ON"), aroma + "on_", 1),
            c.timerSlot("item2_2", QT_TRANSLATE_NOOP("SettingsCatalogue", "OFF"), aroma + "off_", 1) ]
    }

    return { pages: pages, subPages: subPages }
}
