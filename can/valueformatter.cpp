/*
 * An identifier and its raw value become the text shown for them. The identifier first selects a
 * rule: the registry says which keys hold it, and the earliest of those in a fixed key table
 * decides. That choice is cached per identifier until the registry reports a change. Then text()
 * applies the rule to the value, except for two codes that arrive in halves: format() stores the
 * first half and joins it to the second, so the first has to be formatted before the second.
 */
#include "valueformatter.h"

#include "defines.h"
#include "registrykeys.h"
#include "softwarenames.h"
#include "voicetable.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

using Rule = ValueFormatter::Rule;

namespace {

// Ties a registry key to a rule. The place in the table matters too, since it ranks keys that
// share an identifier.
struct KeyRule
{
    QString key;
    Rule rule;
};

// Appends in the order given, so the order of the calls in specialKeys() sets the ranking.
void add(std::vector<KeyRule> &table, Rule rule, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        table.push_back({QString::fromLatin1(key), rule});
}

// Hour and minute fields of the two timer grids: the decorative light (four
// switching times a day) and the aroma dispenser (on and off a day).
void addTimerGrids(std::vector<KeyRule> &table)
{
    // These parts have to match the registry's key names letter for letter; a key the registry
    // never returns has no effect, and its values would be shown as plain numbers.
    const char *const days[] = {"monSun", "mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    const char *const lightSlots[] = {"aOn", "aOff", "bOn", "bOff"};
    const char *const aromaStates[] = {"on", "off"};
    const char *const items[] = {"hour", "minute"};
    for (const char *day : days) {
        for (const char *slot : lightSlots) {
            for (const char *item : items) {
                // Builds names such as "timerDekoLight_mon_aOn_hour", 8 x 4 x 2 = 64 in all.
                table.push_back(
                    {QStringLiteral("timerDekoLight_%1_%2_%3")
                         .arg(QLatin1String(day), QLatin1String(slot), QLatin1String(item)),
                     Rule::TwoDigits});
            }
        }
        for (const char *state : aromaStates) {
            for (const char *item : items) {
                // Builds names such as "aroma_mon_on_hour", 8 x 2 x 2 = 32 in all.
                table.push_back(
                    {QStringLiteral("aroma_%1_%2_%3")
                         .arg(QLatin1String(day), QLatin1String(state), QLatin1String(item)),
                     Rule::TwoDigits});
            }
        }
    }
}

// Only the key names are fixed here; their values are looked up at every use.
const std::vector<KeyRule> &specialKeys()
{
    // Built once, on first use, and constant afterwards, so positions in it can be stored as plain
    // indexes.
    static const std::vector<KeyRule> table = [] {
        std::vector<KeyRule> t;
        // The code keys come first and therefore win over any later rule for the same identifier.
        for (const QString &key : codeKeys())
            t.push_back({key, Rule::Code});
        add(t, Rule::TwoDigits,
            {"dateTime_time_hour", "dateTime_time_minute", "dateTime_date_year",
             "dateTime_date_month", "dateTime_date_day"});
        addTimerGrids(t);
        add(t, Rule::Hours,
            {"stundenzaehler_total_value", "stundenzaehler_tubes_value",
             "stundenzaehler_facialTanner_value"});
        add(t, Rule::Sixths, {"ruriRavo_cycleTime_value"});
        add(t, Rule::SixthsOrLocked, {"aroma_cycleTime_value"});
        add(t, Rule::Offset10, {"audio_volumeVocara_value"});
        add(t, Rule::Offset30, {"audio_volumeStudio_value"});
        add(t, Rule::Offset14,
            {"audio_eqStudioTreble_value", "audio_eqStudioHighBass_value",
             "audio_eqStudioLowBass_value", "audio_eqMp3Treble_value", "audio_eqMp3HighBass_value",
             "audio_eqMp3LowBass_value"});
        add(t, Rule::Percent, {"aroma_reset_value"});
        add(t, Rule::UvType, {"vorauswahl_uv_typ_value"});
        add(t, Rule::MusicPreselection, {"vorauswahl_audio_value"});
        add(t, Rule::PresentOrNot, {"vorauswahl_voice_value", "aircon_aircon_value"});
        add(t, Rule::UpToThree, {"uv_facialTanner_value"});
        add(t, Rule::Channel,
            {"uv_EERadjustCh1_value", "uv_EERadjustCh2_value", "uv_EERadjustCh3_value",
             "uv_EERadjustCh4_value", "uv_EERadjustCh5_value"});
        add(t, Rule::Show, {"timerDekoLight_dynLight_value"});
        add(t, Rule::OnOff, {"timerDekoLight_velanorStandby_value"});
        add(t, Rule::SkinSensorMode, {"kivaro_KivaroOnly_value"});
        add(t, Rule::PulseCode, {"audio_bcdPulseCode_value"});
        add(t, Rule::MusicSource, {"audio_musicSourceNonstop_value"});
        add(t, Rule::AromaMode, {"aroma_mode_value"});
        add(t, Rule::CodeState, {"service_ServiceCodeL1_state", "service_ServiceCodeL2_state"});
        add(t, Rule::VoiceLanguage, {"audio_language_value"});
        add(t, Rule::BluetoothName, {"bluetooth_name_value"});
        add(t, Rule::Firmware,
            {"service_firmwareVersion_basis_appl_value", "service_firmwareVersion_basis_bl_value",
             "service_firmwareVersion_mhmi_value", "service_firmwareVersion_am_value",
             "service_firmwareVersion_rgb_value", "service_firmwareVersion_kivaro_value",
             "service_firmwareVersion_acs_value", "service_firmwareVersion_aqua_aroma_value",
             "service_firmwareVersion_velanor_value", "service_firmwareVersion_bluetooth_value",
             "service_firmwareVersion_dali_value"});
        add(t, Rule::OwnVersion, {"service_firmwareVersion_shmi_value"});
        add(t, Rule::UploadDate, {"service_firstPCupload_value", "service_lastPCupload_value"});
        add(t, Rule::SoftwareType, {"service_SoftwareType_value"});
        add(t, Rule::SoftwareVariant, {"service_SoftwareVariant_value"});
        add(t, Rule::ConfigCodeFirstHalf, {"service_identification_ConfigCode1_value"});
        add(t, Rule::VariantCodeFirstHalf, {"service_identification_VariantCode1_value"});
        add(t, Rule::ConfigCodeSecondHalf, {"service_identification_ConfigCode2_value"});
        add(t, Rule::VariantCodeSecondHalf, {"service_identification_VariantCode2_value"});
        return t;
    }();
    return table;
}

// Decimal text written into one buffer and allocated once: values arrive
// thousands of times a second while a settings page is shown.
QString decimal(qint64 value, int width)
{
    // Filled from the back, since digits come out lowest first. A 64-bit magnitude has at most 20
    // digits and padded() asks for at most 20, so 40 places also leave room for the sign.
    QChar buffer[40];
    QChar *end = buffer + 40;
    QChar *p = end;
    const bool negative = value < 0;
    // Negated as unsigned, because the smallest qint64 has no positive counterpart and negating it
    // as signed would overflow.
    quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    do {
        *--p = QChar(u'0' + int(magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    // The width counts digits only and the sign is added in front: -5 with width 2 gives "-05".
    // Longer values are not cut.
    while (end - p < width)
        *--p = u'0';
    if (negative)
        *--p = u'-';
    return QString(p, int(end - p));
}

QString padded(quint32 value, int digits)
{
    // A width from the registry outside the usual range keeps the general form.
    if (digits < 0 || digits > 20)
        return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
    // A quint32 always fits into qint64, so no sign can appear here.
    return decimal(value, digits);
}

QString number(qint64 value)
{
    return decimal(value, 0);
}

// One decimal place: 15 gives "2.5".
QString sixths(quint32 value)
{
    return QString::number(value / 6.0, 'f', 1);
}

} // namespace

// The rule cache has 65536 entries, one for each possible quint16, so an identifier can index it
// without a range check. It begins with every entry unknown, and rules are looked up as
// identifiers first arrive.
ValueFormatter::ValueFormatter(const Defines &registry, const VoiceTable &voice,
                               const QString &softwareVersion)
    : m_registry(registry)
    , m_voice(voice)
    , m_softwareVersion(softwareVersion)
    , m_rules(size_t(1) << 16, unknownRule)
{
    m_registryChanged = QObject::connect(&registry, &Defines::changed, [this] {
        // A change may move a key to another identifier, so every cached rule is forgotten and
        // found again on next use. The stored code halves are kept.
        std::fill(m_rules.begin(), m_rules.end(), unknownRule);
    });
}

ValueFormatter::~ValueFormatter()
{
    // The connection was made without a receiver object, so Qt would not end it together with this
    // formatter, and the lambda would then use a dangling this.
    QObject::disconnect(m_registryChanged);
}

namespace {

// Position of each special key in the table: when several keys hold the
// same identifier, the earliest rule wins.
const QHash<QString, int> &specialKeyPositions()
{
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> p;
        const std::vector<KeyRule> &table = specialKeys();
        // Walks backwards because insert() replaces an earlier entry: for a key listed twice, the
        // lowest index is written last and stays.
        for (int i = int(table.size()) - 1; i >= 0; --i)
            p.insert(table[size_t(i)].key, i);
        return p;
    }();
    return positions;
}

} // namespace

Rule ValueFormatter::ruleFor(const Defines &registry, quint16 identifier)
{
    // Ask the registry which keys hold the identifier now, so a value changed
    // with setData applies at once without scanning every special key.
    const QHash<QString, int> &positions = specialKeyPositions();
    int best = -1;
    const QStringList holders = registry.keysWithValue(identifier);
    for (const QString &key : holders) {
        // -1 marks a holder that has no special rule; it is passed over and does not stop the
        // search.
        const int position = positions.value(key, -1);
        // With holders at positions 40 and 3, the rule at 3 is taken, whatever order the registry
        // lists them in.
        if (position >= 0 && (best < 0 || position < best))
            best = position;
    }
    // An identifier without a special key is shown as a plain number.
    return best < 0 ? Rule::Plain : specialKeys()[size_t(best)].rule;
}

ValueFormatter::Rule ValueFormatter::cachedRule(quint16 identifier)
{
    // A reference into the cache, so the assignment below also stores the rule. unknownRule has to
    // differ from every Rule value, or that rule would be looked up again on each call.
    quint8 &known = m_rules[identifier];
    if (known == unknownRule)
        known = quint8(ruleFor(m_registry, identifier));
    return Rule(known);
}

ValueFormatter::Output ValueFormatter::format(quint16 identifier, quint32 value)
{
    Output out;
    out.variableID = identifier;
    const Rule rule = cachedRule(identifier);
    switch (rule) {
    case Rule::ConfigCodeFirstHalf:
        // Only stored: the return comes before emitted is set, as there is no complete text to
        // show yet.
        m_configCodeFirstHalf = padded(value, 6);
        return out;
    case Rule::VariantCodeFirstHalf:
        m_variantCodeFirstHalf = padded(value, 6);
        return out;
    case Rule::ConfigCodeSecondHalf:
        // The joined text is reported under the identifier of the whole code, read from the
        // registry at each use, and not under that of the half that arrived.
        out.variableID =
            int(m_registry.value(QStringLiteral("service_identification_ConfigCode_value")));
        // Halves 12 and 345 give "000012000345"; without the padding, the border between them
        // would be lost. The first half stays stored, so a repeated second half joins it again.
        out.text = m_configCodeFirstHalf + padded(value, 6);
        break;
    case Rule::VariantCodeSecondHalf:
        out.variableID =
            int(m_registry.value(QStringLiteral("service_identification_VariantCode_value")));
        out.text = m_variantCodeFirstHalf + padded(value, 6);
        break;
    default:
        out.text = text(rule, value);
        break;
    }
    out.emitted = true;
    return out;
}

// The texts below are translated in the context of the link class, where the
// translation file holds them; lupdate finds them by the literal context.
QString ValueFormatter::text(Rule rule, quint32 v) const
{
    // Reads the same 32 bits as a signed number, so 0xFFFFFFFF is -1. Widening to 64 bits keeps
    // the offset subtractions below from overflowing.
    const auto signedValue = qint64(qint32(v));
    switch (rule) {
    case Rule::Plain:
        return number(v);
    case Rule::Code:
        // The length is read from the registry for each value, so a changed setting applies to the
        // next text without clearing the rule cache.
        return padded(v, int(m_registry.value(QStringLiteral("SERVICEMENU_CODE_LENGTH"))));
    case Rule::TwoDigits:
        return padded(v, 2);
    case Rule::Hours:
        // Whole hours only, the rest is dropped: 119 gives "1".
        return number(v / 60);
    case Rule::Sixths:
        return sixths(v);
    case Rule::SixthsOrLocked:
        // Zero is a state of its own and not a time of 0.0; 9 gives "1.5".
        return v == 0 ? QCoreApplication::translate("CANinterface", "locked") : sixths(v);
    case Rule::Offset10:
        // The raw value is shifted to allow negative settings: 4 is shown as "-6".
        return number(signedValue - 10);
    case Rule::Offset30:
        return number(signedValue - 30);
    case Rule::Offset14:
        return number(signedValue - 14);
    case Rule::Percent:
        return QStringLiteral("%1 %").arg(v);
    case Rule::UvType:
        switch (v) {
        case 0:
            return QCoreApplication::translate("CANinterface", "Sensitiv");
        case 1:
            return QCoreApplication::translate("CANinterface", "Medium");
        case 2:
            return QCoreApplication::translate("CANinterface", "Intensiv");
        default:
            return QCoreApplication::translate("CANinterface", "not in system");
        }
    case Rule::MusicPreselection:
        switch (v) {
        case 0:
            return QCoreApplication::translate("CANinterface", "solarium");
        case 1:
            return QCoreApplication::translate("CANinterface", "salon");
        case 2:
            return QCoreApplication::translate("CANinterface", "bluetooth");
        default:
            return QCoreApplication::translate("CANinterface", "not in system");
        }
    case Rule::PresentOrNot:
        // Only 0 and 1 are shown as numbers; anything larger means the part is absent.
        return v <= 1 ? number(v) : QCoreApplication::translate("CANinterface", "not in system");
    case Rule::UpToThree:
        return v <= 3 ? number(v) : QCoreApplication::translate("CANinterface", "locked");
    case Rule::Channel:
        return v == 0 ? QCoreApplication::translate("CANinterface", "not in system") : number(v);
    case Rule::Show:
        // The number is padded before it goes into the translated text, so 7 gives "show 07".
        return v == 0 ? QCoreApplication::translate("CANinterface", "off")
                      : QCoreApplication::translate("CANinterface", "show %1").arg(padded(v, 2));
    case Rule::OnOff:
        return v == 0 ? QCoreApplication::translate("CANinterface", "off")
                      : QCoreApplication::translate("CANinterface", "on");
    case Rule::SkinSensorMode:
        switch (v) {
        case 1:
            return QCoreApplication::translate("CANinterface", "on");
        case 2:
            return QCoreApplication::translate("CANinterface", "on-US");
        // Unknown modes read as off, just like 0.
        default:
            return QCoreApplication::translate("CANinterface", "off");
        }
    case Rule::PulseCode:
        switch (v) {
        case 1:
            return QCoreApplication::translate("CANinterface", "pulsecode");
        case 2:
            return QCoreApplication::translate("CANinterface", "BCD");
        default:
            return QCoreApplication::translate("CANinterface", "off");
        }
    case Rule::MusicSource:
        switch (v) {
        case 0:
            return QCoreApplication::translate("CANinterface", "MP3-internal");
        case 1:
            return QCoreApplication::translate("CANinterface", "Studio Line-In");
        case 2:
            return QCoreApplication::translate("CANinterface", "MP3-external (Line-In)");
        default:
            return QStringLiteral("---");
        }
    case Rule::AromaMode:
        switch (v) {
        case 0:
            return QCoreApplication::translate("CANinterface", "Off");
        case 1:
            return QCoreApplication::translate("CANinterface", "Doorcontact");
        case 2:
            return QCoreApplication::translate("CANinterface", "Interval");
        default:
            // An unknown mode gives an empty text, which format() still emits, so the field is
            // cleared and keeps no earlier text.
            return QString();
        }
    case Rule::CodeState:
        // State 3 alone has a message; any other state empties the field.
        return v == 3 ? QCoreApplication::translate("CANinterface", "code changed") : QString();
    case Rule::VoiceLanguage:
        // The order of the tests matters: a row text is asked for only when the voice table is
        // active and its resend count is below the limit.
        if (!m_voice.active())
            return QCoreApplication::translate("CANinterface", "no selection");
        if (m_voice.resendCount() >= VoiceTable::maxResends)
            return QCoreApplication::translate("CANinterface", "language...");
        // A row outside the table gives the empty text.
        return m_voice.rowText(v);
    case Rule::BluetoothName:
        // Values from 1000000000 up select the first kind of name and carry the number above that
        // base: 1000000123 shows 123 there, while a plain 123 shows 123 with the second name.
        return v >= 1000000000u ? QCoreApplication::translate("CANinterface", "QVD Sound: %1")
                                      .arg(v - 1000000000u)
                                : QCoreApplication::translate("CANinterface", "Orvani: %1").arg(v);
    case Rule::Firmware:
        // Hundredths of a version, with two decimals: 215 gives "2.15". Zero means the part did
        // not report one.
        return v == 0 ? QCoreApplication::translate("CANinterface", "not in system")
                      : QCoreApplication::translate("CANinterface", "%1")
                            .arg(QString::number(v / 100.0, 'f', 2));
    case Rule::OwnVersion:
        return m_softwareVersion;
    case Rule::UploadDate:
        // Day, month and year are packed one to a byte from bit 16 down: 0x0C0517 gives 12, 5 and
        // 23.
        return QCoreApplication::translate("CANinterface", "%1.%2.20%3 dd.mm.yyyy")
            .arg((v >> 16) & 0xff)
            .arg((v >> 8) & 0xff)
            .arg(v & 0xff);
    case Rule::SoftwareType:
        // typeName() returns nullptr for an unknown code, which leads on to the fallback text
        // below.
        if (const char *name = SoftwareNames::typeName(v))
            return QString::fromLatin1(name);
        return QCoreApplication::translate("CANinterface", "SW-typ unknown");
    case Rule::SoftwareVariant:
        if (const char *name = SoftwareNames::variantName(v))
            return QString::fromLatin1(name);
        // The code is included here, so an unlisted variant can still be identified from the
        // display.
        return QCoreApplication::translate("CANinterface", "SW-Variant unknown: %1").arg(v);
    // format() handles these four itself. They are listed so that the switch names every rule; if
    // one did arrive here, it would become a plain number.
    case Rule::ConfigCodeFirstHalf:
    case Rule::VariantCodeFirstHalf:
    case Rule::ConfigCodeSecondHalf:
    case Rule::VariantCodeSecondHalf:
        break;
    }
    return number(v);
}
