// Display forms of variable values: the base controller sends identifier and
// value over the bus, the link emits the text the UI shows. One table of
// (registry key, value, language, text) for every rule and its edges.

#include "linkfixture.h"
#include "softwarenames.h"
#include "softwareversion.h"
#include "testport.h"

#include <QTranslator>
#include <QtTest>

// The peer and the link fixture are both built with this one port, because they must meet on the
// same bus.
static const quint16 busPort = testCanPort();

// One peer and one link serve the whole run, so whatever the link remembers from a message carries
// over into later rows and slots. Test slots run in the order they are declared: the table rows go
// first and hold no split-code keys, so splitCodes() still finds the link without any first half.
class tst_CanForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void forms_data();
    void forms();
    void splitCodes();
    void variantTable();

private:
    // Sends a variable value as the controller and returns the emitted events.
    QStringList sendValue(quint16 identifier, quint32 value, int expectedEvents = 1);

    // Declared before the fixture that is built from it. Members are destroyed in reverse order,
    // so the fixture goes first, then the peer, then the registry.
    Defines m_registry;
    std::unique_ptr<CanPeer> m_peer;
    std::unique_ptr<LinkFixture> m_fixture;
    // Loaded once for the run but installed just for the rows marked "de"; the other rows see the
    // untranslated source texts.
    QTranslator m_german;
};

void tst_CanForms::initTestCase()
{
    // Checked at the start because a failure in initTestCase() keeps the test functions from
    // running; without the file, the German rows would fail one by one with English texts.
    QVERIFY(m_german.load(QStringLiteral(DISPLAY_QM_FILE)));
    m_peer = std::make_unique<CanPeer>(busPort);
    QVERIFY(m_peer->connect());
    m_fixture = std::make_unique<LinkFixture>(m_registry, busPort);
    // The fixture connects against the peer, so the peer has to be on the bus already.
    QVERIFY(m_fixture->connect(*m_peer));
}

// Runs after each data row, also after one that failed. QCOMPARE leaves forms() at the failing
// line, so removing the translator there could be skipped and German would leak into the next
// rows. Removing a translator that was not installed does nothing.
void tst_CanForms::cleanup()
{
    QCoreApplication::removeTranslator(&m_german);
}

// Builds the eight-byte value message: type 5, the identifier with its high byte first, the value
// in four bytes with the highest first, and a zero last byte. Identifier 417 becomes 1, 161 and
// value 123456 (0x0001E240) becomes 0, 1, 226, 64.
static QByteArray valueMessage(quint16 identifier, quint32 value)
{
    // The braced list holds int, and a quint32 in it would be a narrowing conversion, hence the
    // casts. The top byte needs no mask, since shifting an unsigned 32-bit value by 24 leaves at
    // most 255.
    return CanPeer::bytes({5, identifier >> 8, identifier & 0xff, int(value >> 24),
                           int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff), 0});
}

QStringList tst_CanForms::sendValue(quint16 identifier, quint32 value, int expectedEvents)
{
    // The marker text can never equal an expected "value ..." entry, so a missing answer shows up
    // in the caller's comparison instead of passing as an empty list.
    if (!m_fixture->fromController(*m_peer, valueMessage(identifier, value), expectedEvents))
        return {QStringLiteral("(no answer)")};
    // The whole list is returned, not just its last entry, so a surplus event fails the comparison
    // as well.
    return m_fixture->events;
}

void tst_CanForms::forms_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");

    // The streamed order and types must match the columns above. The quint32 parameter turns the
    // int literals and shifted expressions of the rows into the type of the value column. Names
    // and keys are plain ASCII, while the text converts from UTF-8, which "Türkontakt" needs.
    const auto row = [](const char *name, const char *key, quint32 value, const char *language,
                        const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(key) << value << QString::fromLatin1(language)
                            << text;
    };
    // All 32 bits set: 4294967295 when read as unsigned, -1 when read as signed. The rows below
    // use it to tell the two readings apart.
    const quint32 all = 0xFFFFFFFFu;

    row("plain", "audio_volumeTanning_value", 7, "en", "7");
    row("plain largest unsigned", "audio_volumeTanning_value", all, "en", "4294967295");
    row("plain switch value", "audio_vocara_value", 1, "en", "1");

    // Codes are padded to at least five digits and never cut: 42 gives 00042, while 123456 keeps
    // its six digits.
    row("code padded", "pinPage_menuPinL1_value", 42, "en", "00042");
    row("code six digits", "pinPage_menuPinL1_value", 123456, "en", "123456");
    row("code zero", "service_ServiceCodeL3_value", 0, "en", "00000");
    row("code securelevel", "securelevel_pinL2_2_value", 99999, "en", "99999");
    row("code L2_1", "service_ServiceCodeL2_1_value", 7, "en", "00007");

    // Two digits are a minimum width, not a range check: 5 gives 05, but 2021 and even hour 60
    // pass unchanged.
    row("two digits minute", "dateTime_time_minute", 5, "en", "05");
    row("two digits year wide", "dateTime_date_year", 2021, "en", "2021");
    row("two digits 60 passed on", "dateTime_time_hour", 60, "en", "60");
    row("light grid first hour", "timerDekoLight_monSun_aOn_hour", 7, "en", "07");
    row("light grid last minute", "timerDekoLight_sun_bOff_minute", 0, "en", "00");
    row("light grid wed bOn minute", "timerDekoLight_wed_bOn_minute", 3, "en", "03");
    row("aroma grid first hour", "aroma_monSun_on_hour", 9, "en", "09");
    row("aroma grid last minute", "aroma_sun_off_minute", 9, "en", "09");
    // A key of the same group that is not a switching time itself must stay outside the two-digit
    // rule, so 5 is not shown as 05.
    row("light grid hourUp is plain", "timerDekoLight_mon_aOn_hourUp", 5, "en", "5");

    // The value is in minutes and the hours are rounded down: 59 gives 0 and 150 gives 2. The
    // largest value, 4294967295 / 60, gives 71582788, which shows that it is divided as unsigned.
    row("hours below one", "stundenzaehler_total_value", 59, "en", "0");
    row("hours one", "stundenzaehler_total_value", 60, "en", "1");
    row("hours largest", "stundenzaehler_facialTanner_value", all, "en", "71582788");
    row("hours tubes", "stundenzaehler_tubes_value", 150, "en", "2");

    // The value counts sixths and is shown with one rounded decimal: 1/6 = 0.1667 gives 0.2 and
    // 9/6 gives 1.5. The decimal point stays a point in German too.
    row("sixths 1", "ruriRavo_cycleTime_value", 1, "en", "0.2");
    row("sixths 9", "ruriRavo_cycleTime_value", 9, "en", "1.5");
    row("sixths 60", "ruriRavo_cycleTime_value", 60, "en", "10.0");
    row("sixths decimal point in German", "ruriRavo_cycleTime_value", 9, "de", "1.5");
    row("sixths or locked 0", "aroma_cycleTime_value", 0, "en", "locked");
    row("sixths or locked 0 de", "aroma_cycleTime_value", 0, "de", "gesperrt");
    row("sixths or locked 3", "aroma_cycleTime_value", 3, "en", "0.5");

    // A fixed offset is subtracted to give a signed level: with offset 10, a value of 0 shows -10
    // and 25 shows 15.
    row("offset 10 at 0", "audio_volumeVocara_value", 0, "en", "-10");
    row("offset 10 at 25", "audio_volumeVocara_value", 25, "en", "15");
    row("offset 30 at 30", "audio_volumeStudio_value", 30, "en", "0");
    row("offset 30 at 0", "audio_volumeStudio_value", 0, "en", "-30");
    row("offset 14 at 14", "audio_eqMp3Treble_value", 14, "en", "0");
    // Here the value is read as signed before the offset goes off: all bits set is -1, and -1 - 14
    // = -15.
    row("offset 14 all bits", "audio_eqStudioLowBass_value", all, "en", "-15");
    // -2147483648 - 14 does not fit in 32 bits, so the subtraction has to be done in a wider type.
    row("offset 14 most negative", "audio_eqMp3HighBass_value", 0x80000000u, "en", "-2147483662");
    row("offset 14 studio treble", "audio_eqStudioTreble_value", 20, "en", "6");

    row("percent", "aroma_reset_value", 75, "en", "75 %");

    row("uv type 0", "vorauswahl_uv_typ_value", 0, "en", "Sensitiv");
    row("uv type 1", "vorauswahl_uv_typ_value", 1, "en", "Medium");
    row("uv type 2", "vorauswahl_uv_typ_value", 2, "en", "Intensiv");
    row("uv type 3", "vorauswahl_uv_typ_value", 3, "en", "not in system");
    row("uv type 3 de", "vorauswahl_uv_typ_value", 3, "de", "nicht im System");

    row("music preselection 0", "vorauswahl_audio_value", 0, "en", "solarium");
    row("music preselection 1", "vorauswahl_audio_value", 1, "en", "salon");
    row("music preselection 1 de", "vorauswahl_audio_value", 1, "de", "Studio");
    row("music preselection 2", "vorauswahl_audio_value", 2, "en", "bluetooth");
    row("music preselection 9", "vorauswahl_audio_value", 9, "en", "not in system");

    // 0 and 1 are shown as numbers; 2 is the first value past the valid range.
    row("present 0", "vorauswahl_voice_value", 0, "en", "0");
    row("present 1", "aircon_aircon_value", 1, "en", "1");
    row("present 2", "vorauswahl_voice_value", 2, "en", "not in system");
    row("present 2 de", "aircon_aircon_value", 2, "de", "nicht im System");

    row("up to 3 at 3", "uv_facialTanner_value", 3, "en", "3");
    row("up to 3 at 4", "uv_facialTanner_value", 4, "en", "locked");

    row("channel 0", "uv_EERadjustCh3_value", 0, "en", "not in system");
    row("channel 5", "uv_EERadjustCh5_value", 5, "en", "5");

    row("show off", "timerDekoLight_dynLight_value", 0, "en", "off");
    row("show off de", "timerDekoLight_dynLight_value", 0, "de", "aus");
    row("show 3", "timerDekoLight_dynLight_value", 3, "en", "show 03");
    row("show 3 de", "timerDekoLight_dynLight_value", 3, "de", "Show 03");
    row("show 123", "timerDekoLight_dynLight_value", 123, "en", "show 123");

    row("on/off 0", "timerDekoLight_velanorStandby_value", 0, "en", "off");
    // Any value but zero counts as on here, unlike the skin sensor rows below, where 3 falls back
    // to off.
    row("on/off 7", "timerDekoLight_velanorStandby_value", 7, "en", "on");
    row("on/off 7 de", "timerDekoLight_velanorStandby_value", 7, "de", "ein");

    row("skin sensor 1", "kivaro_KivaroOnly_value", 1, "en", "on");
    row("skin sensor 2", "kivaro_KivaroOnly_value", 2, "en", "on-US");
    row("skin sensor 2 de", "kivaro_KivaroOnly_value", 2, "de", "ein-US");
    row("skin sensor 0", "kivaro_KivaroOnly_value", 0, "en", "off");
    row("skin sensor 3", "kivaro_KivaroOnly_value", 3, "en", "off");

    row("pulse code 1", "audio_bcdPulseCode_value", 1, "en", "pulsecode");
    row("pulse code 1 de", "audio_bcdPulseCode_value", 1, "de", "Pulscode");
    row("pulse code 2", "audio_bcdPulseCode_value", 2, "en", "BCD");
    row("pulse code 9", "audio_bcdPulseCode_value", 9, "en", "off");

    row("music source 0", "audio_musicSourceNonstop_value", 0, "en", "MP3-internal");
    row("music source 0 de", "audio_musicSourceNonstop_value", 0, "de", "MP3-intern");
    row("music source 1", "audio_musicSourceNonstop_value", 1, "en", "Studio Line-In");
    row("music source 2", "audio_musicSourceNonstop_value", 2, "en", "MP3-external (Line-In)");
    row("music source 2 de", "audio_musicSourceNonstop_value", 2, "de", "MP3-extern (Line-In)");
    row("music source 3", "audio_musicSourceNonstop_value", 3, "en", "---");
    row("music source 3 de", "audio_musicSourceNonstop_value", 3, "de", "---");

    row("aroma mode 0", "aroma_mode_value", 0, "en", "Off");
    row("aroma mode 0 de", "aroma_mode_value", 0, "de", "Aus");
    row("aroma mode 1", "aroma_mode_value", 1, "en", "Doorcontact");
    row("aroma mode 1 de", "aroma_mode_value", 1, "de", "Türkontakt");
    row("aroma mode 2", "aroma_mode_value", 2, "en", "Interval");
    // An unknown mode still emits its event, with an empty text after the identifier; it is not
    // dropped.
    row("aroma mode 3", "aroma_mode_value", 3, "en", "");

    row("code state 3", "service_ServiceCodeL1_state", 3, "en", "code changed");
    row("code state 3 de", "service_ServiceCodeL2_state", 3, "de", "Code geändert");
    row("code state 2", "service_ServiceCodeL1_state", 2, "en", "");

    // No voice table has been sent to this link, so the value 0 cannot be resolved to a language
    // name.
    row("voice language without table", "audio_language_value", 0, "en", "no selection");
    row("voice language without table de", "audio_language_value", 0, "de", "keine Auswahl");

    // The number 1000000000 is the border between two name prefixes. Below it the value is shown
    // whole; from it on the border is subtracted, so 1000000002 shows 2.
    row("bluetooth below", "bluetooth_name_value", 999999999, "en", "Orvani: 999999999");
    row("bluetooth at", "bluetooth_name_value", 1000000000, "en", "QVD Sound: 0");
    row("bluetooth above", "bluetooth_name_value", 1000000002, "en", "QVD Sound: 2");

    // The version is stored in hundredths, with two decimals shown: 105 gives 1.05 and 1 gives
    // 0.01. Zero means the component is absent.
    row("firmware 105", "service_firmwareVersion_am_value", 105, "en", "1.05");
    row("firmware 1", "service_firmwareVersion_dali_value", 1, "en", "0.01");
    row("firmware 0", "service_firmwareVersion_basis_appl_value", 0, "en", "not in system");
    row("firmware 0 de", "service_firmwareVersion_basis_bl_value", 0, "de", "nicht im System");
    row("firmware 123456 de", "service_firmwareVersion_bluetooth_value", 123456, "de", "1234.56");
    // The display's own version comes from the program and the received value is ignored, so 0
    // does not read as "not in system" here.
    row("own version", "service_firmwareVersion_shmi_value", 0, "en", Software::version);
    row("own version any value", "service_firmwareVersion_shmi_value", 777, "en",
        Software::version);

    // Three bytes are packed into one value: day in bits 16 to 23, month in bits 8 to 15, and in
    // the lowest byte the number written after "20". Here they are 12, 3 and 21. Day and month are
    // not padded, and the format hint behind the date is translated.
    row("upload date", "service_firstPCupload_value", 12 << 16 | 3 << 8 | 21, "en",
        "12.3.2021 dd.mm.yyyy");
    row("upload date de", "service_lastPCupload_value", 12 << 16 | 3 << 8 | 21, "de",
        "12.3.2021 TT.MM.JJJJ");
    row("upload date year 205", "service_firstPCupload_value", 1 << 16 | 1 << 8 | 5, "en",
        "1.1.205 dd.mm.yyyy");
    // The unsigned constant fills the highest byte, which must not reach the day: it stays 31.
    row("upload date top byte ignored", "service_lastPCupload_value",
        0xFF000000u | 31 << 16 | 12 << 8 | 99, "en", "31.12.2099 dd.mm.yyyy");

    // The expected name is taken from the same table the program has, so these rows check that the
    // type is looked up, not how the name is spelled.
    row("software type 1", "service_SoftwareType_value", 1, "en", SoftwareNames::typeName(1));
    row("software type 5", "service_SoftwareType_value", 5, "en", SoftwareNames::typeName(5));
    row("software type 2", "service_SoftwareType_value", 2, "en", "SW-typ unknown");
    row("software type 0 de", "service_SoftwareType_value", 0, "de", "SW-Typ unbekannt");
    // The number shown is the position in the list of known codes, not the code: 295 is the last
    // of 151 entries and gives 151. Code 39 lies in the first gap, after 38, and is therefore
    // reported as unknown with its own number.
    row("software variant 1", "service_SoftwareVariant_value", 1, "en", "Variant 001");
    row("software variant 295", "service_SoftwareVariant_value", 295, "de", "Variant 151");
    row("software variant 0", "service_SoftwareVariant_value", 0, "en", "SW-Variant unknown: 0");
    row("software variant 39", "service_SoftwareVariant_value", 39, "en", "SW-Variant unknown: 39");
    row("software variant 39 de", "service_SoftwareVariant_value", 39, "de",
        "SW-Variante unbekannt: 39");
}

void tst_CanForms::forms()
{
    QFETCH(QString, key);
    QFETCH(quint32, value);
    QFETCH(QString, language);
    QFETCH(QString, text);

    // A mistyped key fails here under its own name rather than as a puzzling wrong answer from the
    // bus.
    QVERIFY2(m_registry.contains(key), qPrintable(key));
    if (language == QLatin1String("de"))
        QCoreApplication::installTranslator(&m_german);
    // The identifier comes from the registry, so the rows keep working when a variable gets
    // another number.
    const int id = int(m_registry.value(key));
    QCOMPARE(sendValue(quint16(id), value),
             QStringList {QStringLiteral("value %1 %2").arg(id).arg(text)});
}

// Configuration and variant code: twelve digits sent as two halves of six.
void tst_CanForms::splitCodes()
{
    const auto id = [this](const char *key) {
        return quint16(m_registry.value(QString::fromLatin1(key)));
    };
    // Answers are emitted under these two identifiers for the joined code, not under that of the
    // half that was received.
    const int config = id("service_identification_ConfigCode_value");
    const int variant = id("service_identification_VariantCode_value");

    // A second half before any first half: the initial twelve zeros lead.
    QCOMPARE(sendValue(id("service_identification_VariantCode2_value"), 7),
             QStringList {QStringLiteral("value %1 000000000000000007").arg(variant)});

    // A first half emits nothing: the next message's answer comes first.
    m_peer->send(65, valueMessage(id("service_identification_ConfigCode1_value"), 12));
    // Each half is padded to six digits before they are joined: 12 and 345 give 000012 and 000345.
    QCOMPARE(sendValue(id("service_identification_ConfigCode2_value"), 345),
             QStringList {QStringLiteral("value %1 000012000345").arg(config)});
    // The first half is kept after use, so a new second half alone gives a complete code again.
    QCOMPARE(sendValue(id("service_identification_ConfigCode2_value"), 1),
             QStringList {QStringLiteral("value %1 000012000001").arg(config)});

    m_peer->send(65, valueMessage(id("service_identification_VariantCode1_value"), 999999));
    // Six digits are a minimum here as well: the seven digits of 1234567 are not cut, and the
    // joined code has thirteen.
    QCOMPARE(sendValue(id("service_identification_VariantCode2_value"), 1234567),
             QStringList {QStringLiteral("value %1 9999991234567").arg(variant)});
    // The config code keeps its own first half.
    QCOMPARE(sendValue(id("service_identification_ConfigCode2_value"), 0),
             QStringList {QStringLiteral("value %1 000012000000").arg(config)});
}

// The variant table holds exactly the codes the controller uses, in order.
void tst_CanForms::variantTable()
{
    // Both ends of each range belong to it; {197, 197} is a single code. The ranges add up to 151
    // codes.
    const QVector<QPair<quint32, quint32>> ranges = {
        {1, 38},    {49, 67},   {80, 81},   {101, 113}, {150, 155}, {173, 174}, {177, 178},
        {181, 182}, {185, 188}, {193, 194}, {197, 197}, {205, 248}, {278, 283}, {286, 295},
    };
    int known = 0;
    QSet<QString> names;
    // Starts at 0 and runs past the last listed code, 295, so the gaps and both outer edges are
    // tested too.
    for (quint32 code = 0; code <= 300; ++code) {
        const bool listed = std::any_of(ranges.cbegin(), ranges.cend(), [code](const auto &r) {
            return code >= r.first && code <= r.second;
        });
        const char *name = SoftwareNames::variantName(code);
        // Comparing the two flags catches both faults, a listed code without a name and a name for
        // an unlisted code. The message tells which code it was.
        QVERIFY2(bool(name) == listed, qPrintable(QString::number(code)));
        if (name) {
            ++known;
            names.insert(QString::fromLatin1(name));
        }
    }
    QCOMPARE(known, 151);
    // A set drops duplicates, so a size equal to the count proves that no two codes share a name.
    QCOMPARE(names.size(), 151);
    // The largest possible value must give no name either, since the number comes from the bus
    // unchecked.
    QVERIFY(!SoftwareNames::variantName(0xFFFFFFFFu));
}

// A core application without a GUI is enough, as the texts are compared as signals and nothing is
// drawn; the test therefore needs no display.
QTEST_GUILESS_MAIN(tst_CanForms)
#include "tst_canforms.moc"
