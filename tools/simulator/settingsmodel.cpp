/*
 * Keeps the values a simulated bed would hold as numbered variables, and turns a press on a screen
 * element into changes of those values. The constructor registers each element with a handler,
 * gives variables their start values, copies these as the saved and the factory state, and lists
 * what each sub-page shows. interact() runs a handler and reports the changed variables; a changed
 * setting stays pending until save() or discard(). What makes a variable a setting for discard()
 * and factoryReset() is its entry in m_ranges: both leave variables without one alone.
 */
#include "settingsmodel.h"

#include "simidentifiers.h"

#include <QDateTime>
#include <QStringList>

namespace {

int id(const char *key)
{
    return SimIdentifiers::id(key);
}

// The Latin-1 copy is a temporary that lives only until the call returns. Keys must therefore
// consist of Latin-1 characters, as others would be lost in the conversion.
int id(const QString &key)
{
    return SimIdentifiers::id(key.toLatin1().constData());
}

// Values of the clock editors that mean "not set" ("--").
constexpr quint32 unsetHour = 24;
// Both "not set" numbers must stay above the top of their editors' ranges, 23 and 59, because
// step() recognises an unset clock only by its value exceeding the maximum.
constexpr quint32 unsetMinute = 60;
// Unlike the two above, this is no clock value but the base of a range of Bluetooth names. With 99
// added it is 1000000099, which still fits a quint32.
constexpr quint32 qvdSound = 1000000000;

} // namespace

// A new variable needs its add call above the two snapshot lines further down and, for
// variablesOf() to return it, its key in an addPage call as well. The two are not checked against
// each other.
SettingsModel::SettingsModel()
{
    // Date and time: the bed's clock, started from the bench machine's.
    const QDateTime now = QDateTime::currentDateTime();
    // All five fields come from the single reading in now, so date and time cannot fall on
    // different sides of midnight. Each field wraps by itself: minute 59 stepped up gives 0 and
    // leaves the hour as it is.
    addUpDown("dateTime_time_hourUp", "dateTime_time_hourDown", "dateTime_time_hour",
              quint32(now.time().hour()), 0, 23, 1, true);
    addUpDown("dateTime_time_minuteUp", "dateTime_time_minuteDown", "dateTime_time_minute",
              quint32(now.time().minute()), 0, 59, 1, true);
    // Only the last two digits of the year are kept, and 99 stepped up wraps to 0.
    addUpDown("dateTime_date_yearUp", "dateTime_date_yearDown", "dateTime_date_year",
              quint32(now.date().year() % 100), 0, 99, 1, true);
    addUpDown("dateTime_date_monthUp", "dateTime_date_monthDown", "dateTime_date_month",
              quint32(now.date().month()), 1, 12, 1, true);
    addUpDown("dateTime_date_dayUp", "dateTime_date_dayDown", "dateTime_date_day",
              quint32(now.date().day()), 1, 31, 1, true);

    // Decorative light.
    addUpDown("timerDekoLight_dynLight_up", "timerDekoLight_dynLight_down",
              "timerDekoLight_dynLight_value", 3, 0, 12);
    addUpDown("timerDekoLight_velanorStandby_up", "timerDekoLight_velanorStandby_down",
              "timerDekoLight_velanorStandby_value", 1, 0, 1);
    const QStringList &days = SimIdentifiers::dayNames();
    for (const QString &day : days) {
        // Only the entry named monSun starts with times. The other days pass -1 as the hour, which
        // addClock() turns into 24 and 60 whatever the minute argument says, so the 30 of aOff
        // counts for monSun alone (12:30).
        const bool everyDay = day == QLatin1String("monSun");
        addClock(QStringLiteral("timerDekoLight_%1_aOn_").arg(day), everyDay ? 8 : -1, 0, true);
        addClock(QStringLiteral("timerDekoLight_%1_aOff_").arg(day), everyDay ? 12 : -1, 30, true);
        addClock(QStringLiteral("timerDekoLight_%1_bOn_").arg(day), everyDay ? 14 : -1, 0, true);
        addClock(QStringLiteral("timerDekoLight_%1_bOff_").arg(day), everyDay ? 22 : -1, 0, true);
        addClock(QStringLiteral("aroma_%1_on_").arg(day), everyDay ? 9 : -1, 0, true);
        addClock(QStringLiteral("aroma_%1_off_").arg(day), everyDay ? 21 : -1, 0, true);
    }

    // Operating hours, counted in minutes; the counters are no settings.
    addStatus("stundenzaehler_total_value", 2057 * 60 + 25);
    // The value is in minutes but a press moves it by 60, a whole hour: 312 * 60 = 18720 becomes
    // 18780. The top, 99999 * 60 = 5999940, is a whole number of hours too.
    addUpDown("stundenzaehler_tubes_up", "stundenzaehler_tubes_down", "stundenzaehler_tubes_value",
              312 * 60, 0, 99999 * 60, 60);
    addUpDown("stundenzaehler_facialTanner_up", "stundenzaehler_facialTanner_down",
              "stundenzaehler_facialTanner_value", 188 * 60, 0, 99999 * 60, 60);
    addStatus("stundenzaehler_sunbaths_value", 1842);
    // The inner lambda keeps the bare pointer and looks up the id at the press, long after the
    // constructor has returned. Pass string literals only, since the buffer of a temporary string
    // would be gone by then.
    const auto resetCounter = [](const char *counter) {
        return [counter](SettingsModel &m) {
            m.setValue(id(counter), 0);
            return QVector<int> {id(counter)};
        };
    };
    // addAction() runs the counter's reset before it sets its own value, so a press reports the
    // counter first and the reset variable second.
    addAction("stundenzaehler_tubes_reset_button", "stundenzaehler_tubes_reset_value", 2,
              resetCounter("stundenzaehler_tubes_value"));
    addAction("stundenzaehler_facialTanner_reset_button", "stundenzaehler_facialTanner_reset_value",
              2, resetCounter("stundenzaehler_facialTanner_value"));
    addAction("stundenzaehler_sunbaths_reset_button", "stundenzaehler_sunbaths_reset_value", 2,
              resetCounter("stundenzaehler_sunbaths_value"));

    // Preselection.
    addUpDown("vorauswahl_uv_typ_up", "vorauswahl_uv_typ_down", "vorauswahl_uv_typ_value", 1, 0, 2);
    addUpDown("vorauswahl_audio_up", "vorauswahl_audio_down", "vorauswahl_audio_value", 0, 0, 2);
    addSwitch("vorauswahl_voice_switch", "vorauswahl_voice_value", true);
    addSwitch("vorauswahl_klima_switch", "vorauswahl_klima_value", true);
    addSwitch("vorauswahl_aroma_switch", "vorauswahl_aroma_value", false);
    addSwitch("vorauswahl_aqua_switch", "vorauswahl_aqua_value", true);

    addUpDown("maxSuntime_up", "maxSuntime_down", "maxSuntime_value", 25, 5, 50);

    // Audio.
    addSwitch("audio_mp3internal_switch", "audio_mp3internal_value", true);
    addSwitch("audio_mp3external_switch", "audio_mp3external_value", false);
    addSwitch("audio_mp3USB_switch", "audio_mp3USB_value", true);
    addSwitch("audio_studioLineIn_switch", "audio_studioLineIn_value", false);
    addUpDown("audio_studiochannel_up", "audio_studiochannel_down", "audio_studiochannel_value", 4,
              1, 8);
    addUpDown("audio_bcdPulseCode_up", "audio_bcdPulseCode_down", "audio_bcdPulseCode_value", 0, 0,
              2);
    addSwitch("audio_vocara_switch", "audio_vocara_value", true);
    // Both limits are 0 until setVoiceLanguageCount() widens the range, so until then up and down
    // find nothing to change.
    addUpDown("audio_language_up", "audio_language_down", "audio_language_value", 0, 0, 0);
    addSwitch("audio_musicNonstop_switch", "audio_musicNonstop_value", false);
    addUpDown("audio_musicSourceNonstop_up", "audio_musicSourceNonstop_down",
              "audio_musicSourceNonstop_value", 0, 0, 2);
    addUpDown("audio_volumeTanning_up", "audio_volumeTanning_down", "audio_volumeTanning_value", 6,
              0, 9);
    addUpDown("audio_volumeStandby_up", "audio_volumeStandby_down", "audio_volumeStandby_value", 3,
              0, 9);
    addUpDown("audio_volumeMax_up", "audio_volumeMax_down", "audio_volumeMax_value", 8, 5, 9);
    addUpDown("audio_volumeVideoStandby_up", "audio_volumeVideoStandby_down",
              "audio_volumeVideoStandby_value", 4, 0, 9);
    addUpDown("audio_volumeVideoFanRunOn_up", "audio_volumeVideoFanRunOn_down",
              "audio_volumeVideoFanRunOn_value", 2, 0, 9);
    // Offsets travel shifted: 10 is 0 dB for vocara, 30 for studio, 14 for the equalisers.
    addUpDown("audio_volumeVocara_up", "audio_volumeVocara_down", "audio_volumeVocara_value", 10, 0,
              20);
    addUpDown("audio_volumeStudio_up", "audio_volumeStudio_down", "audio_volumeStudio_value", 30, 0,
              60);
    addSwitch("audio_dynamic_vol_adjustment_switch", "audio_dynamic_vol_adjustment_value", true);
    addUpDown("audio_eqStudioTreble_up", "audio_eqStudioTeble_down", "audio_eqStudioTreble_value",
              14, 0, 28);
    // 16 is two steps above the neutral 14; the low bass below starts at 12, two steps under it.
    addUpDown("audio_eqStudioHighBass_up", "audio_eqStudioHighBass_down",
              "audio_eqStudioHighBass_value", 16, 0, 28);
    addUpDown("audio_eqStudioLowBass_up", "audio_eqStudioLowBass_down",
              "audio_eqStudioLowBass_value", 12, 0, 28);
    addUpDown("audio_eqMp3Treble_up", "audio_eqMp3Teble_down", "audio_eqMp3Treble_value", 14, 0,
              28);
    addUpDown("audio_eqMp3HighBass_up", "audio_eqMp3HighBass_down", "audio_eqMp3HighBass_value", 14,
              0, 28);
    addUpDown("audio_eqMp3LowBass_up", "audio_eqMp3LowBass_down", "audio_eqMp3LowBass_value", 14, 0,
              28);

    // Aqua cooling; cycle times travel in sixths of a minute.
    addSwitch("ruriRavo_ruriRavo_switch", "ruriRavo_ruriRavo_value", true);
    addUpDown("ruriRavo_sprayTime_up", "ruriRavo_sprayTime_down", "ruriRavo_sprayTime_value", 5, 1,
              30);
    // 9 sixths of a minute are 90 seconds, and the range of 1 to 60 covers 10 seconds to 10
    // minutes.
    addUpDown("ruriRavo_cycleTime_up", "ruriRavo_cycleTime_down", "ruriRavo_cycleTime_value", 9, 1,
              60);
    // The last argument is the run time in seconds. interact() hands it to the caller together
    // with the id of the value; no timer runs in the model.
    addAction("ruriRavo_testCycle_switch", "ruriRavo_testCycle_value", 5);
    addAction("ruriRavo_initialization_button", "ruriRavo_initialization_value", 8);
    addSwitch("ruriRavo_enduranceTestcycle_switch", "ruriRavo_enduranceTestcycle_value", false);

    // Bluetooth: names above 10^9 are the QVD Sound series.
    addUpDown("bluetooth_name_up", "bluetooth_name_down", "bluetooth_name_value", qvdSound + 7,
              qvdSound, qvdSound + 99);
    addUpDown("bluetooth_powerLevel_up", "bluetooth_powerLevel_down", "bluetooth_powerLevel_value",
              4, 1, 8);

    // Aroma.
    addSwitch("aroma_aroma_switch", "aroma_aroma_value", true);
    addStatus("aroma_reset_value", 62);
    // Unlike an addAction() element, this one has no run time and no variable of its own to set to
    // 1; it only puts aroma_reset_value to 100. It is not marked as a setting, so the press leaves
    // nothing pending.
    m_elements.insert(id("aroma_reset_button"),
                      Element {[](SettingsModel &m) {
                                   m.setValue(id("aroma_reset_value"), 100);
                                   return QVector<int> {id("aroma_reset_value")};
                               },
                               false, 0, 0});
    addUpDown("aroma_cycleTime_up", "aroma_cycleTime_down", "aroma_cycleTime_value", 12, 0, 60);
    addUpDown("aroma_mode_up", "aroma_mode_down", "aroma_mode_value", 2, 0, 2);
    addUpDown("aroma_cyclesPerHour_up", "aroma_cyclesPerHour_down", "aroma_cyclesPerHour_value", 4,
              1, 12);
    addAction("aroma_startTestcycle_button", "aroma_startTestcycle_value", 5);

    // Air conditioning.
    addSwitch("aircon_aircon_switch", "aircon_aircon_value", true);
    addUpDown("aircon_startlevel_up", "aircon_startlevel_down", "aircon_startlevel_value", 2, 1, 5);

    // Skin sensor.
    addUpDown("kivaro_KivaroOnly_up", "kivaro_KivaroOnly_down", "kivaro_KivaroOnly_value", 0, 0, 2);
    addSwitch("kivaro_timeDisplay_switch", "kivaro_timeDisplay_value", true);
    addUpDown("kivaro_sunTime_up", "kivaro_sunTime_down", "kivaro_sunTime_value", 12, 1, 30);
    addUpDown("kivaro_adjust_up", "kivaro_adjust_down", "kivaro_adjust_value", 10, 0, 20);
    addUpDown("kivaro_targetValueQuicktest_up", "kivaro_targetValueQuicktest_down",
              "kivaro_targetValueQuicktest_value", 50, 0, 100);
    addUpDown("kivaro_melaninMin_up", "kivaro_melaninMin_down", "kivaro_melaninMin_value", 20, 0,
              100);
    addUpDown("kivaro_melaninMinRuntime_up", "kivaro_melaninMinRuntime_down",
              "kivaro_melaninMinRuntime_value", 10, 0, 60);
    addUpDown("kivaro_volume_up", "kivaro_volume_down", "kivaro_volume_value", 12, 0, 20);
    addStatus("kivaro_sensorCheck_value", 87);

    // UV; channel 5 is not fitted (0 reads "not in system").
    addUpDown("uv_tubes_up", "uv_tubes_down", "uv_tubes_value", 10, 0, 10);
    addUpDown("uv_facialTanner_up", "uv_facialTanner_down", "uv_facialTanner_value", 2, 0, 3);
    addUpDown("uv_EERadjustCh1_up", "uv_EERadjustCh1_down", "uv_EERadjustCh1_value", 100, 80, 120);
    addUpDown("uv_EERadjustCh2_up", "uv_EERadjustCh2_down", "uv_EERadjustCh2_value", 100, 80, 120);
    addUpDown("uv_EERadjustCh3_up", "uv_EERadjustCh3_down", "uv_EERadjustCh3_value", 98, 80, 120);
    addUpDown("uv_EERadjustCh4_up", "uv_EERadjustCh4_down", "uv_EERadjustCh4_value", 103, 80, 120);
    // With both limits at 0, step() cannot reach a different value. The two buttons are known
    // elements that change nothing and leave no save pending.
    addUpDown("uv_EERadjustCh5_up", "uv_EERadjustCh5_down", "uv_EERadjustCh5_value", 0, 0, 0);

    // Service: identification, versions and the interior display.
    addAction("service_reset_button", "service_reset_value", 3,
              [](SettingsModel &m) { return m.factoryReset(); });
    addStatus("service_SoftwareType_value", 1);
    addStatus("service_SoftwareVariant_value", 12);
    // Three numbers share one value, the lower two taking eight bits each: (15 << 16) | (3 << 8) |
    // 21 is 983040 + 768 + 21 = 983829.
    addStatus("service_firstPCupload_value", (15u << 16) | (3u << 8) | 21u);
    addStatus("service_lastPCupload_value", (2u << 16) | (11u << 8) | 26u);
    addUpDown("service_iDisplayContrast_up", "service_iDisplayContrast_down",
              "service_iDisplayContrast_value", 5, 0, 10);
    addStatus("service_identification_ConfigCode1_value", 123456);
    addStatus("service_identification_ConfigCode2_value", 789012);
    addStatus("service_identification_VariantCode1_value", 4711);
    addStatus("service_identification_VariantCode2_value", 815);
    addStatus("service_identification_SerialNo_value", 20260815);
    addStatus("service_firmwareVersion_basis_appl_value", 312);
    addStatus("service_firmwareVersion_basis_bl_value", 105);
    addStatus("service_firmwareVersion_mhmi_value", 221);
    addStatus("service_firmwareVersion_shmi_value", 0);
    addStatus("service_firmwareVersion_am_value", 140);
    addStatus("service_firmwareVersion_rgb_value", 0);
    addStatus("service_firmwareVersion_kivaro_value", 0);
    addStatus("service_firmwareVersion_acs_value", 118);
    addStatus("service_firmwareVersion_aqua_aroma_value", 130);
    addStatus("service_firmwareVersion_velanor_value", 0);
    addStatus("service_firmwareVersion_bluetooth_value", 102);
    addStatus("service_firmwareVersion_dali_value", 0);

    // Quick switches of the service-code page act at once, unsaved.
    for (const char *sw :
         {"pinPage_ruriRavoTestcycle", "pinPage_musicNonstop", "pinPage_decorativeLight"}) {
        // The id is worked out here and captured by value, so the handler needs no key string when
        // it runs later.
        const int value = id(QString::fromLatin1(sw) + QLatin1String("_value"));
        addStatus(QString(QString::fromLatin1(sw) + QLatin1String("_value")).toLatin1().constData(),
                  0);
        // The element is not marked as a setting, so a press leaves nothing pending, and as
        // addStatus() gives the value no range, discard() and factoryReset() leave the switch
        // where it is.
        m_elements.insert(id(QString::fromLatin1(sw) + QLatin1String("_switch")),
                          Element {[value](SettingsModel &m) {
                                       m.setValue(value, m.value(value) ? 0 : 1);
                                       return QVector<int> {value};
                                   },
                                   false, 0, 0});
    }
    addStatus("pinPage_flashWriteCycles_value", 0);
    m_elements.insert(id("pinPage_flashWriteCycles_button"),
                      Element {[](SettingsModel &m) {
                                   const int v = id("pinPage_flashWriteCycles_value");
                                   // A press flips between 0 and one fixed count, so a second
                                   // press brings back 0.
                                   m.setValue(v, m.value(v) ? 0 : 48213);
                                   return QVector<int> {v};
                               },
                               false, 0, 0});

    // Both copies must come after the last add call: save(), discard() and factoryReset() walk
    // only the keys found in them, so a variable added later would be neither saved nor restored.
    // m_saved follows each save(), while m_start stays as it is set here.
    m_saved = m_values;
    m_start = m_values;

    // What each page shows, sub-page by sub-page.
    addPage(SimBus::PinPage, {{"pinPage_menuPinL1_value", "pinPage_menuPinL2_1_value",
                               "pinPage_menuPinL2_2_value", "pinPage_menuPinL3_value",
                               "pinPage_ruriRavoTestcycle_value", "pinPage_musicNonstop_value",
                               "pinPage_decorativeLight_value", "pinPage_flashWriteCycles_value"}});
    // An initializer_list does not own its array, but this array lives as long as levelPins, and
    // addPage() turns the keys into ids before it returns. These keys get no start value above: a
    // page may list variables that m_values does not hold yet.
    const std::initializer_list<const char *> levelPins = {
        "securelevel_pinL2_1_value", "securelevel_pinL2_2_value", "securelevel_pinL3_value"};
    addPage(SimBus::SecurelevelPinPage, {levelPins});
    addPage(SimBus::PersonalPinPage, {levelPins});
    addPage(SimBus::DateTimePage,
            {{"dateTime_date_year", "dateTime_date_month", "dateTime_date_day",
              "dateTime_time_hour", "dateTime_time_minute"}});
    addPage(SimBus::TimerLightPage,
            {{"timerDekoLight_dynLight_value", "timerDekoLight_velanorStandby_value"}});
    // Sub-page 0 is filled above, so 1 to 16 take the day timers, two per day: k = 3 gives (3 - 1)
    // / 2 = 1, the second day, with period a, and k = 4 the same day with period b. k = 16 reads
    // days[7], so dayNames() must hold at least eight names.
    for (int k = 1; k <= 16; ++k) {
        const QString day = days[(k - 1) / 2];
        const QString period = k % 2 ? QStringLiteral("a") : QStringLiteral("b");
        QStringList keys;
        // The keys have to match those addClock() built from its prefix, such as "_aOn_" followed
        // by "hour"; otherwise the page would list a variable that no button changes. The order is
        // on-hour, on-minute, off-hour, off-minute.
        for (const char *slot : {"On", "Off"})
            for (const char *item : {"hour", "minute"})
                keys << QStringLiteral("timerDekoLight_%1_%2%3_%4")
                            .arg(day, period, QLatin1String(slot), QLatin1String(item));
        addPage(SimBus::TimerLightPage, k, keys);
    }
    addPage(SimBus::MaxTanningPage, {{"maxSuntime_value"}});
    addPage(SimBus::OperatingHoursPage,
            {{"stundenzaehler_total_value"},
             {"stundenzaehler_tubes_value", "stundenzaehler_tubes_reset_value"},
             {"stundenzaehler_facialTanner_value", "stundenzaehler_facialTanner_reset_value"},
             {"stundenzaehler_sunbaths_value", "stundenzaehler_sunbaths_reset_value"}});
    addPage(SimBus::AudioPage,
            {{"audio_mp3internal_value", "audio_mp3external_value", "audio_mp3USB_value"},
             {"audio_studioLineIn_value", "audio_studiochannel_value", "audio_bcdPulseCode_value"},
             {"audio_vocara_value", "audio_language_value"},
             {"audio_musicNonstop_value", "audio_musicSourceNonstop_value"},
             {"audio_volumeTanning_value", "audio_volumeStandby_value", "audio_volumeMax_value"},
             {"audio_volumeVideoStandby_value", "audio_volumeVideoFanRunOn_value"},
             {"audio_volumeVocara_value", "audio_volumeStudio_value",
              "audio_dynamic_vol_adjustment_value"},
             {"audio_eqStudioTreble_value", "audio_eqStudioHighBass_value",
              "audio_eqStudioLowBass_value"},
             {"audio_eqMp3Treble_value", "audio_eqMp3HighBass_value", "audio_eqMp3LowBass_value"}});
    addPage(SimBus::AquaPage,
            {{"ruriRavo_ruriRavo_value", "ruriRavo_sprayTime_value", "ruriRavo_cycleTime_value"},
             {"ruriRavo_testCycle_value", "ruriRavo_enduranceTestcycle_value",
              "ruriRavo_initialization_value"}});
    addPage(SimBus::AromaPage,
            {{"aroma_aroma_value", "aroma_reset_value", "aroma_cycleTime_value"},
             {"aroma_mode_value", "aroma_cyclesPerHour_value", "aroma_startTestcycle_value"}});
    // Sub-pages 0 and 1 are filled above, hence d + 2: the first day is sub-page 2. Aroma has one
    // on/off pair a day, so the key has no period letter.
    for (int d = 0; d < days.size(); ++d) {
        QStringList keys;
        for (const char *state : {"on", "off"})
            for (const char *item : {"hour", "minute"})
                keys << QStringLiteral("aroma_%1_%2_%3")
                            .arg(days[d], QLatin1String(state), QLatin1String(item));
        addPage(SimBus::AromaPage, d + 2, keys);
    }
    addPage(
        SimBus::SkinSensorPage,
        {{"kivaro_KivaroOnly_value", "kivaro_timeDisplay_value", "kivaro_sunTime_value"},
         {"kivaro_adjust_value", "kivaro_targetValueQuicktest_value", "kivaro_melaninMin_value"},
         {"kivaro_melaninMinRuntime_value", "kivaro_volume_value"},
         {"kivaro_sensorCheck_value"}});
    addPage(SimBus::UvPage,
            {{"uv_tubes_value", "uv_facialTanner_value"},
             {"uv_EERadjustCh1_value", "uv_EERadjustCh2_value", "uv_EERadjustCh3_value"},
             {"uv_EERadjustCh4_value", "uv_EERadjustCh5_value"}});
    // The place in the outer list is the sub-page number, and the order inside is the order in
    // which variablesOf() returns the ids, so moving an entry changes what the caller gets. A
    // variable may stand in several sub-pages, as service_ServiceCodeL3_value does.
    addPage(
        SimBus::ServicePage,
        {{"service_reset_value"},
         {"service_ServiceCodeL1_value", "service_ServiceCodeL3_value",
          "service_ServiceCodeL1_state"},
         {"service_ServiceCodeL2_1_value", "service_ServiceCodeL2_2_value",
          "service_ServiceCodeL3_value", "service_ServiceCodeL2_state"},
         {"service_SoftwareType_value", "service_SoftwareVariant_value",
          "service_firstPCupload_value", "service_lastPCupload_value"},
         {"service_firmwareVersion_basis_appl_value", "service_firmwareVersion_basis_bl_value",
          "service_firmwareVersion_mhmi_value", "service_firmwareVersion_shmi_value",
          "service_firmwareVersion_am_value", "service_firmwareVersion_rgb_value",
          "service_firmwareVersion_kivaro_value", "service_firmwareVersion_acs_value",
          "service_firmwareVersion_aqua_aroma_value", "service_firmwareVersion_velanor_value",
          "service_firmwareVersion_bluetooth_value", "service_firmwareVersion_dali_value"},
         {"service_servicemodeWithoutTubes_value", "service_servicemodeWithTubes_value"},
         {"service_iDisplayContrast_value"},
         // The codes travel in two halves, the first before the second.
         {"service_identification_ConfigCode1_value", "service_identification_ConfigCode2_value",
          "service_identification_VariantCode1_value", "service_identification_VariantCode2_value",
          "service_identification_SerialNo_value"}});
    addPage(SimBus::AirConPage, {{"aircon_aircon_value", "aircon_startlevel_value"}});
    addPage(SimBus::PreselectionPage,
            {{"vorauswahl_uv_typ_value", "vorauswahl_audio_value", "vorauswahl_voice_value"},
             {"vorauswahl_klima_value", "vorauswahl_aroma_value", "vorauswahl_aqua_value"}});
    addPage(SimBus::BluetoothPage, {{"bluetooth_name_value", "bluetooth_powerLevel_value"}});
}

// The known flag separates an element the model has no handler for from one whose press changed
// nothing, such as a step at the end of its range.
SettingsModel::Outcome SettingsModel::interact(int element)
{
    Outcome outcome;
    const auto it = m_elements.constFind(element);
    if (it == m_elements.constEnd())
        return outcome;
    outcome.known = true;
    // A handler may change values but must not add or remove elements, because the iterator points
    // into m_elements and is read again below.
    outcome.changed = it->apply(*this);
    // A setting's step that hits its limit returns an empty list and so does not ask for a save.
    // The pending flag is only raised here, never lowered, so earlier unsaved changes still count.
    outcome.settingChanged = it->setting && !outcome.changed.isEmpty();
    if (outcome.settingChanged)
        m_pending = true;
    outcome.runSeconds = it->runSeconds;
    outcome.runVariable = it->runVariable;
    return outcome;
}

// Writing through the keys m_saved already has keeps its set of keys as the constructor made it.
// Status values are copied as well, without effect, since discard() skips them.
void SettingsModel::save()
{
    for (auto it = m_saved.begin(); it != m_saved.end(); ++it)
        it.value() = m_values.value(it.key());
    m_pending = false;
}

// Returns only the variables that really went back, so the caller learns what differs. If
// maxSuntime_value was saved as 25 and stepped to 27, it becomes 25 again and is listed; an
// untouched setting is not.
QVector<int> SettingsModel::discard()
{
    QVector<int> changed;
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
        // The range test spares counters without buttons, the quick switches and the values of
        // running actions, which have no range and would otherwise jump back to an old state.
        if (m_ranges.contains(it.key()) && m_values.value(it.key()) != it.value()) {
            m_values.insert(it.key(), it.value());
            changed << it.key();
        }
    }
    m_pending = false;
    return changed;
}

// Works like discard(), but goes back to the values the constructor set, including the clock as it
// was read then.
QVector<int> SettingsModel::factoryReset()
{
    QVector<int> changed;
    for (auto it = m_start.cbegin(); it != m_start.cend(); ++it) {
        if (m_ranges.contains(it.key()) && m_values.value(it.key()) != it.value()) {
            m_values.insert(it.key(), it.value());
            changed << it.key();
        }
    }
    // The start values become the saved ones too. Without this, a later discard() would bring back
    // the settings from before the reset.
    save();
    return changed;
}

// value() gives an empty list for an unknown page without adding an entry, and an index that is
// negative or past the last sub-page also yields an empty list.
QVector<int> SettingsModel::variablesOf(int page, int index) const
{
    const QVector<QVector<int>> subPages = m_pages.value(page);
    return index >= 0 && index < subPages.size() ? subPages.at(index) : QVector<int>();
}

// A count of 3 allows the values 0 to 2; a count of 0 or 1 leaves only 0. A current choice past
// the new top falls back to 0 without marking anything as pending.
void SettingsModel::setVoiceLanguageCount(int count)
{
    const int v = id("audio_language_value");
    m_ranges[v].max = qMax(0, count - 1);
    if (m_values.value(v) > quint32(m_ranges[v].max))
        m_values.insert(v, 0);
}

// The range entry is what lets step(), discard() and factoryReset() handle the variable. The start
// value is not checked against the range, and addClock() relies on that to store its "not set"
// values.
void SettingsModel::addSetting(const char *key, quint32 start, qint64 min, qint64 max, bool wrap)
{
    const int v = id(key);
    m_values.insert(v, start);
    m_ranges.insert(v, Range {min, max, wrap});
}

// The handlers capture the id and not the key, so the strings passed in may be temporaries.
// stepSize should be positive, since step() reads the direction from the sign of its delta.
void SettingsModel::addUpDown(const char *up, const char *down, const char *value, quint32 start,
                              qint64 min, qint64 max, qint64 stepSize, bool wrap)
{
    addSetting(value, start, min, max, wrap);
    const int v = id(value);
    m_elements.insert(
        id(up),
        Element {[v, stepSize](SettingsModel &m) { return m.step(v, stepSize); }, true, 0, 0});
    m_elements.insert(
        id(down),
        Element {[v, stepSize](SettingsModel &m) { return m.step(v, -stepSize); }, true, 0, 0});
}

// Stored as a setting from 0 to 1. A press always flips it, so it always reports a change and
// leaves a save pending.
void SettingsModel::addSwitch(const char *element, const char *value, bool start)
{
    addSetting(value, start ? 1 : 0, 0, 1);
    const int v = id(value);
    m_elements.insert(id(element), Element {[v](SettingsModel &m) {
                                                m.setValue(v, m.value(v) ? 0 : 1);
                                                return QVector<int> {v};
                                            },
                                            true, 0, 0});
}

// Sets no range, which keeps the value out of discard() and factoryReset().
void SettingsModel::addStatus(const char *key, quint32 value)
{
    m_values.insert(id(key), value);
}

// The value starts at 0 and a press sets it to 1. Outcome carries the seconds and the id to the
// caller, as nothing in this handler sets it back to 0.
void SettingsModel::addAction(const char *element, const char *value, int seconds,
                              std::function<QVector<int>(SettingsModel &)> extra)
{
    const int v = id(value);
    m_values.insert(v, 0);
    m_elements.insert(id(element), Element {[v, extra](SettingsModel &m) {
                                                QVector<int> changed;
                                                // Calling an empty std::function would throw, hence
                                                // the test. The extra work goes first: with the
                                                // service reset, factoryReset() has restored and
                                                // saved the settings before the action's own value
                                                // turns 1.
                                                if (extra)
                                                    changed = extra(m);
                                                m.setValue(v, 1);
                                                changed << v;
                                                return changed;
                                            },
                                            false, seconds, v});
}

// Registers the hour and the minute as two separate settings under one prefix; a negative
// startHour makes both start as "not set".
void SettingsModel::addClock(const QString &prefix, int startHour, int startMinute, bool withReset)
{
    const QByteArray p = prefix.toLatin1();
    // The explicit QByteArray gives each call a finished string of its own. Its constData()
    // pointer holds until the end of the statement, which is enough because addUpDown() keeps only
    // ids.
    const auto key = [&p](const char *item) { return QByteArray(p + item); };
    const quint32 hour = startHour < 0 ? unsetHour : quint32(startHour);
    const quint32 minute = startHour < 0 ? unsetMinute : quint32(startMinute);
    // The "not set" value sits one past the top, so stepping from it starts the clock.
    addUpDown(key("hourUp").constData(), key("hourDown").constData(), key("hour").constData(), hour,
              0, 23, 1, true);
    addUpDown(key("minuteUp").constData(), key("minuteDown").constData(), key("minute").constData(),
              minute, 0, 59, 1, true);
    if (withReset) {
        const int h = id(key("hour").constData());
        const int m = id(key("minute").constData());
        // Both ids are returned even when the clock was already unset, so this press always counts
        // as a changed setting.
        m_elements.insert(id(key("reset").constData()), Element {[h, m](SettingsModel &model) {
                                                                     model.setValue(h, unsetHour);
                                                                     model.setValue(m, unsetMinute);
                                                                     return QVector<int> {h, m};
                                                                 },
                                                                 true, 0, 0});
    }
}

// Numbers the sub-pages from 0 by their place in the list and leaves the storing to the overload
// below.
void SettingsModel::addPage(int page,
                            std::initializer_list<std::initializer_list<const char *>> subPages)
{
    int index = 0;
    for (const auto &keys : subPages) {
        QStringList names;
        for (const char *key : keys)
            names << QString::fromLatin1(key);
        addPage(page, index++, names);
    }
}

// Appends to what the sub-page already holds, so a second call with the same page and index
// extends the list instead of replacing it.
void SettingsModel::addPage(int page, int index, const QStringList &keys)
{
    QVector<QVector<int>> &subPages = m_pages[page];
    // Growing to index + 1 lets sub-pages arrive in any order; those skipped stay empty until they
    // are filled.
    if (subPages.size() <= index)
        subPages.resize(index + 1);
    for (const QString &key : keys)
        subPages[index] << id(key);
}

// Moves a setting one step and returns its id, or an empty list when the value stays the same.
QVector<int> SettingsModel::step(int variable, qint64 delta)
{
    const Range r = m_ranges.value(variable);
    // Signed 64-bit arithmetic lets 0 - 1 become -1, which the test against the minimum catches;
    // in quint32 it would turn into a huge number.
    const qint64 current = m_values.value(variable);
    // An unset hour of 24 goes to 0 on up and to 23 on down, instead of being counted on from 24.
    qint64 next;
    if (current > r.max) // a clock that is not set
        next = delta > 0 ? r.min : r.max;
    else
        next = current + delta;
    // Past an end, a wrapping setting goes to the opposite end and the others stop at the limit:
    // hour 23 + 1 = 24 exceeds 23 and becomes 0. A step therefore cannot produce a clock's "not
    // set" value.
    if (next > r.max)
        next = r.wrap ? r.min : r.max;
    else if (next < r.min)
        next = r.wrap ? r.max : r.min;
    // The empty result tells interact() that nothing changed, so a press at a limit leaves no save
    // pending.
    if (next == current)
        return {};
    m_values.insert(variable, quint32(next));
    return {variable};
}
