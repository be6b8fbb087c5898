/*
 * Switches the language of the whole application and checks what is then reported, signalled,
 * logged and shown. The tests each build their own Trans object, but translations are looked up
 * through QCoreApplication, so what one object installs is visible to C++ texts and QML alike. For
 * rows that expect English to be right, nothing may be left over from an earlier object that ended
 * in German. The folder with the translation files is passed in through the options, which lets an
 * empty folder stand for a missing file.
 */
#include "logcapture.h"
#include "trans.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

// Language switching with a real .qm (built from tst_trans_de.ts) and with
// an empty translation folder.
class tst_Trans : public QObject
{
    Q_OBJECT

private slots:
    void startsInEnglish();
    void selectLanguage_data();
    void selectLanguage();
    void qmlBindingFollowsTheLanguage();
    void defaultFolderIsBesideTheProgram();
    void shippedTranslationServesUiAndBackend();
};

// Compared with whole log entries when counting, so the wording has to match the program's message
// exactly.
static const QString failureMessage =
    QStringLiteral("Failed to load translation file, falling back to English");

// Without a translation translate() returns the source text, so English shows as "Start tanning"
// with no English file at all.
static QString germanText()
{
    return QCoreApplication::translate("Greeting", "Start tanning");
}

void tst_Trans::startsInEnglish()
{
    Trans trans(Trans::Options {QStringLiteral(TRANSLATION_DIR)});
    QCOMPARE(trans.getCurrentLanguage(), QStringLiteral("gb"));
    QCOMPARE(trans.emptyString(), QString());
    // Read through the property system as well, because that is how QML gets at it.
    QCOMPARE(trans.property("emptyString").toString(), QString());
    // The German file lies in the folder but is not used before somebody selects it.
    QCOMPARE(germanText(), QStringLiteral("Start tanning"));
}

void tst_Trans::selectLanguage_data()
{
    // withFiles picks the filled or the empty folder; emitted counts languageChanged over all the
    // calls of a row.
    QTest::addColumn<bool>("withFiles");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("failureLogs");
    QTest::addColumn<QString>("shown");

    const QString english = QStringLiteral("Start tanning");
    const QString german = QStringLiteral("Besonnung starten");

    // "gb" is already current, so the call ends without a signal and without a message.
    QTest::newRow("gb right after start does nothing")
        << true << QStringList {"gb"} << "gb" << 0 << 0 << english;
    QTest::newRow("de loads German") << true << QStringList {"de"} << "de" << 1 << 0 << german;
    QTest::newRow("de again does nothing")
        << true << QStringList {"de", "de"} << "de" << 1 << 0 << german;
    // Two signals, one per change. English needs no file, so its absence must not be logged as a
    // failure.
    QTest::newRow("back to gb without an English file is silent")
        << true << QStringList {"de", "gb"} << "gb" << 2 << 0 << english;
    // The first "gb" changes nothing and the other three calls do, hence three signals.
    QTest::newRow("gb, de, gb, de")
        << true << QStringList {"gb", "de", "gb", "de"} << "de" << 3 << 0 << german;
    // The folder has an answer for "xx" that shows the German text. The code is then reported as
    // "xx", so it is not checked against a fixed list.
    QTest::newRow("any other code is looked up the same way")
        << true << QStringList {"xx"} << "xx" << 1 << 0 << german;
    // The signal comes once although the language is "gb" before and after, so a listener cannot
    // take it as proof of a change.
    QTest::newRow("de without the file falls back to English")
        << false << QStringList {"de"} << "gb" << 1 << 1 << english;
    // A failed attempt leaves "gb" current, so the second "de" is not a repetition: two signals
    // and two messages.
    QTest::newRow("each later de tries again")
        << false << QStringList {"de", "de"} << "gb" << 2 << 2 << english;
    QTest::newRow("unknown code without a file falls back to English")
        << false << QStringList {"xx"} << "gb" << 1 << 1 << english;
}

void tst_Trans::selectLanguage()
{
    QFETCH(bool, withFiles);
    QFETCH(QStringList, calls);
    QFETCH(QString, language);
    QFETCH(int, emitted);
    QFETCH(int, failureLogs);
    QFETCH(QString, shown);

    // Made for each row, also when it is not used, and removed with its folder at the end of the
    // row.
    QTemporaryDir emptyFolder;
    Trans trans(Trans::Options {withFiles ? QStringLiteral(TRANSLATION_DIR) : emptyFolder.path()});
    QSignalSpy changed(&trans, &Trans::languageChanged);

    LogCapture log("display.system");
    // qAsConst keeps the range loop from detaching the Qt list.
    for (const QString &call : qAsConst(calls))
        trans.selectLanguage(call);

    QCOMPARE(trans.getCurrentLanguage(), language);
    QCOMPARE(changed.count(), emitted);
    // Counts equal entries, so a second message for a single failure would be noticed.
    QCOMPARE(log.lines().count(failureMessage), failureLogs);
    QCOMPARE(germanText(), shown);
    // The backend's texts go through the same application-wide translator.
    QCOMPARE(QCoreApplication::translate("CANinterface", "code changed"),
             shown == QLatin1String("Start tanning") ? QStringLiteral("code changed")
                                                     : QStringLiteral("Code geändert"));
}

void tst_Trans::qmlBindingFollowsTheLanguage()
{
    // Declared before the engine and so destroyed after it. The engine keeps just a pointer to it.
    Trans trans(Trans::Options {QStringLiteral(TRANSLATION_DIR)});
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("trans"), &trans);
    QQmlComponent component(&engine);
    // The file name gives the translation context, as for the real documents.
    component.setData(
        "import QtQml 2.15\n"
        "QtObject { property string label: qsTr(\"Start tanning\") + trans.emptyString }",
        QUrl(QStringLiteral("qrc:/Greeting.qml")));
    // create() hands the object to the caller, and the scoped pointer deletes it before the
    // component and the engine go.
    QScopedPointer<QObject> object(component.create());
    // A null object means the QML did not compile or load; errorString() then says why.
    QVERIFY2(object, qPrintable(component.errorString()));

    QCOMPARE(object->property("label").toString(), QStringLiteral("Start tanning"));
    // The binding also reads trans.emptyString, so a change notification for that makes QML work
    // out the whole expression again, including qsTr(). The string adds nothing to the text, it
    // just ties the label to the language.
    trans.selectLanguage(QStringLiteral("de"));
    QCOMPARE(object->property("label").toString(), QStringLiteral("Besonnung starten"));
    trans.selectLanguage(QStringLiteral("gb"));
    QCOMPARE(object->property("label").toString(), QStringLiteral("Start tanning"));
}

void tst_Trans::defaultFolderIsBesideTheProgram()
{
    // Depends on where the program lies and not on the working directory it was started from.
    QCOMPARE(Trans::defaultTranslationDirectory(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/i18n"));
}

// The German the build puts beside the program, as the CAN link's texts use it.
void tst_Trans::shippedTranslationServesUiAndBackend()
{
    // Another folder than in the tests above: the one with the translation that is shipped.
    Trans trans(Trans::Options {QStringLiteral(SHIPPED_TRANSLATION_DIR)});
    trans.selectLanguage(QStringLiteral("de"));
    // A missing file would fall back to "gb", so this tells a file that was not found from a text
    // that is not in it.
    QCOMPARE(trans.getCurrentLanguage(), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("CANinterface", "code changed"),
             QStringLiteral("Code geändert"));
}

QTEST_GUILESS_MAIN(tst_Trans)
#include "tst_trans.moc"
