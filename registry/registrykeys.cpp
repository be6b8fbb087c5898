/*
 * Builds the ordered list of registry keys with their built-in values, and names the subset whose
 * values are codes. registryEntries() runs a fresh RegistryBuilder, which appends to one vector in
 * three stages: behaviour switches, identifiers, sub-page indices. The order of the appends is
 * part of the result, because Defines writes entry i into the i-th generated property and asserts
 * that the names agree. Long runs get their numbers by counting, so a key's place in its list also
 * decides its value.
 */
#include "registrykeys.h"

#include "storagelayout.h"

#include <initializer_list>

namespace {

// Collects the entries while the stages run. Nothing clears m_entries, so a second build() on the
// same instance would return every entry twice; registryEntries() uses a new instance for each
// call.
class RegistryBuilder
{
public:
    // No counter is carried from one stage to the next, so swapping two calls would leave the
    // numbers alone but move the entries. Defines would then pair them with the wrong properties.
    QVector<RegistryEntry> build()
    {
        insertBehaviourSwitches();
        insertIdentifiers();
        insertSubPageIndices();
        return m_entries;
    }

private:
    // Appends without looking for the key. A key listed twice gives two entries and pushes each
    // later one a position further, away from its property.
    void insert(const char *key, const QVariant &value)
    {
        m_entries.append({QString::fromLatin1(key), value});
    }
    void insertBehaviourSwitches();
    void insertIdentifiers();
    void insertRun(int first, std::initializer_list<const char *> keys);
    void insertTimerGrid(int first, const char *prefix,
                         std::initializer_list<const char *> periods);
    void insertSubPageIndices();

    QVector<RegistryEntry> m_entries;
};

// RegistryOverrides::behaviourSwitches() repeats these fourteen keys by name. A new switch needs a
// property at the same position, and also a line in that list if DISPLAY_REGISTRY is to reach it.
void RegistryBuilder::insertBehaviourSwitches()
{
    insert("demoMode", 0);
    insert("debugMode", 0);
    insert("exitButton", 0);
    insert("window", 1);
    insert("quickMenuEntrance", 0);
    insert("canTimeoutError", 0);
    insert("eerAdjustment", 0);
    insert("screensaverEnable", 1);
    insert("showFramesPerSecond", 0);
    insert("screensaver_video_timeout", 60);
    // The one entry of the registry that holds text. Defines::value() gives 0 for it, so a reader
    // needs data() or the property.
    insert("sdcard_media_path", SdCard::path);
    // Codes compared by the PIN page; kept here rather than in the UI so a
    // bench can change them like any other switch.
    insert("demoPin", 47193);
    insert("debugToggleCode", 5386);
    // The bus trace of the service report; 0 stops recording.
    insert("busTraceEnable", 1);
}

// The groups overlap in their numbers. With the built-in values, 5 is messageIDvariableValue,
// videoMenu, musicSalonOperation and SERVICEMENU_CODE_LENGTH, among others, so a caller of
// keysWithValue() has to pick the key that fits its context. The numbers from 100 to 704 belong to
// no more than one key each.
void RegistryBuilder::insertIdentifiers()
{
    // CAN identifiers
    insert("ADisplayTFT_Basis_CAN_ID", 64);
    insert("Basis_ADisplayTFT_CAN_ID", 65);
    insert("Audiomodul_ADisplayTFT_CAN_ID", 16);
    insert("ADisplayTFT_Audiomodul_CAN_ID", 29);

    // Message identifiers (byte 0 of every frame)
    insert("messageIDoperation", 2);
    insert("messageIDscreensaver", 3);
    insert("messageIDmenu", 4);
    insert("messageIDvariableValue", 5);
    insert("messageEventlog1", 6);
    insert("messageEventlog2", 7);
    // The numbers jump from 7 to 70 here, so message identifiers are written out one by one
    // instead of being counted.
    insert("messageVoiceData", 70);
    insert("messageVoiceInfo", 71);

    // Sub-page indices of the operation and screensaver pages, languages
    insert("operationIndex", 0);
    insert("screensaverIndex", 0);
    insert("language_de", 0);
    insert("language_gb", 1);

    // Menu (page) numbers
    const char *const menus[] = {
        "operationMenu",    "screensaverMenu",    "pinMenu",
        "mainMenu",         "languageMenu",       "videoMenu",
        "dateTimeMenu",     "timerLightMenu",     "maxTanningMenu",
        "bzhMenu",          "audioMenu",          "aquaMenu",
        "aromaMenu",        "kivaroMenu",         "uvMenu",
        "serviceMenu",      "eventLogMenu",       "airConMenu",
        "preselectionMenu", "bluetoothMenu",      "saveChangesMenu",
        "kivaroSubMenu",    "securelevelPinMenu", "securelevelPersonalPinMenu",
    };
    // A menu's number is its place in the array, counted from 0: operationMenu is 0, pinMenu is 2
    // and securelevelPersonalPinMenu is 23. Inserting, removing or moving a name renumbers the
    // menus after it, and the controller would still use the old numbers. Only a name added at the
    // end, as 24, leaves the others alone.
    int menuNumber = 0;
    for (const char *menu : menus)
        insert(menu, menuNumber++);

    // Operation components and modes
    const char *const operations[] = {
        "sunBasicOperation",      "sunMediterranOperation", "sunCaribicOperation",
        "musicSolariumOperation", "musicSalonOperation",    "musicBluetoothOperation",
        "musicOffOperation",      "vocaraOperation",        "airconOperation",
        "aromaOperation",         "ruriRavoOperation",
    };
    // Counts from 1, unlike the menus: sunBasicOperation is 1, musicOffOperation is 7 and
    // ruriRavoOperation is 11. No operation in this list has the number 0.
    int operation = 1;
    for (const char *name : operations)
        insert(name, operation++);

    insert("SERVICEMENU_CODE_LENGTH", 5);
    insert("tanning_active", 1);
    insert("tanning_end", 2);

    // Element and variable identifiers: consecutive values from 100 in the
    // order below; 695-697 are unused.
    insertRun(100, {
                       "operation_serviceMode_off",
                   });
    // Each run states its own start, so a name added or dropped shifts only the rest of that run,
    // not the following ones. The price is that the length must fit: these twelve names take 101
    // to 112, and the next run starts at 113. A thirteenth name would share 113 with
    // languagePage_language_de.
    insertRun(101, {
                       "pinPage_ruriRavoTestcycle_switch",
                       "pinPage_ruriRavoTestcycle_value",
                       "pinPage_musicNonstop_switch",
                       "pinPage_musicNonstop_value",
                       "pinPage_decorativeLight_switch",
                       "pinPage_decorativeLight_value",
                       "pinPage_menuPinL1_value",
                       "pinPage_menuPinL2_1_value",
                       "pinPage_menuPinL2_2_value",
                       "pinPage_menuPinL3_value",
                       "pinPage_flashWriteCycles_button",
                       "pinPage_flashWriteCycles_value",
                   });
    // These are the identifiers 113 and 114 of two page elements, not the language numbers 0 and 1
    // that language_de and language_gb hold.
    insertRun(113, {
                       "languagePage_language_de",
                       "languagePage_language_gb",
                   });
    insertRun(115, {
                       "saveChangesPage_save",
                       "saveChangesPage_discard",
                   });
    // The up and down elements come first, the values they change last: hourUp is 117, minuteDown
    // is 120, hour is 121 and minute is 122. The timer grids keep the same order but put a reset
    // in between.
    insertRun(117, {
                       "dateTime_time_hourUp",
                       "dateTime_time_hourDown",
                       "dateTime_time_minuteUp",
                       "dateTime_time_minuteDown",
                       "dateTime_time_hour",
                       "dateTime_time_minute",
                   });
    // The year leads in both halves, so yearUp is 123 and dayDown is 128, then year is 129, month
    // 130 and day 131.
    insertRun(123, {
                       "dateTime_date_yearUp",
                       "dateTime_date_yearDown",
                       "dateTime_date_monthUp",
                       "dateTime_date_monthDown",
                       "dateTime_date_dayUp",
                       "dateTime_date_dayDown",
                       "dateTime_date_year",
                       "dateTime_date_month",
                       "dateTime_date_day",
                   });
    // A setting with up and down takes three numbers in a row, here 132, 133 and 134. A switched
    // setting takes two, such as audio_mp3internal_switch at 393 and its value at 394.
    insertRun(132, {
                       "timerDekoLight_dynLight_up",
                       "timerDekoLight_dynLight_down",
                       "timerDekoLight_dynLight_value",
                   });
    insertRun(135, {
                       "timerDekoLight_velanorStandby_up",
                       "timerDekoLight_velanorStandby_down",
                       "timerDekoLight_velanorStandby_value",
                   });
    // Eight days times four periods times seven items make 224 numbers, 138 to 361, which ends
    // just before the run at 362. One more period would need 56 further numbers and overlap the
    // runs that follow.
    insertTimerGrid(138, "timerDekoLight_", {"aOn", "aOff", "bOn", "bOff"});
    // The groups differ in size, so a number cannot be worked out from a group's position alone.
    // The tubes take five, 363 to 367, because they have up, down, value and two reset entries;
    // the sunbaths have no up or down and take three, 373 to 375.
    insertRun(362, {
                       "stundenzaehler_total_value",
                       "stundenzaehler_tubes_up",
                       "stundenzaehler_tubes_down",
                       "stundenzaehler_tubes_value",
                       "stundenzaehler_tubes_reset_button",
                       "stundenzaehler_tubes_reset_value",
                       "stundenzaehler_facialTanner_up",
                       "stundenzaehler_facialTanner_down",
                       "stundenzaehler_facialTanner_value",
                       "stundenzaehler_facialTanner_reset_button",
                       "stundenzaehler_facialTanner_reset_value",
                       "stundenzaehler_sunbaths_value",
                       "stundenzaehler_sunbaths_reset_button",
                       "stundenzaehler_sunbaths_reset_value",
                   });
    // Two settings with up and down take 376 to 381 and four switched ones take 382 to 389, so the
    // run ends right before maxSuntime_up at 390.
    insertRun(376, {
                       "vorauswahl_uv_typ_up",
                       "vorauswahl_uv_typ_down",
                       "vorauswahl_uv_typ_value",
                       "vorauswahl_audio_up",
                       "vorauswahl_audio_down",
                       "vorauswahl_audio_value",
                       "vorauswahl_voice_switch",
                       "vorauswahl_voice_value",
                       "vorauswahl_klima_switch",
                       "vorauswahl_klima_value",
                       "vorauswahl_aroma_switch",
                       "vorauswahl_aroma_value",
                       "vorauswahl_aqua_switch",
                       "vorauswahl_aqua_value",
                   });
    insertRun(390, {
                       "maxSuntime_up",
                       "maxSuntime_down",
                       "maxSuntime_value",
                   });
    // These 65 names take 393 to 457. Groups of two and three are mixed, so count names, not
    // settings, when checking a number: audio_volumeMax_value has 32 names before it and is 393 +
    // 32 = 425. The pair audio_dynamic_vol_adjustment takes 438 and 439, which puts the first
    // equalizer key at 440.
    insertRun(393, {
                       "audio_mp3internal_switch",
                       "audio_mp3internal_value",
                       "audio_mp3external_switch",
                       "audio_mp3external_value",
                       "audio_mp3USB_switch",
                       "audio_mp3USB_value",
                       "audio_studioLineIn_switch",
                       "audio_studioLineIn_value",
                       "audio_studiochannel_up",
                       "audio_studiochannel_down",
                       "audio_studiochannel_value",
                       "audio_bcdPulseCode_up",
                       "audio_bcdPulseCode_down",
                       "audio_bcdPulseCode_value",
                       "audio_vocara_switch",
                       "audio_vocara_value",
                       "audio_language_up",
                       "audio_language_down",
                       "audio_language_value",
                       "audio_musicNonstop_switch",
                       "audio_musicNonstop_value",
                       "audio_musicSourceNonstop_up",
                       "audio_musicSourceNonstop_down",
                       "audio_musicSourceNonstop_value",
                       "audio_volumeTanning_up",
                       "audio_volumeTanning_down",
                       "audio_volumeTanning_value",
                       "audio_volumeStandby_up",
                       "audio_volumeStandby_down",
                       "audio_volumeStandby_value",
                       "audio_volumeMax_up",
                       "audio_volumeMax_down",
                       "audio_volumeMax_value",
                       "audio_volumeVideoStandby_up",
                       "audio_volumeVideoStandby_down",
                       "audio_volumeVideoStandby_value",
                       "audio_volumeVideoFanRunOn_up",
                       "audio_volumeVideoFanRunOn_down",
                       "audio_volumeVideoFanRunOn_value",
                       "audio_volumeVocara_up",
                       "audio_volumeVocara_down",
                       "audio_volumeVocara_value",
                       "audio_volumeStudio_up",
                       "audio_volumeStudio_down",
                       "audio_volumeStudio_value",
                       "audio_dynamic_vol_adjustment_switch",
                       "audio_dynamic_vol_adjustment_value",
                       "audio_eqStudioTreble_up",
                       "audio_eqStudioTeble_down",
                       "audio_eqStudioTreble_value",
                       "audio_eqStudioHighBass_up",
                       "audio_eqStudioHighBass_down",
                       "audio_eqStudioHighBass_value",
                       "audio_eqStudioLowBass_up",
                       "audio_eqStudioLowBass_down",
                       "audio_eqStudioLowBass_value",
                       "audio_eqMp3Treble_up",
                       "audio_eqMp3Teble_down",
                       "audio_eqMp3Treble_value",
                       "audio_eqMp3HighBass_up",
                       "audio_eqMp3HighBass_down",
                       "audio_eqMp3HighBass_value",
                       "audio_eqMp3LowBass_up",
                       "audio_eqMp3LowBass_down",
                       "audio_eqMp3LowBass_value",
                   });
    // Similar settings on different pages have identifiers of their own: ruriRavo_testCycle_switch
    // is 466, while pinPage_ruriRavoTestcycle_switch is 101. The fourteen names end at 471.
    insertRun(458, {
                       "ruriRavo_ruriRavo_switch",
                       "ruriRavo_ruriRavo_value",
                       "ruriRavo_sprayTime_up",
                       "ruriRavo_sprayTime_down",
                       "ruriRavo_sprayTime_value",
                       "ruriRavo_cycleTime_up",
                       "ruriRavo_cycleTime_down",
                       "ruriRavo_cycleTime_value",
                       "ruriRavo_testCycle_switch",
                       "ruriRavo_testCycle_value",
                       "ruriRavo_initialization_button",
                       "ruriRavo_initialization_value",
                       "ruriRavo_enduranceTestcycle_switch",
                       "ruriRavo_enduranceTestcycle_value",
                   });
    insertRun(472, {
                       "bluetooth_name_up",
                       "bluetooth_name_down",
                       "bluetooth_name_value",
                       "bluetooth_powerLevel_up",
                       "bluetooth_powerLevel_down",
                       "bluetooth_powerLevel_value",
                   });
    // Fifteen names take 478 to 492. The aroma timer grid starts directly after them, so a
    // sixteenth name would share 493 with aroma_monSun_on_hourUp.
    insertRun(478, {
                       "aroma_aroma_switch",
                       "aroma_aroma_value",
                       "aroma_reset_button",
                       "aroma_reset_value",
                       "aroma_cycleTime_up",
                       "aroma_cycleTime_down",
                       "aroma_cycleTime_value",
                       "aroma_mode_up",
                       "aroma_mode_down",
                       "aroma_mode_value",
                       "aroma_cyclesPerHour_up",
                       "aroma_cyclesPerHour_down",
                       "aroma_cyclesPerHour_value",
                       "aroma_startTestcycle_button",
                       "aroma_startTestcycle_value",
                   });
    // Two periods instead of four make each day 14 numbers long, so the grid covers 8 * 14 = 112
    // numbers, 493 to 604.
    insertTimerGrid(493, "aroma_", {"on", "off"});
    insertRun(605, {
                       "aircon_aircon_switch",
                       "aircon_aircon_value",
                       "aircon_startlevel_up",
                       "aircon_startlevel_down",
                       "aircon_startlevel_value",
                   });
    // Seven settings with up and down, one switched setting and a lone sensor value make 24 names,
    // 610 to 633.
    insertRun(610, {
                       "kivaro_KivaroOnly_up",
                       "kivaro_KivaroOnly_down",
                       "kivaro_KivaroOnly_value",
                       "kivaro_timeDisplay_switch",
                       "kivaro_timeDisplay_value",
                       "kivaro_sunTime_up",
                       "kivaro_sunTime_down",
                       "kivaro_sunTime_value",
                       "kivaro_adjust_up",
                       "kivaro_adjust_down",
                       "kivaro_adjust_value",
                       "kivaro_targetValueQuicktest_up",
                       "kivaro_targetValueQuicktest_down",
                       "kivaro_targetValueQuicktest_value",
                       "kivaro_melaninMin_up",
                       "kivaro_melaninMin_down",
                       "kivaro_melaninMin_value",
                       "kivaro_melaninMinRuntime_up",
                       "kivaro_melaninMinRuntime_down",
                       "kivaro_melaninMinRuntime_value",
                       "kivaro_volume_up",
                       "kivaro_volume_down",
                       "kivaro_volume_value",
                       "kivaro_sensorCheck_value",
                   });
    // Seven groups of three fill 634 to 654. The channels start at 640 and lie three apart, so
    // uv_EERadjustCh3_value is 640 + 2 * 3 + 2 = 648.
    insertRun(634, {
                       "uv_tubes_up",        "uv_tubes_down",        "uv_tubes_value",
                       "uv_facialTanner_up", "uv_facialTanner_down", "uv_facialTanner_value",
                       "uv_EERadjustCh1_up", "uv_EERadjustCh1_down", "uv_EERadjustCh1_value",
                       "uv_EERadjustCh2_up", "uv_EERadjustCh2_down", "uv_EERadjustCh2_value",
                       "uv_EERadjustCh3_up", "uv_EERadjustCh3_down", "uv_EERadjustCh3_value",
                       "uv_EERadjustCh4_up", "uv_EERadjustCh4_down", "uv_EERadjustCh4_value",
                       "uv_EERadjustCh5_up", "uv_EERadjustCh5_down", "uv_EERadjustCh5_value",
                   });
    // Forty names take 655 to 694. This is the one place in the numbering from 100 where a run
    // does not end right before the next start, which is 698. The four service code values are 659
    // to 662 and also appear in codeKeys(); the two state entries after them, 663 and 664, do not.
    insertRun(655, {
                       "service_reset_button",
                       "service_reset_value",
                       "service_restart_button",
                       "service_restart_value",
                       "service_ServiceCodeL1_value",
                       "service_ServiceCodeL2_1_value",
                       "service_ServiceCodeL2_2_value",
                       "service_ServiceCodeL3_value",
                       "service_ServiceCodeL1_state",
                       "service_ServiceCodeL2_state",
                       "service_SoftwareType_value",
                       "service_SoftwareVariant_value",
                       "service_firstPCupload_value",
                       "service_lastPCupload_value",
                       "service_iDisplayContrast_up",
                       "service_iDisplayContrast_down",
                       "service_iDisplayContrast_value",
                       "service_identification_ConfigCode_value",
                       "service_identification_ConfigCode1_value",
                       "service_identification_ConfigCode2_value",
                       "service_identification_VariantCode_value",
                       "service_identification_VariantCode1_value",
                       "service_identification_VariantCode2_value",
                       "service_identification_SerialNo_value",
                       "service_firmwareVersion_basis_appl_value",
                       "service_firmwareVersion_basis_bl_value",
                       "service_firmwareVersion_mhmi_value",
                       "service_firmwareVersion_shmi_value",
                       "service_firmwareVersion_am_value",
                       "service_firmwareVersion_rgb_value",
                       "service_firmwareVersion_kivaro_value",
                       "service_firmwareVersion_acs_value",
                       "service_firmwareVersion_aqua_aroma_value",
                       "service_firmwareVersion_velanor_value",
                       "service_firmwareVersion_bluetooth_value",
                       "service_firmwareVersion_dali_value",
                       "service_servicemodeWithoutTubes_button",
                       "service_servicemodeWithoutTubes_value",
                       "service_servicemodeWithTubes_button",
                       "service_servicemodeWithTubes_value",
                   });
    insertRun(698, {
                       "eventlog_reset",
                   });
    // The last identifiers, 699 to 704. The first three are code values that codeKeys() lists as
    // well. An identifier added after these would be 705 and needs its property ahead of those for
    // the sub-page indices.
    insertRun(699, {
                       "securelevel_pinL2_1_value",
                       "securelevel_pinL2_2_value",
                       "securelevel_pinL3_value",
                       "securelevel_set_level1",
                       "securelevel_set_level2",
                       "securelevel_set_level3",
                   });
}

// Gives the name at position n the value first + n, so the third name of the run at 132 gets 134.
// The end is not compared with the start of the next run; whoever changes a list has to check
// that. An empty list adds nothing.
void RegistryBuilder::insertRun(int first, std::initializer_list<const char *> keys)
{
    int value = first;
    for (const char *key : keys)
        insert(key, value++);
}

// Timer grids: <prefix><day>_<period>_<item>, numbered day-major so that each
// day holds all its periods and each period its seven items.
void RegistryBuilder::insertTimerGrid(int first, const char *prefix,
                                      std::initializer_list<const char *> periods)
{
    // The names become part of the keys and their order sets the numbers. monSun is a block of its
    // own ahead of the single days, so mon is day 1 and sun is day 7 when counting from 0.
    static const char *const days[] = {"monSun", "mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    // Counted from 0, reset is item 4, between the four up and down items and the two values, hour
    // at 5 and minute at 6.
    static const char *const items[] = {"hourUp", "hourDown", "minuteUp", "minuteDown",
                                        "reset",  "hour",     "minute"};
    // Runs on through all three loops, so a number is first + day * periods * 7 + period * 7 +
    // item, each counted from 0. timerDekoLight_mon_bOn_minute is day 1, period 2, item 6: 138 +
    // 28 + 14 + 6 = 186. aroma_tue_off_hour is day 2, period 1, item 5: 493 + 28 + 7 + 5 = 533.
    int value = first;
    for (const char *day : days) {
        for (const char *period : periods) {
            for (const char *item : items) {
                // The key is put together as a QString, while insert() takes a C string, so the
                // entry is appended directly. The first key of the first grid comes out as
                // timerDekoLight_monSun_aOn_hourUp.
                m_entries.append({QString::fromLatin1(prefix) + QLatin1String(day) +
                                      QLatin1Char('_') + QLatin1String(period) + QLatin1Char('_') +
                                      QLatin1String(item),
                                  value++});
            }
        }
    }
}

void RegistryBuilder::insertSubPageIndices()
{
    // Each call counts from 0 again, because an index only has meaning within its own page.
    // Joining two lists into one call would let the second page's indices continue from the
    // first's.
    const auto indices = [this](std::initializer_list<const char *> keys) { insertRun(0, keys); };
    // dynLight holds 0, and each day then has two indices. With monSun as day 0, a is 1 + 2 * day
    // and b is 2 + 2 * day, so mon_b is 4 and sun_b is 16.
    indices(
        {"timerDekoLight_dynLight_index", "timerDekoLight_monSun_a_index",
         "timerDekoLight_monSun_b_index", "timerDekoLight_mon_a_index",
         "timerDekoLight_mon_b_index", "timerDekoLight_tue_a_index", "timerDekoLight_tue_b_index",
         "timerDekoLight_wed_a_index", "timerDekoLight_wed_b_index", "timerDekoLight_thu_a_index",
         "timerDekoLight_thu_b_index", "timerDekoLight_fri_a_index", "timerDekoLight_fri_b_index",
         "timerDekoLight_sat_a_index", "timerDekoLight_sat_b_index", "timerDekoLight_sun_a_index",
         "timerDekoLight_sun_b_index"});
    indices({"bzhMenu_stundenzaehler_total_index", "bzhMenu_stundenzaehler_tubes_index",
             "bzhMenu_stundenzaehler_facialTanner_index", "bzhMenu_stundenzaehler_sunbaths_index"});
    indices({"audio_mp3_index", "audio_studio_index", "audio_vocara_index",
             "audio_musicNonStop_index", "audio_volume_index", "audio_volumeVideo_index",
             "audio_volumeAdaption_index", "audio_equalizerStudio_index",
             "audio_equalizerMP3_index"});
    indices({"ruriRavo_settings_index", "ruriRavo_testInit_index"});
    // Two settings pages come first and each day has a single index here, so monSun is 2, mon is 3
    // and sun is 9. The formula of the timerDekoLight indices does not carry over.
    indices({"aroma_settings1_index", "aroma_settings2_index", "aroma_monSun_index",
             "aroma_mon_index", "aroma_tue_index", "aroma_wed_index", "aroma_thu_index",
             "aroma_fri_index", "aroma_sat_index", "aroma_sun_index"});
    indices({"kivaro_settings1_index", "kivaro_settings2_index", "kivaro_settings3_index",
             "kivaro_settings4_index"});
    // These eight names take 0 to 7. The touch screen test is inserted separately below, because
    // as a ninth name it would get 8.
    indices({"service_factoryReset_index", "service_ServiceCodeL1_index",
             "service_ServiceCodeL2_index", "service_swVersion_index", "service_firmware_index",
             "service_servicemodus_index", "service_iDisplay_index",
             "service_solariumIdentification_index"});
    insert("service_touchScreenTest_index", 9); // no sub-page has the index 8
}

} // namespace

// Returns a list built anew, which the caller owns. Changing it has no effect on a running
// registry; later changes go through Defines::setData().
QVector<RegistryEntry> registryEntries()
{
    return RegistryBuilder().build();
}

// The eleven names repeat keys of the runs above: 107 to 110 on the PIN page, 699 to 701 for the
// secure levels and 659 to 662 on the service page. Nothing ties these strings to the runs, so a
// renamed key has to be renamed here as well, or its value is no longer treated as a code. The
// same goes for a newly added code variable.
const QStringList &codeKeys()
{
    // Built on the first call and shared by later ones, so the returned reference does not dangle
    // when the function ends.
    static const QStringList keys = {
        QStringLiteral("pinPage_menuPinL1_value"),
        QStringLiteral("pinPage_menuPinL2_1_value"),
        QStringLiteral("pinPage_menuPinL2_2_value"),
        QStringLiteral("pinPage_menuPinL3_value"),
        QStringLiteral("securelevel_pinL2_1_value"),
        QStringLiteral("securelevel_pinL2_2_value"),
        QStringLiteral("securelevel_pinL3_value"),
        QStringLiteral("service_ServiceCodeL1_value"),
        QStringLiteral("service_ServiceCodeL2_1_value"),
        QStringLiteral("service_ServiceCodeL2_2_value"),
        QStringLiteral("service_ServiceCodeL3_value"),
    };
    return keys;
}
