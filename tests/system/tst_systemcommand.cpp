#include "logcapture.h"
#include "softwareversion.h"
#include "systemcommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// SystemCommand against temporary sysfs stand-ins and a recording restart.
class tst_SystemCommand : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a file written for one row is not found by a row
    // about a missing file.
    void init();

    void temperature_data();
    void temperature();
    void brightness_data();
    void brightness();
    void setBrightness_data();
    void setBrightness();
    void setBrightnessFails_data();
    void setBrightnessFails();

    void readTextFile();
    void readMissingTextFile();
    void softwareVersion();

    void rebootRunsTheRebootAction();
    void rebootDisabledByOptions();
    void rebootGuard_data();
    void rebootGuard();

private:
    // The default action does nothing, so a test that does not care about restarts cannot cause
    // one by leaving out the argument.
    SystemCommand::Options options(BoardRestart::Action reboot = [] {}) const;
    void writeFile(const QString &path, const QByteArray &content);
    QByteArray readFile(const QString &path);

    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_SystemCommand::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Builds the paths without creating the files. Repeated calls within one test give the same paths,
// which is why tests can call it once for the file and again for the command.
SystemCommand::Options tst_SystemCommand::options(BoardRestart::Action reboot) const
{
    SystemCommand::Options options;
    options.backlightPath = m_dir->filePath(QStringLiteral("brightness"));
    options.thermalPath = m_dir->filePath(QStringLiteral("temp"));
    options.restart.machine = std::move(reboot);
    return options;
}

// The file object closes when the helper returns, so the bytes are written out before the command
// under test reads them.
void tst_SystemCommand::writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened gives a readable marker. A comparison then fails with that text,
// where an empty array might pass for an empty file.
QByteArray tst_SystemCommand::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Marks a row for which no file is created. It has to differ from an empty array, because an empty
// file is a case of its own with another result.
static const QByteArray missing = QByteArrayLiteral("<no file>");

void tst_SystemCommand::temperature_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // The file holds thousandths and the result has one decimal: 999 is 0.999 and becomes "1.0",
    // while 45678 becomes "45.7".
    QTest::newRow("999 rounds to one decimal") << QByteArray("999\n") << "1.0";
    // The sign has to survive although the whole part is zero: -500 gives "-0.5".
    QTest::newRow("below zero") << QByteArray("-500\n") << "-0.5";
    QTest::newRow("board value") << QByteArray("45678\n") << "45.7";
    QTest::newRow("no line end") << QByteArray("38000") << "38.0";
    // Later lines are ignored; 99000 must not replace or extend the first value.
    QTest::newRow("only first line") << QByteArray("41000\n99000\n") << "41.0";
    // Text that is no number reads as zero, as does an empty file. Only a missing file gives an
    // empty string, so "0.0" does not prove a reading.
    QTest::newRow("garbage") << QByteArray("hot\n") << "0.0";
    QTest::newRow("empty file") << QByteArray() << "0.0";
    QTest::newRow("missing file") << missing << "";
}

void tst_SystemCommand::temperature()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    // The marker row skips the write and so leaves the path without a file.
    if (content != missing)
        writeFile(options().thermalPath, content);

    // Set up before the command, so that messages from its construction would be caught too.
    LogCapture log("display.system");
    SystemCommand command(options());
    const QString result = command.getTemperature();
    QCOMPARE(result, expected);
    // Works in both directions: the message must appear for the missing file and must not appear
    // for a file that is there, even with garbage in it.
    QCOMPARE(log.contains(QStringLiteral("failed to open temperature file")), content == missing);
}

void tst_SystemCommand::brightness_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("80 with line end") << QByteArray("80\n") << "80";
    // Blanks around the number are dropped, not just the line end.
    QTest::newRow("surrounding blanks") << QByteArray("  55 \n") << "55";
    QTest::newRow("zero") << QByteArray("0") << "0";
    // Unreadable text counts as zero, the same answer as a real 0. An empty string is kept for the
    // missing file.
    QTest::newRow("text") << QByteArray("bright\n") << "0";
    QTest::newRow("missing file") << missing << "";
}

void tst_SystemCommand::brightness()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    if (content != missing)
        writeFile(options().backlightPath, content);

    LogCapture log("display.system");
    SystemCommand command(options());
    QCOMPARE(command.getBrightness(), expected);
    QCOMPARE(log.contains(QStringLiteral("failed to open brightness file")), content == missing);
}

void tst_SystemCommand::setBrightness_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("after");

    // The value is written as plain digits with no line end, although the file had one before.
    QTest::newRow("0") << QByteArray("80\n") << 0 << QByteArray("0");
    QTest::newRow("100") << QByteArray("7") << 100 << QByteArray("100");
    // The new text is shorter than the old one. Without truncation "5" would be followed by the
    // rest of "100".
    QTest::newRow("shorter value truncates") << QByteArray("100\n") << 5 << QByteArray("5");
}

void tst_SystemCommand::setBrightness()
{
    QFETCH(QByteArray, before);
    QFETCH(int, value);
    QFETCH(QByteArray, after);
    writeFile(options().backlightPath, before);

    SystemCommand command(options());
    command.setBrightness(value);
    // Checks the raw bytes first, then reads the value back through the command, so a write and a
    // read that err in the same way are still noticed.
    QCOMPARE(readFile(options().backlightPath), after);
    QCOMPARE(command.getBrightness(), QString::fromLatin1(after));
}

// Both ways a write of the brightness fails are logged. /dev/full opens and
// refuses the write (ENOSPC), as a backlight driver refuses a value (EINVAL).
void tst_SystemCommand::setBrightnessFails_data()
{
    // Holds a relative name or an absolute path; the test function treats both with the same call.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no such device") << QStringLiteral("no-such-device/brightness")
                                    << QStringLiteral("failed to open brightness file");
    QTest::newRow("value refused")
        << QStringLiteral("/dev/full") << QStringLiteral("failed to write brightness file");
}

void tst_SystemCommand::setBrightnessFails()
{
    QFETCH(QString, path);
    QFETCH(QString, logged);
    // The local variable hides the method of the same name, so the call needs this-> in front.
    SystemCommand::Options options = this->options();
    // QDir::filePath() returns an absolute path unchanged. /dev/full therefore stays the device,
    // while the other name lands in the temporary folder.
    options.backlightPath = QDir(m_dir->path()).filePath(path);

    LogCapture log("display.system");
    SystemCommand command(options);
    command.setBrightness(50);
    // Prints the whole captured log if the expected message is not in it.
    QVERIFY2(log.contains(logged), qPrintable(log.all()));
    // A failed write must not create the missing folder on its way.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("no-such-device"))));
}

void tst_SystemCommand::readTextFile()
{
    const QString path = m_dir->filePath(QStringLiteral("licence.txt"));
    writeFile(path, "first line\nsecond line\n");

    SystemCommand command(options());
    // Line breaks are kept here, including the last one.
    QCOMPARE(command.readTextFile(path), QStringLiteral("first line\nsecond line\n"));
}

void tst_SystemCommand::readMissingTextFile()
{
    const QString path = m_dir->filePath(QStringLiteral("nothing-here.txt"));

    LogCapture log("display.system");
    SystemCommand command(options());
    // A missing file yields this fixed text and not an empty string, so a caller that shows the
    // result shows the message. The path is found in the log only.
    QCOMPARE(command.readTextFile(path), QStringLiteral("File not found"));
    QVERIFY(log.contains(QStringLiteral("failed to open file")));
    QVERIFY(log.contains(path));
}

void tst_SystemCommand::softwareVersion()
{
    SystemCommand command(options());
    // Compares with the constant and not with a literal, so a new version number needs no change
    // here.
    QCOMPARE(command.getSWversion(), Software::version);
}

// The guard counts for every restart, a stand-in's too: lifted here, since
// the action only counts.
void tst_SystemCommand::rebootRunsTheRebootAction()
{
    // qgetenv() returns a null array for an unset variable, which the restoring line uses to tell
    // unset from empty.
    const QByteArray saved = qgetenv("DISPLAY_NO_REBOOT");
    qunsetenv("DISPLAY_NO_REBOOT");
    int reboots = 0;
    SystemCommand command(options([&reboots] { ++reboots; }));
    command.rebootSystem();
    // Comes before the check, which returns on failure. If the variable was not set at the start
    // it becomes "1", so the tests that follow run with the guard on.
    qputenv("DISPLAY_NO_REBOOT", saved.isNull() ? QByteArray("1") : saved);
    QCOMPARE(reboots, 1);
}

// Switching the restart off in the options wins over an action that would
// restart, whatever the environment says.
void tst_SystemCommand::rebootDisabledByOptions()
{
    const QByteArray saved = qgetenv("DISPLAY_NO_REBOOT");
    // Lifted so that the environment cannot be what stops the restart. Otherwise the test would
    // pass without the option having an effect.
    qunsetenv("DISPLAY_NO_REBOOT");
    int reboots = 0;
    SystemCommand::Options options = this->options([&reboots] { ++reboots; });
    // The counting action stays in place, so a restart that slips through shows up as a count of
    // one.
    options.restart.disabled = true;
    SystemCommand command(options);
    LogCapture log("display.system");
    command.rebootSystem();
    qputenv("DISPLAY_NO_REBOOT", saved.isNull() ? QByteArray("1") : saved);

    QCOMPARE(reboots, 0);
    // The log line is the only sign that a restart was asked for and not carried out.
    QVERIFY(log.contains(QStringLiteral("not restarting")));
}

// The guard in front of the real restart, with a recording stand-in for the
// machine: this test never gets near the reboot system call.
void tst_SystemCommand::rebootGuard_data()
{
    // A null array stands for an unset variable, which setting it to an empty value would not
    // reproduce.
    QTest::addColumn<QByteArray>("noReboot");
    QTest::addColumn<bool>("restarts");

    QTest::newRow("DISPLAY_NO_REBOOT=1") << QByteArray("1") << false;
    QTest::newRow("unset") << QByteArray() << true;
    // The value counts and not just the presence: "0" lets the restart through, the same as no
    // variable.
    QTest::newRow("DISPLAY_NO_REBOOT=0") << QByteArray("0") << true;
}

void tst_SystemCommand::rebootGuard()
{
    QFETCH(QByteArray, noReboot);
    QFETCH(bool, restarts);

    const QByteArray saved = qgetenv("DISPLAY_NO_REBOOT");
    // Tests for null and not for empty, in keeping with the meaning of the column.
    if (noReboot.isNull())
        qunsetenv("DISPLAY_NO_REBOOT");
    else
        qputenv("DISPLAY_NO_REBOOT", noReboot);

    // Declared before the command, whose action holds a reference to it.
    int machineReboots = 0;
    SystemCommand command(options([&machineReboots] { ++machineReboots; }));
    LogCapture log("display.system");
    command.rebootSystem();
    qputenv("DISPLAY_NO_REBOOT", saved.isNull() ? QByteArray("1") : saved);

    QCOMPARE(machineReboots, restarts ? 1 : 0);
    // The message has to name the variable when it stops the restart, and must be absent when the
    // restart runs.
    QCOMPARE(log.contains(QStringLiteral("DISPLAY_NO_REBOOT")), !restarts);
}

QTEST_GUILESS_MAIN(tst_SystemCommand)
#include "tst_systemcommand.moc"
