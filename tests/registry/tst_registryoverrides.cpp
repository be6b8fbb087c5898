/*
 * Feeds comma-separated "key=value" lists to RegistryOverrides::apply() and checks both results:
 * the messages it returns and the values left in the registry. Each row gets a fresh Defines, so
 * no override carries over to the next row.
 */
#include "defines.h"
#include "registryoverrides.h"

#include <QtTest>

class tst_RegistryOverrides : public QObject
{
    Q_OBJECT

private slots:
    void apply_data();
    void apply();
};

using Values = QVariantMap;

void tst_RegistryOverrides::apply_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("errors");
    QTest::addColumn<Values>("expected");

    QTest::newRow("empty") << "" << 0 << Values {{"demoMode", 0}, {"window", 1}};
    QTest::newRow("two switches") << "demoMode=1,window=0" << 0
                                  << Values {{"demoMode", 1}, {"window", 0}};
    // Blanks around key and value are trimmed, and the empty entries behind the commas are skipped
    // without a message.
    QTest::newRow("blanks and trailing comma")
        << " demoMode = 2 ,," << 0 << Values {{"demoMode", 2}};
    QTest::newRow("string switch")
        << "sdcard_media_path=/tmp/card/" << 0 << Values {{"sdcard_media_path", "/tmp/card/"}};
    QTest::newRow("negative number")
        << "screensaver_video_timeout=-1" << 0 << Values {{"screensaver_video_timeout", -1}};
    // A rejected entry costs one message and does not stop the list: demoMode after it is still
    // applied.
    QTest::newRow("unknown key") << "noSuchKey=1,demoMode=1" << 1 << Values {{"demoMode", 1}};
    // The key exists, yet it may not be overridden, so it keeps 65.
    QTest::newRow("identifier is not a switch")
        << "Basis_ADisplayTFT_CAN_ID=98" << 1 << Values {{"Basis_ADisplayTFT_CAN_ID", 65}};
    QTest::newRow("missing =") << "demoMode" << 1 << Values {{"demoMode", 0}};
    QTest::newRow("missing key") << "=1" << 1 << Values {{"demoMode", 0}};
    QTest::newRow("text for a number")
        << "window=yes,exitButton=1" << 1 << Values {{"window", 1}, {"exitButton", 1}};
    QTest::newRow("empty number") << "window=" << 1 << Values {{"window", 1}};
}

void tst_RegistryOverrides::apply()
{
    QFETCH(QString, list);
    QFETCH(int, errors);
    QFETCH(Values, expected);

    Defines defines;
    const QStringList messages = RegistryOverrides::apply(list, defines);
    // One message for each rejected entry.
    QCOMPARE(messages.size(), errors);
    for (const QString &message : messages)
        QVERIFY(message.startsWith(QLatin1String("DISPLAY_REGISTRY: ")));
    // Compared as text, so an int 1 in the registry matches whichever type the row used.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(defines.data(it.key()).toString(), it.value().toString());
}

QTEST_GUILESS_MAIN(tst_RegistryOverrides)
#include "tst_registryoverrides.moc"
