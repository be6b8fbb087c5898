#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <vector>

class Defines;
class VoiceTable;

// Turns a variable value from the base controller into the text the UI shows.
// The rule of an identifier is found by looking up, at every value, the
// registry keys that have a form of their own; any other identifier is shown
// as a plain number. Translatable words come from the context CANinterface.
class ValueFormatter
{
public:
    enum class Rule {
        Plain,
        Code,
        TwoDigits,
        Hours,
        Sixths,
        SixthsOrLocked,
        Offset10,
        Offset30,
        Offset14,
        Percent,
        UvType,
        MusicPreselection,
        PresentOrNot,
        UpToThree,
        Channel,
        Show,
        OnOff,
        SkinSensorMode,
        PulseCode,
        MusicSource,
        AromaMode,
        CodeState,
        VoiceLanguage,
        BluetoothName,
        Firmware,
        OwnVersion,
        UploadDate,
        SoftwareType,
        SoftwareVariant,
        ConfigCodeFirstHalf,
        VariantCodeFirstHalf,
        ConfigCodeSecondHalf,
        VariantCodeSecondHalf,
    };

    struct Output
    {
        bool emitted = false; // false for a first half, which is only stored
        int variableID = 0;
        QString text;
    };

    ValueFormatter(const Defines &registry, const VoiceTable &voice,
                   const QString &softwareVersion);
    ~ValueFormatter();
    ValueFormatter(const ValueFormatter &) = delete;
    ValueFormatter &operator=(const ValueFormatter &) = delete;

    // The rule of the first special key whose registry value is the identifier.
    static Rule ruleFor(const Defines &registry, quint16 identifier);

    // Full handling of one value: resolves the rule, keeps first halves of the
    // split codes, and says what to emit.
    Output format(quint16 identifier, quint32 value);

    // The display text of a value under a rule (split codes excluded).
    QString text(Rule rule, quint32 value) const;

    QString configCodeFirstHalf() const { return m_configCodeFirstHalf; }
    QString variantCodeFirstHalf() const { return m_variantCodeFirstHalf; }

private:
    Rule cachedRule(quint16 identifier);

    static constexpr quint8 unknownRule = 0xff;

    const Defines &m_registry;
    const VoiceTable &m_voice;
    QString m_softwareVersion;
    QString m_configCodeFirstHalf = QStringLiteral("000000000000");
    QString m_variantCodeFirstHalf = QStringLiteral("000000000000");
    // By identifier, unknownRule until looked up; forgotten when the
    // registry changes.
    std::vector<quint8> m_rules;
    QMetaObject::Connection m_registryChanged;
};
