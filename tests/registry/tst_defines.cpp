/*
 * Checks the key-to-value registry against a hand-written table, then checks how it reacts to
 * changes. Each table row runs the same test on one registry that no row writes to. The tests that
 * call setData() build a Defines of their own, so a changed value cannot leak into the rows.
 * Changes are read back by three routes: the lookup by key, the reverse lookup from a value to its
 * keys, and a QML binding on the object the registry exposes.
 */
#include "defines.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QtTest>

// QTest pairs value() with value_data() by name, so renaming one without the other leaves value()
// without rows to fetch.
class tst_Defines : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the first test, so m_shared exists for every row of value().
    void initTestCase() { m_shared = std::make_unique<Defines>(); }
    void value_data();
    void value();
    void identifiersAreConsecutiveButForTheGap();
    void firstKeysInListOrder();
    void missingKeyReadsZero();
    void qmlBindingFollowsSetData();
    void setDataAppliesToBackendLookup();

private:
    std::unique_ptr<Defines> m_shared; // read-only rows share one registry
};

void tst_Defines::value_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    // The key is also the row name, so a failing row can be found, or run alone, by its key.
    const auto row = [](const char *key, const QVariant &value) {
        QTest::newRow(key) << QString::fromLatin1(key) << value;
    };
    // Behaviour switches
    row("demoMode", 0);
    row("window", 1);
    row("screensaverEnable", 1);
    row("screensaver_video_timeout", 60);
    row("sdcard_media_path", QStringLiteral("/sdcard/"));
    row("demoPin", 47193);
    row("debugToggleCode", 5386);
    // CAN and message identifiers
    row("ADisplayTFT_Basis_CAN_ID", 64);
    row("Basis_ADisplayTFT_CAN_ID", 65);
    row("Audiomodul_ADisplayTFT_CAN_ID", 16);
    row("ADisplayTFT_Audiomodul_CAN_ID", 29);
    row("messageIDoperation", 2);
    row("messageEventlog2", 7);
    row("messageVoiceData", 70);
    row("messageVoiceInfo", 71);
    row("language_gb", 1);
    // Menus
    row("operationMenu", 0);
    row("bluetoothMenu", 19);
    row("kivaroMenu", 13);
    row("securelevelPersonalPinMenu", 23);
    // Operations and other constants
    row("sunBasicOperation", 1);
    row("ruriRavoOperation", 11);
    row("SERVICEMENU_CODE_LENGTH", 5);
    row("tanning_end", 2);
    // First and last key of each run of identifiers
    row("operation_serviceMode_off", 100);
    row("pinPage_ruriRavoTestcycle_switch", 101);
    row("pinPage_flashWriteCycles_value", 112);
    row("languagePage_language_gb", 114);
    row("saveChangesPage_discard", 116);
    row("dateTime_time_minute", 122);
    row("dateTime_date_day", 131);
    row("timerDekoLight_velanorStandby_value", 137);
    row("stundenzaehler_total_value", 362);
    row("stundenzaehler_sunbaths_reset_value", 375);
    row("vorauswahl_aqua_value", 389);
    row("maxSuntime_value", 392);
    row("audio_mp3internal_switch", 393);
    row("audio_eqStudioTeble_down", 441);
    row("audio_eqMp3LowBass_value", 457);
    row("ruriRavo_enduranceTestcycle_value", 471);
    row("bluetooth_powerLevel_value", 477);
    row("aroma_startTestcycle_value", 492);
    row("aircon_startlevel_value", 609);
    row("kivaro_sensorCheck_value", 633);
    row("uv_EERadjustCh5_value", 654);
    row("service_servicemodeWithTubes_value", 694);
    row("eventlog_reset", 698);
    row("securelevel_set_level3", 704);
    // Timer grids: 138 + 28 day + 7 slot + item, 493 + 14 day + 7 state + item
    row("timerDekoLight_monSun_aOn_hourUp", 138);
    row("timerDekoLight_monSun_bOn_hourUp", 152);
    row("timerDekoLight_mon_aOn_hourUp", 166);
    // Day 0 is monSun and day 1 is mon, so wed is day 3. Slots run aOn, aOff, bOn, bOff, and reset
    // is item 4: 138 + 84 + 7 + 4 = 233.
    row("timerDekoLight_wed_aOff_reset", 138 + 28 * 3 + 7 * 1 + 4);
    // Last cell of the grid: 138 + 28 * 7 + 7 * 3 + 6 = 361. The next run of identifiers starts
    // right behind it at 362.
    row("timerDekoLight_sun_bOff_minute", 361);
    row("aroma_monSun_on_hourUp", 493);
    row("aroma_mon_on_hourUp", 507);
    // The aroma grid has one on/off pair a day, hence 14 a day instead of 28. Friday is day 5, so
    // this is 493 + 70 + 7 + 3 = 573.
    row("aroma_fri_off_minuteDown", 493 + 14 * 5 + 7 + 3);
    row("aroma_sun_off_minute", 604);
    // Sub-page indices
    row("timerDekoLight_sun_b_index", 16);
    row("bzhMenu_stundenzaehler_sunbaths_index", 3);
    row("audio_equalizerMP3_index", 8);
    row("aroma_sun_index", 9);
    row("kivaro_settings4_index", 3);
    row("service_solariumIdentification_index", 7);
    row("service_touchScreenTest_index", 9);
}

void tst_Defines::value()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    // Checked before the value, so a misspelt or dropped key fails under its own name and not as a
    // value mismatch.
    QVERIFY2(m_shared->contains(key), qPrintable(key));
    QCOMPARE(m_shared->data(key), expected);
}

void tst_Defines::identifiersAreConsecutiveButForTheGap()
{
    Defines defines;
    // A multi-hash keeps every holder of a value. Two keys with the same identifier then count as
    // 2 and fail, where a plain hash would hide the first one.
    QMultiHash<int, QString> byValue;
    const QStringList keys = defines.keys();
    for (const QString &key : keys) {
        // These keys hold plain numbers, not identifiers. demoPin (47193) and debugToggleCode
        // (5386) are above 100 and would spoil the total at the end.
        if (key.endsWith(QLatin1String("_index")) || key == QLatin1String("demoPin") ||
            key == QLatin1String("debugToggleCode"))
            continue;
        const QVariant v = defines.data(key);
        // Strings such as sdcard_media_path drop out by type, and the small switches, menu numbers
        // and CAN identifiers by the lower bound of 100.
        if (v.userType() == QMetaType::Int && v.toInt() >= 100)
            byValue.insert(v.toInt(), key);
    }
    for (int value = 100; value <= 704; ++value) {
        // 695 to 697 must stay free: the uv and service run ends at 694 and eventlog_reset follows
        // at 698.
        const int expectedCount = (value >= 695 && value <= 697) ? 0 : 1;
        QVERIFY2(
            byValue.count(value) == expectedCount,
            qPrintable(
                QStringLiteral("%1 held by %2").arg(value).arg(byValue.values(value).join(','))));
    }
    // 100 to 704 are 605 values, less the gap of 3. The loop has already found 602 keys in that
    // range, so a larger total means an identifier above 704.
    QCOMPARE(byValue.size(), 605 - 3);
}

void tst_Defines::firstKeysInListOrder()
{
    Defines defines;
    // keys() has to keep the order of the list. Sorted by name, debugMode would come before
    // demoMode.
    const QStringList keys = defines.keys();
    const QStringList switches = {"demoMode",
                                  "debugMode",
                                  "exitButton",
                                  "window",
                                  "quickMenuEntrance",
                                  "canTimeoutError",
                                  "eerAdjustment",
                                  "screensaverEnable",
                                  "showFramesPerSecond",
                                  "screensaver_video_timeout",
                                  "sdcard_media_path"};
    QCOMPARE(keys.mid(0, switches.size()), switches);
}

void tst_Defines::missingKeyReadsZero()
{
    Defines defines;
    // value() gives the same 0 for a missing key as for a key that holds 0, such as demoMode. Code
    // that must tell them apart needs contains().
    QCOMPARE(defines.value(QStringLiteral("noSuchKey")), 0u);
    QCOMPARE(defines.value(QStringLiteral("securelevel_set_level1")), 702u);
}

void tst_Defines::qmlBindingFollowsSetData()
{
    Defines defines;
    QQmlEngine engine;
    // The context property has to be set before create(), because the binding looks up definesData
    // when the object is built.
    engine.rootContext()->setContextProperty(QStringLiteral("definesData"), defines.qmlData());
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nQtObject { property int shown: "
                      "definesData.Basis_ADisplayTFT_CAN_ID * 2 }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // The binding starts at 65 * 2 = 130. After setData() it must read 98 * 2 = 196 without the
    // object being created again, which needs a change notification from the registry.
    QCOMPARE(object->property("shown").toInt(), 130);
    defines.setData(QStringLiteral("Basis_ADisplayTFT_CAN_ID"), 98);
    QCOMPARE(object->property("shown").toInt(), 196);
}

void tst_Defines::setDataAppliesToBackendLookup()
{
    Defines defines;
    defines.setData(QStringLiteral("ADisplayTFT_Basis_CAN_ID"), 99);
    QCOMPARE(defines.value(QStringLiteral("ADisplayTFT_Basis_CAN_ID")), 99u);
    // setData() also takes a key the registry did not have, and value() converts the text "12" to
    // the number 12.
    defines.setData(QStringLiteral("brandNew"), QStringLiteral("12"));
    QCOMPARE(defines.value(QStringLiteral("brandNew")), 12u);

    // The reverse index follows every change, including a write from QML.
    QVERIFY(defines.keysWithValue(64).isEmpty());
    QCOMPARE(defines.keysWithValue(99), QStringList {QStringLiteral("ADisplayTFT_Basis_CAN_ID")});
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("definesData"), defines.qmlData());
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml 2.15\nQtObject { Component.onCompleted: definesData.eventlog_reset = 7 }",
        QUrl());
    // Component.onCompleted runs inside create(), so the write from QML is done when the next
    // lines read the registry.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(defines.value(QStringLiteral("eventlog_reset")), 7u);
    QVERIFY(defines.keysWithValue(698).isEmpty());
    // Tested with contains() because 7 has other holders, messageEventlog2 among them.
    QVERIFY(defines.keysWithValue(7).contains(QStringLiteral("eventlog_reset")));
}

// The tests use only QtQml objects, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_Defines)
#include "tst_defines.moc"
