// Every settings page of the real main window compared, as data, with the
// table below: menu frame level, headline, title picture, sub-pages with
// titles and the indices the controller knows them by, and for each
// sub-page the controls created, their documents, placement areas, texts,
// identifiers, units, sizes and levels. Then the cases that matter on the
// bed: read-only values that send nothing, the blank twelfth firmware row,
// the two-line audio title, the touch-screen test numbered 9, and the UV
// page with and without EER adjustment. A screenshot of each page's first
// sub-page is written to <build>/screenshots/catalogue-<page>.png.

#include "defines.h"
#include "displayruntime.h"
#include "registryview.h"
#include "settingspoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

using namespace SettingsPoints;

namespace {

// Drives one running display through a UiHarness and compares the QML objects it finds there, by
// object name, with plain structs built in this source. The small helper functions turn a short
// row into a full Ctl, catalogue() arranges these into pages, and page_data() hands each page to
// page() as one test row. There show() brings the page up, subPageAt() makes a sub-page current
// and waits for it, and compareControls() checks its controls. The harness is shared by the test
// functions and keeps its state between them, so pending frames are drained before each one, and
// the function that restarts the display runs last.
const quint16 port = testCanPort();

// One expected control. `keys` maps a property to the registry key whose
// value it must hold (an empty key: the property must be 0); `props` maps a
// property to its exact value; a props value "@name" means the main
// window's object of that name.
struct Ctl
{
    // Compared with documentOf(), so this is the QML type name without its generated suffix, for
    // example "Updown".
    QString document;
    // Name of the property of the sub-page that holds the placement item. The control must sit two
    // parents below that item, not merely somewhere inside the sub-page.
    QString area;
    // A null string means that the control may lack the property "titel"; if it has one, it must
    // be empty. Any other text must match exactly, line breaks and trailing blanks included.
    QString titel;
    QVector<QPair<QByteArray, QString>> keys;
    // Booleans are compared as booleans and "@name" by object identity; everything else is
    // compared as text, so a number matches whether QML holds it as an integer or a real.
    QVariantMap props;
    int level = -1; // -1: a control without lock
};

// The place in Page::subPages is the position in the view, counted from 0. It is kept apart from
// `index`, because the two differ where a number is skipped.
struct SubPage
{
    // Stem of the object names: sub-page "audio5" is found as "subPage_audio5" and its controls as
    // "audio5_1", "audio5_2" and so on, numbered by their order in `controls` and not by their
    // area.
    QString name;
    QString titel;
    // What subPageIndexAt() must return for the position. Usually equal to it, but "service10"
    // stands at position 8 and has index 9.
    int index;
    QVector<Ctl> controls;
};

// One row of the page() test. It needs a metatype declaration, given after the namespace, to
// travel through the test data table.
struct Page
{
    // Serves four purposes: registry key of the page, object name of its frame, name of the test
    // row, and, with "Menu" turned into "Settings", object name of the item that holds the
    // sub-pages.
    QString menu;
    // Expected "securelevel" of the page frame itself. The controls carry their own level in
    // Ctl::level, which may be higher: "serviceMenu" has frame level 1 but several controls of
    // level 2.
    int frameLevel;
    QString headline;
    QString image;
    QVector<SubPage> subPages;
};

// --- shapes of controls ---------------------------------------------------

Ctl updown(const QString &area, const QString &titel, const QString &up, const QString &down,
           const QString &value, int level, const QString &unit = {}, bool large = false)
{
    // An empty `up` or `down` demands that the property is present and 0, which is how a read-only
    // value is described. The unit is always checked, so a row without one states that the control
    // shows none.
    return {QStringLiteral("Updown"),
            area,
            titel,
            {{"upCANID", up}, {"downCANID", down}, {"valueCANID", value}},
            {{QStringLiteral("unit"), unit}, {QStringLiteral("large"), large}},
            level};
}

// Derives the three keys from one stem: "audio_volumeMax" gives "audio_volumeMax_up",
// "audio_volumeMax_down" and "audio_volumeMax_value". Where the keys do not share a stem, as in
// the two "Treble" rows, updown() is called with each key spelled out.
Ctl arrows(const QString &area, const QString &titel, const QString &stem, int level,
           const QString &unit = {}, bool large = false)
{
    return updown(area, titel, stem + "_up", stem + "_down", stem + "_value", level, unit, large);
}

// Takes the complete value key, with its "_value" ending, unlike arrows(), which appends it. The
// two empty keys make compareControls() expect 0 for both arrow identifiers.
Ctl readOnly(const QString &area, const QString &titel, const QString &value, int level,
             const QString &unit = {}, bool large = false)
{
    return updown(area, titel, {}, {}, value, level, unit, large);
}

// The stem gets "_switch" for the key that is sent and "_value" for the one that is shown, so
// "audio_vocara" stands for "audio_vocara_switch" and "audio_vocara_value".
Ctl onOff(const QString &area, const QString &titel, const QString &stem, int level)
{
    return {QStringLiteral("Switch"),
            area,
            titel,
            {{"switchCANID", stem + "_switch"}, {"valueCANID", stem + "_value"}},
            {},
            level};
}

// Every button() row must show exactly this text, so a changed wording in the display is followed
// here once and not in each row.
const QString holdInfo = QStringLiteral("Hold for 2 sec to activate");
const QString startOff = QStringLiteral("image://artwork/Start_Button_aus.png");
const QString startOn = QStringLiteral("image://artwork/Start_Button_an.png");
const QString startBlink = QStringLiteral("image://artwork/Start_Button_blink.png");

// The blink time follows from the blink picture: 500 with one, 0 when `blink` is empty, as in the
// service mode and counter reset rows. Holding is expected of all these buttons, so it is no
// parameter.
Ctl button(const QString &area, const QString &titel, const QString &pressed, const QString &value,
           int level, const QString &off, const QString &on, const QString &blink,
           const QString &notification, bool blocks = false)
{
    return {QStringLiteral("QVDButton"),
            area,
            titel,
            {{"buttonPressedVariableID", pressed}, {"buttonValueVariableID", value}},
            {{QStringLiteral("inactiveImagePath"), off},
             {QStringLiteral("activeImagePath"), on},
             {QStringLiteral("blinkImagePath"), blink},
             {QStringLiteral("blinkTime"), blink.isEmpty() ? 0 : 500},
             {QStringLiteral("holdForPress"), true},
             {QStringLiteral("notification"), notification},
             {QStringLiteral("info"), holdInfo},
             {QStringLiteral("blockNavigationWhileActive"), blocks}},
            level};
}

// Fixed to the lower or second area "item2_2", since it always accompanies a counter in "item2_1".
// The stem "stundenzaehler_tubes" gives "stundenzaehler_tubes_reset_button" and
// "stundenzaehler_tubes_reset_value". Without a blink picture the blink time is 0.
Ctl resetCounter(const QString &stem)
{
    return button(QStringLiteral("item2_2"), QStringLiteral("Reset"), stem + "_reset_button",
                  stem + "_reset_value", 1, QStringLiteral("image://artwork/Reset_Button_aus.png"),
                  QStringLiteral("image://artwork/Reset_Button_an.png"), {},
                  QStringLiteral("resetting"));
}

// These items have no registry keys to compare; `aufgabe` tells them apart. Button and text
// exclude each other, so `showText` is expected as the opposite of `showButton`: the temperature
// row passes false and thus demands the text.
Ctl spezial(const QString &area, const QString &titel, const QString &aufgabe, bool button,
            bool hold)
{
    return {QStringLiteral("SpezialItem"),
            area,
            titel,
            {},
            {{QStringLiteral("aufgabe"), aufgabe},
             {QStringLiteral("showButton"), button},
             {QStringLiteral("showText"), !button},
             {QStringLiteral("holdForPress"), hold}},
            1};
}

// `rows` alternates description and registry key and must have an even number of entries, because
// the loop reads rows.at(i + 1) for each pair. `length` is stated separately and is not derived
// from the list, so both have to be changed when a row is added.
Ctl table(const QString &titel, const QStringList &rows, int length)
{
    Ctl c {QStringLiteral("Tabelle"),
           QStringLiteral("item1l_1"),
           titel,
           {},
           {{QStringLiteral("table_length"), length}},
           -1};
    // Rows are numbered from 1: i = 2 gives "row2", with entry 2 as "row2Description" and entry 3
    // as the key for "row2Value". An empty pair stays in the list and demands an empty text and
    // the identifier 0.
    for (int i = 0; i < rows.size(); i += 2) {
        const QString row = QStringLiteral("row%1").arg(i / 2 + 1);
        c.props.insert(row + "Description", rows.at(i));
        c.keys.append({(row + "Value").toLatin1(), rows.at(i + 1)});
    }
    return c;
}

// The prefix must end where the key's last part begins: "dateTime_time_" gives
// "dateTime_time_hourUp", and "timerDekoLight_mon_aOn_" gives "timerDekoLight_mon_aOn_hourUp".
// Without reset the property is still expected to exist, holding 0.
Ctl clock(const QString &area, const QString &titel, const QString &prefix, bool withReset)
{
    return {QStringLiteral("Uhrzeit"),
            area,
            titel,
            {{"hourUpCANID", prefix + "hourUp"},
             {"hourDownCANID", prefix + "hourDown"},
             {"minuteUpCANID", prefix + "minuteUp"},
             {"minuteDownCANID", prefix + "minuteDown"},
             {"hourValueCANID", prefix + "hour"},
             {"minuteValueCANID", prefix + "minute"},
             {"resetCANID", withReset ? prefix + "reset" : QString()}},
            {},
            1};
}

// `defaultCode` and `store` are separate because they may differ: level 1 uses the same key for
// both, level 2 uses "service_ServiceCodeL2_2_value" and "service_ServiceCodeL2_1_value". The code
// that is not allowed is the level-3 one in both cases.
Ctl pinKeypad(const QString &titel, const QString &defaultCode, const QString &store,
              const QString &state)
{
    return {QStringLiteral("PinKeypad"),
            QStringLiteral("item1l_1"),
            titel,
            {{"defaultCodeCANID", defaultCode},
             {"notAllowedCANID", QStringLiteral("service_ServiceCodeL3_value")},
             {"storeCodeCANID", store},
             {"stateCANID", state}},
            {},
            2};
}

// The "@" put before the model name makes compareControls() look up the main window's object and
// compare pointers, so a control bound to the other playlist's model fails even if both lists hold
// the same entries.
Ctl withList(const QString &document, const QString &area, const QString &titel,
             const QString &model, int level)
{
    return {document,
            area,
            titel,
            {},
            {{QStringLiteral("listModel"), QVariant(QLatin1Char('@') + model)}},
            level};
}

// --- the catalogue ----------------------------------------------------------

QVector<SubPage> lightTimers()
{
    // `days` holds the key parts and `names` the titles. Both are read with the same number, so
    // they must keep the same order and length.
    static const char *days[] = {"monSun", "mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    static const char *names[] = {"Monday - Sunday", "Monday", "Tuesday",  "Wednesday",
                                  "Thursday",        "Friday", "Saturday", "Sunday"};
    QVector<SubPage> result;
    // Two sub-pages per day, slot A for odd k and B for even k. k = 3 gives d = 1: "timerLight3",
    // titled "Monday A", with keys starting "timerDekoLight_mon_aOn_" and
    // "timerDekoLight_mon_aOff_"; k = 16 gives d = 7, "Sunday B". The index is k itself because
    // "dynLight", placed before this list, has index 0.
    for (int k = 1; k <= 16; ++k) {
        const int d = (k - 1) / 2;
        const QString p = k % 2 ? QStringLiteral("A") : QStringLiteral("B");
        const QString slot = k % 2 ? QStringLiteral("a") : QStringLiteral("b");
        const QString stem =
            QStringLiteral("timerDekoLight_%1_%2").arg(QLatin1String(days[d]), slot);
        result.append({QStringLiteral("timerLight%1").arg(k),
                       QLatin1String(names[d]) + QLatin1Char(' ') + p,
                       k,
                       {clock("item2_1", p + "-ON", stem + "On_", true),
                        clock("item2_2", p + "-OFF", stem + "Off_", true)}});
    }
    return result;
}

// Continues the numbering after "aroma1" and "aroma2", which catalogue() puts in front of this
// list.
QVector<SubPage> aromaTimers()
{
    static const char *days[] = {"monSun", "mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    static const char *names[] = {"Monday - Sunday", "Monday", "Tuesday",  "Wednesday",
                                  "Thursday",        "Friday", "Saturday", "Sunday"};
    QVector<SubPage> result;
    // Names count from 1 and indices from 0, hence k - 1, and the day tables start at k = 3, hence
    // k - 3. So k = 3 gives "aroma3", index 2, "Monday - Sunday" with "aroma_monSun_on_hourUp",
    // and k = 10 gives "aroma10", index 9, "Sunday".
    for (int k = 3; k <= 10; ++k) {
        const QString stem = QStringLiteral("aroma_%1_").arg(QLatin1String(days[k - 3]));
        result.append({QStringLiteral("aroma%1").arg(k),
                       QLatin1String(names[k - 3]),
                       k - 1,
                       {clock("item2_1", "ON", stem + "on_", true),
                        clock("item2_2", "OFF", stem + "off_", true)}});
    }
    return result;
}

// Used twice: catalogue() takes only the first entry, for a display started without the
// adjustment, and uvPageWithEerAdjustment() compares all three. A change to "uv1" therefore
// affects both tests.
const QVector<SubPage> uvWithEer = {
    {"uv1",
     "UV level",
     0,
     {arrows("item2_1", "Tubes", "uv_tubes", 2),
      arrows("item2_2", "Facial tanner", "uv_facialTanner", 2)}},
    {"uv2",
     "Eer adjust 1",
     1,
     {arrows("item3_1", "channel 1", "uv_EERadjustCh1", 2, "[ % ]"),
      arrows("item3_2", "channel 2", "uv_EERadjustCh2", 2, "[ % ]"),
      arrows("item3_3", "channel 3", "uv_EERadjustCh3", 2, "[ % ]")}},
    {"uv3",
     "Eer adjust 2",
     2,
     {arrows("item2_1", "channel 4", "uv_EERadjustCh4", 2, "[ % ]"),
      arrows("item2_2", "channel 5", "uv_EERadjustCh5", 2, "[ % ]")}},
};

QVector<Page> catalogue()
{
    // The units are compared as exact text, including brackets and the blanks inside them.
    const QString min = QStringLiteral("[ min. ]");
    const QString hrs = QStringLiteral("[ hrs. ]");
    const QString dB = QStringLiteral("[ dB ]");
    const QString vol = QStringLiteral("[ 0-9 ]");

    // The order of pages is the order of the test rows; the order of sub-pages and of controls is
    // part of what is checked. A control's number comes from its place in the list, so the single
    // control of "service7" is "service7_1" although it sits in "item3_2". A `{}` for a title is a
    // null string, not an empty title that must exist.
    return {
        {"videoMenu",
         1,
         "Video / Picture",
         "image://artwork/bildvideoIcon.png",
         {{"videoSettings",
           "Settings",
           0,
           {withList("PlaylistSetting", "item2_1", "playlist start", "beforePlaylistModel", 1),
            withList("PlaylistSetting", "item2_2", "playlist end", "afterPlaylistModel", 1)}},
          {"pictureTime",
           "Picture time",
           1,
           {withList("PlaylistPicTime", "item2_1", "playlist start picture time",
                     "beforePlaylistModel", 1),
            withList("PlaylistPicTime", "item2_2", "playlist end picture time",
                     "afterPlaylistModel", 1)}},
          {"videoPlaylistStart",
           "Playlist start",
           2,
           {withList("Playlist", "item1l_1", {}, "beforePlaylistModel", -1)}},
          {"videoPlaylistEnd",
           "Playlist end",
           3,
           {withList("Playlist", "item1l_1", {}, "afterPlaylistModel", -1)}},
          {"videoLibrary", "Library", 4, {{"MediaLibrary", "item1l_1", {}, {}, {}, -1}}},
          {"videoUpload", "Upload", 5, {{"UsbStorageMedia", "item1l_1", {}, {}, {}, -1}}}}},
        {"dateTimeMenu",
         1,
         "Date / Time",
         "image://artwork/date_timeIcon.png",
         {{"dateTime1",
           "Date / Time",
           0,
           {{"Datum",
             "item2_1",
             "Date",
             {{"yearUpPressedVariableID", "dateTime_date_yearUp"},
              {"yearDownPressedVariableID", "dateTime_date_yearDown"},
              {"monthUpPressedVariableID", "dateTime_date_monthUp"},
              {"monthDownPressedVariableID", "dateTime_date_monthDown"},
              {"dayUpPressedVariableID", "dateTime_date_dayUp"},
              {"dayDownPressedVariableID", "dateTime_date_dayDown"},
              {"yearValueVariableID", "dateTime_date_year"},
              {"monthValueVariableID", "dateTime_date_month"},
              {"dayValueVariableID", "dateTime_date_day"}},
             {},
             1},
            clock("item2_2", "Time", "dateTime_time_", false)}}}},
        {"timerLightMenu", 1, "Decorative light", "image://artwork/timerIcon.png",
         QVector<SubPage> {
             {"dynLight",
              "Decorative light",
              0,
              {arrows("item2_1", "dynamic light", "timerDekoLight_dynLight", 1),
               arrows("item2_2", "beauty booster", "timerDekoLight_velanorStandby", 1)}}} +
             lightTimers()},
        {"maxTanningMenu",
         2,
         "Maximum tanning time",
         "image://artwork/maxTanningIcon.png",
         {{"maxTanning1",
           "Maximum tanning time",
           0,
           {arrows("item3_2", {}, "maxSuntime", 2, min)}}}},
        {"bzhMenu",
         1,
         "Operating hours",
         "image://artwork/hoursIcon.png",
         {{"bzh1",
           "Total",
           0,
           {readOnly("item3_2", "Total", "stundenzaehler_total_value", 1, hrs, true)}},
          {"bzh2",
           "Tubes",
           1,
           {arrows("item2_1", "Tubes", "stundenzaehler_tubes", 1, hrs, true),
            resetCounter("stundenzaehler_tubes")}},
          {"bzh3",
           "Facial tanner",
           2,
           {arrows("item2_1", "Facial tanner", "stundenzaehler_facialTanner", 1, hrs, true),
            resetCounter("stundenzaehler_facialTanner")}},
          {"bzh4",
           "Number of sunbaths",
           3,
           {readOnly("item2_1", "Number of sunbaths", "stundenzaehler_sunbaths_value", 1, {}, true),
            resetCounter("stundenzaehler_sunbaths")}}}},
        {"audioMenu",
         1,
         "Audio",
         "image://artwork/audioIcon.png",
         {{"audio1",
           "MP3 ",
           0,
           {onOff("item3_1", "MP3 - internal", "audio_mp3internal", 1),
            onOff("item3_2", "MP3 - external / \n bluetooth", "audio_mp3external", 1),
            onOff("item3_3", "USB MP3", "audio_mp3USB", 1)}},
          {"audio2",
           "Studiomusic",
           1,
           {onOff("item3_1", "Studio Line-in", "audio_studioLineIn", 1),
            arrows("item3_2", "No. of channels", "audio_studiochannel", 1),
            arrows("item3_3", "BCD - / Pulse - Code", "audio_bcdPulseCode", 1, {}, true)}},
          {"audio3",
           "vocara",
           2,
           {onOff("item2_1", "vocara", "audio_vocara", 1),
            arrows("item2_2", "vocara language", "audio_language", 1, {}, true)}},
          {"audio4",
           "Music nonstop",
           3,
           {onOff("item2_1", "Music nonstop", "audio_musicNonstop", 1),
            arrows("item2_2", "Source music nonstop", "audio_musicSourceNonstop", 1)}},
          {"audio5",
           "Volume",
           4,
           {arrows("item3_1", "Volume tanning", "audio_volumeTanning", 1, vol),
            arrows("item3_2", "Volume standby", "audio_volumeStandby", 1, vol),
            arrows("item3_3", "Max. volume", "audio_volumeMax", 1, "[ 5-9 ]")}},
          {"audio6",
           "Volume video",
           5,
           {arrows("item2_1", "Video-Volume standby", "audio_volumeVideoStandby", 1, vol),
            arrows("item2_2", "Video-Volume Fan run-on", "audio_volumeVideoFanRunOn", 1, vol)}},
          {"audio7",
           "Volume adaption",
           6,
           {arrows("item3_1", "Volume vocara", "audio_volumeVocara", 1, dB),
            arrows("item3_2", "Volume studio", "audio_volumeStudio", 1, dB),
            onOff("item3_3", "Dynamic volume adjustment", "audio_dynamic_vol_adjustment", 1)}},
          {"audio8",
           "Equalizer studio",
           7,
           {updown("item3_1", "Treble", "audio_eqStudioTreble_up", "audio_eqStudioTeble_down",
                   "audio_eqStudioTreble_value", 1, dB),
            arrows("item3_2", "High Bass", "audio_eqStudioHighBass", 1, dB),
            arrows("item3_3", "Low Bass", "audio_eqStudioLowBass", 1, dB)}},
          {"audio9",
           "Equalizer MP3",
           8,
           {updown("item3_1", "Treble", "audio_eqMp3Treble_up", "audio_eqMp3Teble_down",
                   "audio_eqMp3Treble_value", 1, dB),
            arrows("item3_2", "High Bass", "audio_eqMp3HighBass", 1, dB),
            arrows("item3_3", "Low Bass", "audio_eqMp3LowBass", 1, dB)}}}},
        {"aquaMenu",
         1,
         "ruriRavo",
         "image://artwork/aquaIcon.png",
         {{"aqua1",
           "Settings",
           0,
           {onOff("item3_1", "ruriRavo", "ruriRavo_ruriRavo", 1),
            arrows("item3_2", "spray time", "ruriRavo_sprayTime", 1, "[ sec. ]"),
            arrows("item3_3", "cycle time", "ruriRavo_cycleTime", 1, min)}},
          {"aqua2",
           "Test & Init",
           1,
           {button("item3_1", "testcycle", "ruriRavo_testCycle_switch", "ruriRavo_testCycle_value",
                   1, startOff, startOn, startBlink, "running"),
            onOff("item3_2", "endurance testcycle", "ruriRavo_enduranceTestcycle", 1),
            button("item3_3", "initialization", "ruriRavo_initialization_button",
                   "ruriRavo_initialization_value", 1, startOff, startOn, startBlink, "running",
                   true)}}}},
        {"aromaMenu", 1, "Aroma", "image://artwork/aromaIcon.png",
         QVector<SubPage> {
             {"aroma1",
              "Basic settings - 1",
              0,
              {onOff("item3_1", "aroma", "aroma_aroma", 1),
               {"Reset",
                "item3_2",
                "aroma status",
                {{"buttonCANID", "aroma_reset_button"}, {"valueCANID", "aroma_reset_value"}},
                {},
                1},
               arrows("item3_3", "cycle time", "aroma_cycleTime", 1, min)}},
             {"aroma2",
              "Basic settings - 2",
              1,
              {arrows("item3_1", "aroma cabin automatic", "aroma_mode", 1, {}, true),
               arrows("item3_2", "aroma cabin cycles per hour", "aroma_cyclesPerHour", 1),
               button("item3_3", "testcycle", "aroma_startTestcycle_button",
                      "aroma_startTestcycle_value", 1, startOff, startOn, startBlink,
                      "running")}}} +
             aromaTimers()},
        {"kivaroMenu",
         1,
         "kivaro",
         "image://artwork/kivaroIcon.png",
         {{"kivaro1",
           "Basic settings - 1",
           0,
           {arrows("item3_1", "Kivaro-only", "kivaro_KivaroOnly", 1),
            onOff("item3_2", "Time Display", "kivaro_timeDisplay", 2),
            arrows("item3_3", "Kivaro tanning time", "kivaro_sunTime", 2, min)}},
          {"kivaro2",
           "Basic settings - 2",
           1,
           {arrows("item3_1", "Adjust", "kivaro_adjust", 2),
            arrows("item3_2", "Target value quicktest", "kivaro_targetValueQuicktest", 2),
            arrows("item3_3", "Melanin min.", "kivaro_melaninMin", 2)}},
          {"kivaro3",
           "Basic settings - 3",
           2,
           {arrows("item2_1", "Melanin min. runtime", "kivaro_melaninMinRuntime", 2),
            arrows("item2_2", "Volume", "kivaro_volume", 2, dB)}},
          {"kivaro4",
           "Sensor check",
           3,
           {readOnly("item3_2", "Sensor - Check", "kivaro_sensorCheck_value", 1, {}, true)}}}},
        {"uvMenu", 2, "UV", "image://artwork/UVIcon.png", {uvWithEer.first()}},
        {"serviceMenu",
         1,
         "Service",
         "image://artwork/serviceIcon.png",
         {{"service1",
           "Factory reset",
           0,
           {button("item2_1", "Factory reset", "service_reset_button", "service_reset_value", 2,
                   startOff, startOn, startBlink, "in progress"),
            spezial("item2_2", "Reboot", "reboot", true, true)}},
          {"service2",
           "Service-Code Level 1",
           1,
           {pinKeypad("Service-Code Level 1", "service_ServiceCodeL1_value",
                      "service_ServiceCodeL1_value", "service_ServiceCodeL1_state")}},
          {"service3",
           "Service-Code Level 2",
           2,
           {pinKeypad("Service-Code Level 2", "service_ServiceCodeL2_2_value",
                      "service_ServiceCodeL2_1_value", "service_ServiceCodeL2_state")}},
          {"service4",
           "Software",
           3,
           {table("Software",
                  {"Type", "service_SoftwareType_value", "Variant", "service_SoftwareVariant_value",
                   "First upload", "service_firstPCupload_value", "Last upload",
                   "service_lastPCupload_value"},
                  4)}},
          {"service5",
           "Firmware",
           4,
           {table("Firmware",
                  {"mainboard application", "service_firmwareVersion_basis_appl_value",
                   "mainboard bootloader", "service_firmwareVersion_basis_bl_value", "int. display",
                   "service_firmwareVersion_mhmi_value", "ext. display",
                   "service_firmwareVersion_shmi_value", "audiomodul",
                   "service_firmwareVersion_am_value", "dynamic light modul",
                   "service_firmwareVersion_rgb_value", "ACS-modul",
                   "service_firmwareVersion_acs_value", "Aqua-Aroma-modul",
                   "service_firmwareVersion_aqua_aroma_value", "Velanor-modul",
                   "service_firmwareVersion_velanor_value", "Bluetooth-modul",
                   "service_firmwareVersion_bluetooth_value", "Dali-modul",
                   "service_firmwareVersion_dali_value",
                   // the twelfth row: reserved, without text or identifier
                   "", ""},
                  12)}},
          {"service6",
           "Servicemode",
           5,
           {button("item2_1", "Service without tanning", "service_servicemodeWithoutTubes_button",
                   "service_servicemodeWithoutTubes_value", 2, startOff, startOn, {},
                   "Not possible at the moment"),
            button("item2_2", "Service with tanning", "service_servicemodeWithTubes_button",
                   "service_servicemodeWithTubes_value", 2, startOff, startOn, {},
                   "Not possible at the moment")}},
          {"service7",
           "Interiour display",
           6,
           {arrows("item3_2", "Contrast", "service_iDisplayContrast", 1)}},
          {"service8",
           "Solarium identification",
           7,
           {table("Solarium identification",
                  {"Configuration code", "service_identification_ConfigCode_value", "Variant code",
                   "service_identification_VariantCode_value", "Serial number",
                   "service_identification_SerialNo_value"},
                  3)}},
          {"service10",
           "Touchscreen test",
           9,
           {spezial("item3_1", "Touchscreen Test", "touchtest", true, true),
            spezial("item3_2", "Screen Test", "screentest", true, true),
            spezial("item3_3", "CPU Temperature", "temperature", false, false)}}}},
        {"eventLogMenu",
         1,
         "Eventlog",
         "image://artwork/eventlogIcon.png",
         {{"eventlog1", "Eventlog", 0, {{"Eventlog", "item1l_1", {}, {}, {}, -1}}}}},
        {"airConMenu",
         1,
         "Aircon / ventilation",
         "image://artwork/airconIcon.png",
         {{"aircon1",
           "Basic settings",
           0,
           {onOff("item2_1", "Aircondition", "aircon_aircon", 1),
            arrows("item2_2", "Start level body fan", "aircon_startlevel", 1)}}}},
        {"preselectionMenu",
         1,
         "Preselection",
         "image://artwork/preselectIcon.png",
         {{"preselection1",
           "Basic settings - 1",
           0,
           {arrows("item3_1", "UV Typ", "vorauswahl_uv_typ", 1, {}, true),
            arrows("item3_2", "Audio", "vorauswahl_audio", 1, {}, true),
            onOff("item3_3", "vocara", "vorauswahl_voice", 1)}},
          {"preselection2",
           "Basic settings - 2",
           1,
           {onOff("item3_1", "Aircondition", "vorauswahl_klima", 1),
            onOff("item3_2", "Aroma", "vorauswahl_aroma", 1),
            onOff("item3_3", "ruriRavo", "vorauswahl_aqua", 1)}}}},
        {"bluetoothMenu",
         2,
         "Bluetooth",
         "image://artwork/btIcon.png",
         {{"bluetooth1",
           "Basic settings",
           0,
           {arrows("item2_1", "Name", "bluetooth_name", 2, {}, true),
            arrows("item2_2", "Powerlevel", "bluetooth_powerLevel", 2)}}}},
    };
}

// "Updown_QMLTYPE_12" -> "Updown"
QString documentOf(const QObject *item)
{
    // QML appends "_QMLTYPE_" and a number to the class name of a type defined in a document, and
    // the number is not stable between runs, so it is cut off. A name without that part is
    // returned whole.
    return QString::fromLatin1(item->metaObject()->className())
        .section(QLatin1String("_QMLTYPE"), 0, 0);
}

// Works on a copy, since QString::replace() changes the string in place. "audioMenu" becomes
// "audioSettings".
QString settingsName(const QString &menu)
{
    return QString(menu).replace(QLatin1String("Menu"), QLatin1String("Settings"));
}

} // namespace

// Needed by addColumn() and QFETCH. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace, after the types are complete.
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(SubPage)

class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. If it fails, the test functions are not run,
    // so they can rely on a started harness.
    void initTestCase();
    // Runs before every test function and, for the data-driven ones, before every row.
    void init();

    void page_data();
    void page();
    void readOnlyValuesSendNothing_data();
    void readOnlyValuesSendNothing();
    void firmwareTableKeepsTwelfthRowBlank();
    void audioTitleOnTwoLines();
    void touchScreenTestIsSubPageNine();
    // Has to stay the last slot: Qt Test runs them in the order of declaration, and this one
    // leaves `ui` with a display started with the EER adjustment. The "uvMenu" row of page()
    // expects one sub-page and would then find three.
    void uvPageWithEerAdjustment();

private:
    // False if the menu could not be sent, the page did not appear or the speed could not be
    // written. The default level 3 lies above the levels 1 and 2 that the catalogue's controls ask
    // for.
    bool show(const QString &menu, int level = 3);
    QQuickItem *settings(const QString &menu) const;
    QQuickItem *subPageAt(const QString &menu, int position, const QString &name);
    // Reports through the QVERIFY and QCOMPARE macros, which on failure leave only this function.
    // A caller has to ask QTest::currentTestFailed() afterwards, or it would carry on with the
    // next sub-page.
    void compareControls(QQuickItem *subPage, const SubPage &expected);

    // A pointer, so that a test can end the display and start another one with different options.
    std::unique_ptr<UiHarness> ui;
};

void tst_Catalogue::initTestCase()
{
    ui = std::make_unique<UiHarness>(port);
    QVERIFY(ui->start());
}

void tst_Catalogue::init()
{
    ui->drain();
}

QQuickItem *tst_Catalogue::settings(const QString &menu) const
{
    // The cast gives null when there is no such object or it is no visual item; page() checks for
    // that before it reads properties.
    return qobject_cast<QQuickItem *>(ui->item(settingsName(menu)));
}

bool tst_Catalogue::show(const QString &menu, int level)
{
    const int page = ui->key(menu.toLatin1().constData());
    // The order matters: the write addresses the settings item of this page by name, so it comes
    // after the page has been reported as shown.
    if (!ui->sendMenu(page, 0, level, 1) || !ui->waitForPage(page))
        return false;
    // Sub-pages are visited by the test, not animated there.
    return ui->write(settingsName(menu), "pathviewSpeed", 0);
}

// Makes the sub-page at a list position current (the view creates only the
// current one and its neighbours) and returns it once it has been built.
QQuickItem *tst_Catalogue::subPageAt(const QString &menu, int position, const QString &name)
{
    QQuickItem *view = findItem(settings(menu), QStringLiteral("settingsCompPathView"));
    if (!view)
        return nullptr;
    // Setting the index directly reaches any position without tapping through the arrows, and so
    // without depending on their wrap-around.
    view->setProperty("currentIndex", position);
    QQuickItem *subPage = nullptr;
    // qWaitFor() keeps the event loop running between attempts, which the view needs to build the
    // item. After 3 seconds without success the caller gets null.
    const bool built = QTest::qWaitFor(
        [&] {
            subPage = findItem(view, QLatin1String("subPage_") + name);
            return subPage != nullptr;
        },
        3000);
    return built ? subPage : nullptr;
}

void tst_Catalogue::compareControls(QQuickItem *subPage, const SubPage &expected)
{
    for (int i = 0; i < expected.controls.size(); ++i) {
        const Ctl &e = expected.controls.at(i);
        const QString where = QStringLiteral("%1 control %2").arg(expected.name).arg(i + 1);
        // i counts from 0 and the object names from 1, so the first control of "audio5" is
        // "audio5_1".
        QQuickItem *control =
            findItem(subPage, QStringLiteral("%1_%2").arg(expected.name).arg(i + 1));
        QVERIFY2(control, qPrintable(where + " was not created"));
        QCOMPARE(documentOf(control), e.document);

        // control -> its loader -> the placement area of the sub-page
        QQuickItem *area = subPage->property(e.area.toLatin1().constData()).value<QQuickItem *>();
        // The null checks come first, so a wrong area name or a control without a loader ends as a
        // readable failure and not as a crash.
        QVERIFY2(area && control->parentItem() && control->parentItem()->parentItem() == area,
                 qPrintable(where + " is not in " + e.area));

        // Skipped in one case only: no title expected and no such property. With a null title and
        // an existing property, the text must be empty.
        if (!e.titel.isNull() || control->property("titel").isValid())
            QCOMPARE(control->property("titel").toString(), e.titel.isNull() ? QString() : e.titel);
        // A missing property would read as 0, which no row lists as its level, so this comparison
        // also fails for a control that lost its lock.
        if (e.level >= 0)
            QCOMPARE(control->property("securelevel").toInt(), e.level);
        else // tables, lists and the event log carry no lock at all
            QVERIFY2(!control->property("securelevel").isValid(),
                     qPrintable(where + " has a lock"));

        for (const auto &key : e.keys) {
            const QVariant actual = control->property(key.first.constData());
            // Needed because a missing property reads as 0 and would pass for an empty key, whose
            // wanted value is 0.
            QVERIFY2(actual.isValid(), qPrintable(where + " has no " + key.first));
            int wanted = 0;
            if (!key.second.isEmpty()) {
                // Asked before the lookup, so a mistyped key is reported by its name instead of as
                // a mismatch of numbers.
                QVERIFY2(ui->defines().contains(key.second),
                         qPrintable("no registry key " + key.second));
                wanted = ui->key(key.second.toLatin1().constData());
            }
            // QVERIFY2 with its own text, since a plain comparison would show two numbers without
            // the control, the property or the key they belong to.
            QVERIFY2(actual.toInt() == wanted,
                     qPrintable(QStringLiteral("%1 %2: %3, wanted %4 (%5)")
                                    .arg(where, QLatin1String(key.first))
                                    .arg(actual.toInt())
                                    .arg(wanted)
                                    .arg(key.second)));
        }
        for (auto it = e.props.cbegin(); it != e.props.cend(); ++it) {
            const QVariant actual = control->property(it.key().toLatin1().constData());
            QVERIFY2(actual.isValid(), qPrintable(where + " has no " + it.key()));
            const QString wanted = it.value().toString();
            if (wanted.startsWith(QLatin1Char('@'))) {
                QObject *object =
                    ui->window(wanted.mid(1).toLatin1().constData()).value<QObject *>();
                // Without this a misspelt model name would give null, and null would match a
                // control whose model is not set.
                QVERIFY(object);
                QCOMPARE(actual.value<QObject *>(), object);
            } else if (it.value().userType() == QMetaType::Bool) {
                QVERIFY2(actual.toBool() == it.value().toBool(),
                         qPrintable(where + " " + it.key()));
            } else {
                QCOMPARE(actual.toString(), wanted);
            }
        }
    }
    // Nothing beyond the listed controls.
    QVERIFY2(
        !findItem(subPage,
                  QStringLiteral("%1_%2").arg(expected.name).arg(expected.controls.size() + 1)),
        qPrintable(expected.name + " creates more controls than listed"));
}

void tst_Catalogue::page_data()
{
    QTest::addColumn<Page>("page");
    // The row is named after the menu, so a single page can be run as "page:audioMenu". The
    // temporary list lives until the loop ends, and each page is copied into its row.
    for (const Page &p : catalogue())
        QTest::newRow(qPrintable(p.menu)) << p;
}

void tst_Catalogue::page()
{
    QFETCH(Page, page);
    QVERIFY(show(page.menu));
    QQuickItem *s = settings(page.menu);
    QVERIFY(s);

    // Read from the page frame, which carries the menu's own name, while the headline, picture and
    // count below belong to the settings item.
    QCOMPARE(ui->read(page.menu, "securelevel").toInt(), page.frameLevel);
    QCOMPARE(s->property("headLineText").toString(), page.headline);
    QCOMPARE(s->property("titelImageLocation").toString(), page.image);
    QCOMPARE(s->property("subPageCount").toInt(), page.subPages.size());

    // The first sub-page as the user meets it.
    QVERIFY(subPageAt(page.menu, 0, page.subPages.first().name));
    // Taken before the loop, which moves the view on and leaves it at the last sub-page.
    ui->screenshot(QLatin1String("catalogue-") + page.menu);

    for (int position = 0; position < page.subPages.size(); ++position) {
        const SubPage &expected = page.subPages.at(position);
        QQuickItem *subPage = subPageAt(page.menu, position, expected.name);
        QVERIFY2(subPage, qPrintable(expected.name + " not at its position"));
        QCOMPARE(subPage->property("headingLabel").toString(), expected.titel);
        // The view also builds the neighbours of the current sub-page, so finding one by name does
        // not prove where it stands; this label does. Position 4 of the nine audio sub-pages must
        // read "5/9".
        QCOMPARE(subPage->property("positionLabel").toString(),
                 QStringLiteral("%1/%2").arg(position + 1).arg(page.subPages.size()));
        QVariant index;
        // Untyped QML functions take and return QVariant, so both the argument and the result must
        // be passed as such for the call to be found.
        QVERIFY(QMetaObject::invokeMethod(s, "subPageIndexAt", Q_RETURN_ARG(QVariant, index),
                                          Q_ARG(QVariant, position)));
        QCOMPARE(index.toInt(), expected.index);
        compareControls(subPage, expected);
        // A failure inside compareControls() returns from that function alone; this ends the row
        // with the first faulty sub-page.
        if (QTest::currentTestFailed())
            return;
    }
    // The catalogue names its keys as text: every one it looked up exists.
    QCOMPARE(ui->runtime().registryView().unknownKeys(), QStringList {});
}

void tst_Catalogue::readOnlyValuesSendNothing_data()
{
    QTest::addColumn<QString>("menu");
    // Position in the view, counted from 0: "bzh4" is the fourth sub-page and has position 3.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("control");
    QTest::newRow("operating hours total") << "bzhMenu" << 0 << "bzh1_1";
    QTest::newRow("number of sunbaths") << "bzhMenu" << 3 << "bzh4_1";
    QTest::newRow("sensor check") << "kivaroMenu" << 3 << "kivaro4_1";
}

void tst_Catalogue::readOnlyValuesSendNothing()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, control);
    QVERIFY(show(menu));
    // The part before the underscore is the sub-page's name: "bzh4_1" gives "bzh4".
    QQuickItem *subPage = subPageAt(menu, position, control.section(QLatin1Char('_'), 0, 0));
    QVERIFY(subPage);
    QQuickItem *updown = findItem(subPage, control);
    QVERIFY(updown);
    // Drained again after the page is up, so that the count below concerns the two taps alone.
    ui->drain();

    // The arrow areas exist on a read-only control but are hidden. The test still taps where they
    // lie, to show that the place itself sends nothing.
    for (const char *arrow : {"upArea", "downArea"}) {
        QQuickItem *area = updown->property(arrow).value<QQuickItem *>();
        QVERIFY(area);
        QVERIFY(!area->isVisible());
        const QPointF centre = centreOf(area);
        ui->tap(centre.x(), centre.y());
    }
    QCOMPARE(ui->drainInteractions().size(), 0);

    // The value still shows what the controller sends.
    const QString before = updown->property("valueText").toString();
    // The identifier is taken from the control, so this also goes through the key the display
    // really uses. The three rows have different value keys, so none of them finds 4711 already
    // left there by another.
    QVERIFY(ui->sendVariable(updown->property("valueCANID").toInt(), 4711));
    // Asks only for a change of text, not for a particular form of the number. The wait is needed
    // because the value arrives over the bus.
    QTRY_VERIFY(updown->property("valueText").toString() != before);
}

void tst_Catalogue::firmwareTableKeepsTwelfthRowBlank()
{
    QVERIFY(show(QStringLiteral("serviceMenu"), 1));
    QQuickItem *subPage = subPageAt(QStringLiteral("serviceMenu"), 4, QStringLiteral("service5"));
    QVERIFY(subPage);
    QQuickItem *tabelle = findItem(subPage, QStringLiteral("service5_1"));
    QVERIFY(tabelle);
    // An empty text and identifier 0 are what the table() row with two empty entries expects; that
    // both properties exist is checked by compareControls().
    QCOMPARE(tabelle->property("row12Description").toString(), QString());
    QCOMPARE(tabelle->property("row12Value").toInt(), 0);
    auto *rows = tabelle->property("tableModel").value<QObject *>();
    QVERIFY(rows);
    // The blank row still counts: eleven filled rows and the reserved one make 12, so the model
    // must not drop rows without text.
    QCOMPARE(rows->property("count").toInt(), 12);
}

void tst_Catalogue::audioTitleOnTwoLines()
{
    QVERIFY(show(QStringLiteral("audioMenu")));
    QQuickItem *subPage = subPageAt(QStringLiteral("audioMenu"), 0, QStringLiteral("audio1"));
    QVERIFY(subPage);
    // The second control, whose title "MP3 - external / \n bluetooth" contains the line break.
    QQuickItem *control = findItem(subPage, QStringLiteral("audio1_2"));
    QVERIFY(control);
    auto *title = control->property("titleText").value<QQuickItem *>();
    QVERIFY(title);
    // Exactly 2: one line would mean that the break is lost, three that a part is wrapped again
    // for lack of width. Retried, since the text may be laid out after the item is created.
    QTRY_COMPARE(title->property("lineCount").toInt(), 2);
}

void tst_Catalogue::touchScreenTestIsSubPageNine()
{
    QVERIFY(show(QStringLiteral("serviceMenu")));
    QVERIFY(subPageAt(QStringLiteral("serviceMenu"), 0, QStringLiteral("service1")));
    // Clears what showing the page put on the bus, so that the request expected below stems from
    // the tap.
    ui->drain();
    // Back from the first sub-page wraps to the last one, the touch-screen test.
    QQuickItem *left =
        findItem(settings(QStringLiteral("serviceMenu")), QStringLiteral("settingsLeftArrow"));
    QVERIFY(left);
    const QPointF p = centreOf(left);
    ui->tap(p.x(), p.y());
    // The request carries the index and not the position. The last of the nine sub-pages is at
    // position 8, but index 8 is not used, so 9 goes out.
    QVERIFY(ui->expectPageRequest(ui->key("serviceMenu"), 9));
    // The label counts positions from 1, so position 8 of nine reads "9/9"; that it equals the
    // index here is due to the one skipped number.
    QTRY_COMPARE(ui->read(QStringLiteral("subPage_service10"), "positionLabel").toString(),
                 QStringLiteral("9/9"));
}

void tst_Catalogue::uvPageWithEerAdjustment()
{
    // The list is made when the page is created: a display started without
    // the switch has only "UV level" ...
    QVERIFY(show(QStringLiteral("uvMenu")));
    QCOMPARE(settings(QStringLiteral("uvMenu"))->property("subPageCount").toInt(), 1);
    // With a single sub-page there is nowhere to go, so the arrow must be hidden.
    QVERIFY(!findItem(settings(QStringLiteral("uvMenu")), QStringLiteral("settingsRightArrow"))
                 ->isVisible());

    // ... one started with it has the two correction pages as well.
    ui.reset();
    // The old harness is destroyed by the reset() before this line. Assigning alone would
    // construct the new one first, while the old one still existed with the same port.
    ui = std::make_unique<UiHarness>(port);
    // The new display starts from nothing, so the page has to be shown again before anything is
    // looked up; pointers to items of the former one are no longer valid.
    QVERIFY(ui->start(QStringLiteral("eerAdjustment=1")));
    QVERIFY(show(QStringLiteral("uvMenu")));
    QCOMPARE(settings(QStringLiteral("uvMenu"))->property("subPageCount").toInt(),
             uvWithEer.size());
    for (int position = 0; position < uvWithEer.size(); ++position) {
        const SubPage &expected = uvWithEer.at(position);
        QQuickItem *subPage = subPageAt(QStringLiteral("uvMenu"), position, expected.name);
        QVERIFY(subPage);
        QCOMPARE(subPage->property("headingLabel").toString(), expected.titel);
        compareControls(subPage, expected);
        // Stops at the first sub-page with a difference, as in page().
        if (QTest::currentTestFailed())
            return;
    }
    // Shows "uv3", the sub-page the loop ended on. The ending "-eer" keeps it apart from the
    // picture that page() writes for the same menu.
    ui->screenshot(QStringLiteral("catalogue-uvMenu-eer"));
}

// Provides main() and runs the slots. The class is declared in this source and not in a header, so
// its meta-object code has to be included after it.
QTEST_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
