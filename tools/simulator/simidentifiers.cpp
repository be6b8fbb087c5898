/*
 * Maps identifier keys to bus numbers and back. Part of the numbers come from the runs table,
 * where a key's position in its run decides its number; two timer blocks are computed from day,
 * slot and item instead. Both sources fill a single Table, built on the first lookup and unchanged
 * afterwards, and value(), name() and id() answer from it. Because numbers follow from order,
 * inserting or moving a key, a day or an item shifts the numbers of its neighbours.
 */
#include "simidentifiers.h"

#include <QHash>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

// One unbroken stretch of numbers. The stretches need not meet: 695 to 697 lie between the service
// keys and eventlog_reset and belong to no key, while 138–361 and 493–604 are left for the blocks
// the Table constructor computes.
struct Run
{
    // A run that grows must still end before the next one starts: the 12 keys from 101 on end at
    // 112, right before the run at 113.
    int first;
    // An initializer_list does not own its elements. The array behind it lasts as long as the
    // static runs table, so the constructor can walk it; a copy of the list must not outlive that
    // array.
    std::initializer_list<const char *> keys;
};

// Element and variable identifiers: consecutive numbers from the first of
// each run on.
const Run runs[] = {
    {100, {"operation_serviceMode_off"}},
    {101,
     {"pinPage_ruriRavoTestcycle_switch", "pinPage_ruriRavoTestcycle_value",
      "pinPage_musicNonstop_switch", "pinPage_musicNonstop_value", "pinPage_decorativeLight_switch",
      "pinPage_decorativeLight_value", "pinPage_menuPinL1_value", "pinPage_menuPinL2_1_value",
      "pinPage_menuPinL2_2_value", "pinPage_menuPinL3_value", "pinPage_flashWriteCycles_button",
      "pinPage_flashWriteCycles_value"}},
    {113, {"languagePage_language_de", "languagePage_language_gb"}},
    {115, {"saveChangesPage_save", "saveChangesPage_discard"}},
    {117,
     {"dateTime_time_hourUp", "dateTime_time_hourDown", "dateTime_time_minuteUp",
      "dateTime_time_minuteDown", "dateTime_time_hour", "dateTime_time_minute"}},
    {123,
     {"dateTime_date_yearUp", "dateTime_date_yearDown", "dateTime_date_monthUp",
      "dateTime_date_monthDown", "dateTime_date_dayUp", "dateTime_date_dayDown",
      "dateTime_date_year", "dateTime_date_month", "dateTime_date_day"}},
    {132,
     {"timerDekoLight_dynLight_up", "timerDekoLight_dynLight_down",
      "timerDekoLight_dynLight_value"}},
    {135,
     {"timerDekoLight_velanorStandby_up", "timerDekoLight_velanorStandby_down",
      "timerDekoLight_velanorStandby_value"}},
    {362,
     {"stundenzaehler_total_value", "stundenzaehler_tubes_up", "stundenzaehler_tubes_down",
      "stundenzaehler_tubes_value", "stundenzaehler_tubes_reset_button",
      "stundenzaehler_tubes_reset_value", "stundenzaehler_facialTanner_up",
      "stundenzaehler_facialTanner_down", "stundenzaehler_facialTanner_value",
      "stundenzaehler_facialTanner_reset_button", "stundenzaehler_facialTanner_reset_value",
      "stundenzaehler_sunbaths_value", "stundenzaehler_sunbaths_reset_button",
      "stundenzaehler_sunbaths_reset_value"}},
    {376,
     {"vorauswahl_uv_typ_up", "vorauswahl_uv_typ_down", "vorauswahl_uv_typ_value",
      "vorauswahl_audio_up", "vorauswahl_audio_down", "vorauswahl_audio_value",
      "vorauswahl_voice_switch", "vorauswahl_voice_value", "vorauswahl_klima_switch",
      "vorauswahl_klima_value", "vorauswahl_aroma_switch", "vorauswahl_aroma_value",
      "vorauswahl_aqua_switch", "vorauswahl_aqua_value"}},
    {390, {"maxSuntime_up", "maxSuntime_down", "maxSuntime_value"}},
    {393,
     {"audio_mp3internal_switch",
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
      "audio_eqMp3LowBass_value"}},
    {458,
     {"ruriRavo_ruriRavo_switch", "ruriRavo_ruriRavo_value", "ruriRavo_sprayTime_up",
      "ruriRavo_sprayTime_down", "ruriRavo_sprayTime_value", "ruriRavo_cycleTime_up",
      "ruriRavo_cycleTime_down", "ruriRavo_cycleTime_value", "ruriRavo_testCycle_switch",
      "ruriRavo_testCycle_value", "ruriRavo_initialization_button", "ruriRavo_initialization_value",
      "ruriRavo_enduranceTestcycle_switch", "ruriRavo_enduranceTestcycle_value"}},
    {472,
     {"bluetooth_name_up", "bluetooth_name_down", "bluetooth_name_value", "bluetooth_powerLevel_up",
      "bluetooth_powerLevel_down", "bluetooth_powerLevel_value"}},
    {478,
     {"aroma_aroma_switch", "aroma_aroma_value", "aroma_reset_button", "aroma_reset_value",
      "aroma_cycleTime_up", "aroma_cycleTime_down", "aroma_cycleTime_value", "aroma_mode_up",
      "aroma_mode_down", "aroma_mode_value", "aroma_cyclesPerHour_up", "aroma_cyclesPerHour_down",
      "aroma_cyclesPerHour_value", "aroma_startTestcycle_button", "aroma_startTestcycle_value"}},
    {605,
     {"aircon_aircon_switch", "aircon_aircon_value", "aircon_startlevel_up",
      "aircon_startlevel_down", "aircon_startlevel_value"}},
    {610,
     {"kivaro_KivaroOnly_up",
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
      "kivaro_sensorCheck_value"}},
    {634, {"uv_tubes_up",        "uv_tubes_down",        "uv_tubes_value",
           "uv_facialTanner_up", "uv_facialTanner_down", "uv_facialTanner_value",
           "uv_EERadjustCh1_up", "uv_EERadjustCh1_down", "uv_EERadjustCh1_value",
           "uv_EERadjustCh2_up", "uv_EERadjustCh2_down", "uv_EERadjustCh2_value",
           "uv_EERadjustCh3_up", "uv_EERadjustCh3_down", "uv_EERadjustCh3_value",
           "uv_EERadjustCh4_up", "uv_EERadjustCh4_down", "uv_EERadjustCh4_value",
           "uv_EERadjustCh5_up", "uv_EERadjustCh5_down", "uv_EERadjustCh5_value"}},
    {655,
     {"service_reset_button",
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
      "service_servicemodeWithTubes_value"}},
    {698, {"eventlog_reset"}},
    {699,
     {"securelevel_pinL2_1_value", "securelevel_pinL2_2_value", "securelevel_pinL3_value",
      "securelevel_set_level1", "securelevel_set_level2", "securelevel_set_level3"}},
};

// Both directions of the mapping, filled completely in the constructor and handed out by table()
// as const.
struct Table
{
    // Lookup compares the whole key, case included, so callers must spell a key exactly as it is
    // listed.
    QHash<QString, int> byName;
    QHash<int, QString> byValue;

    // Writes both hashes together so they stay in step. QHash::insert replaces an existing entry
    // without a word: if two keys got the same number, value() would still find both, but name()
    // would give the one added last.
    void add(const QString &key, int value)
    {
        byName.insert(key, value);
        byValue.insert(value, key);
    }

    Table()
    {
        for (const Run &run : runs) {
            // Counts up from the run's start: pinPage_menuPinL1_value is the seventh key of the
            // run at 101 and gets 107. The single key of the run at 100 has the same number as
            // SimBus::ServiceModeOff.
            int value = run.first;
            for (const char *key : run.keys)
                add(QString::fromLatin1(key), value++);
        }
        // The length of this list is the factor 7 in both formulas below, and its order is part of
        // the numbering: hourUp adds 0, reset 4 and minute 6.
        const QStringList items = {QStringLiteral("hourUp"),   QStringLiteral("hourDown"),
                                   QStringLiteral("minuteUp"), QStringLiteral("minuteDown"),
                                   QStringLiteral("reset"),    QStringLiteral("hour"),
                                   QStringLiteral("minute")};
        // Four slots of seven items make the 28 numbers a day takes in the light block; the two
        // aroma states make 14.
        const QStringList lightSlots = {QStringLiteral("aOn"), QStringLiteral("aOff"),
                                        QStringLiteral("bOn"), QStringLiteral("bOff")};
        const QStringList aromaStates = {QStringLiteral("on"), QStringLiteral("off")};
        // The position in this list is the d of the formulas, so monSun, at 0, opens both blocks.
        const QStringList &days = SimIdentifiers::dayNames();
        for (int d = 0; d < days.size(); ++d) {
            // timerDekoLight_tue_bOn_minuteUp has d = 2, s = 2, i = 2: 138 + 56 + 14 + 2 = 210.
            // The block ends with timerDekoLight_sun_bOff_minute at 138 + 196 + 21 + 6 = 361, one
            // below the run at 362, so a ninth day would collide with it.
            for (int s = 0; s < lightSlots.size(); ++s)
                for (int i = 0; i < items.size(); ++i)
                    add(QStringLiteral("timerDekoLight_%1_%2_%3")
                            .arg(days[d], lightSlots[s], items[i]),
                        138 + 28 * d + 7 * s + i);
            // aroma_fri_off_hour has d = 5, s = 1, i = 5: 493 + 70 + 7 + 5 = 575. The block fills
            // up to 604, and the next run starts at 605.
            for (int s = 0; s < aromaStates.size(); ++s)
                for (int i = 0; i < items.size(); ++i)
                    add(QStringLiteral("aroma_%1_%2_%3").arg(days[d], aromaStates[s], items[i]),
                        493 + 14 * d + 7 * s + i);
        }
    }
};

const Table &table()
{
    // Built on the first call; a function-local static is initialized once even if several threads
    // arrive together.
    static const Table t;
    return t;
}

} // namespace

// The -1 cannot be mistaken for a key's number, since the table's numbers begin at 100.
int SimIdentifiers::value(const QString &key)
{
    return table().byName.value(key, -1);
}

// A number in a gap, such as 696, gives the default-constructed QString, as does a number outside
// 100 to 704.
QString SimIdentifiers::name(int value)
{
    return table().byValue.value(value);
}

// Goes through value() and turns its -1 into the end of the process, so a caller need not test the
// result. The key is read as Latin-1, like the keys in runs.
int SimIdentifiers::id(const char *key)
{
    const int v = value(QString::fromLatin1(key));
    if (v < 0) {
        // Printed before abort(), which ends the process without unwinding, so the key at fault
        // can be read.
        std::fprintf(stderr, "bed-simulator: unknown identifier %s\n", key);
        std::abort();
    }
    return v;
}

// The order is part of the numbering: Table multiplies a day's index by 28 and by 14, so
// exchanging two names would exchange their numbers. mon has index 1 and sun index 7.
const QStringList &SimIdentifiers::dayNames()
{
    // Static, so the returned reference stays valid, and set up on first use, so it is ready when
    // the Table constructor asks for it.
    static const QStringList days = {QStringLiteral("monSun"), QStringLiteral("mon"),
                                     QStringLiteral("tue"),    QStringLiteral("wed"),
                                     QStringLiteral("thu"),    QStringLiteral("fri"),
                                     QStringLiteral("sat"),    QStringLiteral("sun")};
    return days;
}
