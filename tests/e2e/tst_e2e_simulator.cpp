// The display's CAN link against the simulated bed, each in its own process,
// as on a bench: what crosses the bus is watched by a third device.
// Both sides hold their own codec and their own identifier numbers, so a
// mistake on either side shows up here as a wrong answer.

#include "builtprogram.h"
#include "canpeer.h"
#include "linkfixture.h"
#include "testport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The watcher, the display's link and the simulator's --interface argument all take this one
// number; a process given another port would sit on a bus of its own.
const quint16 port = testCanPort();

} // namespace

// One watcher and one display link live for the whole run, while each test gets a fresh bed
// process. A test acts through the link or the bed's console, then checks the text lines the
// link's signals leave in the fixture's event list, or the raw frames the watcher saw. Both lists
// are emptied in init(), so a test starts without leftovers of the one before.
class TestE2eSimulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and also around each data row,
    // so the save row and the discard row do not share a bed.
    void init();
    void cleanup();

    void keepAliveFollowsTheCommandedPage();
    void pageAboveTheGrantedLevelIsRefused();
    void requestedSubPageGetsItsValues();
    void interactionSetsPendingChangesUntilSaveOrDiscard_data();
    void interactionSetsPendingChangesUntilSaveOrDiscard();
    void newServiceCodeIsStoredAndReported();
    void operationFramesChangeTheComponents();
    void languageElementSwitchesTheLanguage();
    void tanningCycleFromTheConsole();
    void eventLogLinesForTheEventLogPage();
    void brokenVoiceTransferIsSentAgain();
    void logRecordsBothDirections();
    void replaySendsTheBedsFramesOfALog();

private:
    // Gives the number behind a registry name, for building expected lines and for calls on the
    // link. It reads through the fixture, so it must not be called before initTestCase() has made
    // m_fx.
    int key(const char *registryKey)
    {
        return int(m_fx->registry.value(QString::fromLatin1(registryKey)));
    }
    void command(const QString &line);
    // Waits for a signal line of the link and drops everything up to it.
    [[nodiscard]] bool expect(const QString &event, int timeoutMs = 3000);
    // Returns a bool instead of using QVERIFY inside: a failed QVERIFY would only leave the
    // helper, and the test would run on.
    [[nodiscard]] bool toLevel(int level);

    Defines m_registry;
    CanPeer m_bus {port};
    QTemporaryDir m_dir;
    // Made in initTestCase() rather than as a plain member, because the watcher has to be
    // connected first. Members are destroyed in reverse order, so the bed process and this fixture
    // go before the bus and the registry.
    std::unique_ptr<LinkFixture> m_fx;
    std::unique_ptr<QProcess> m_sim;
};

void TestE2eSimulator::initTestCase()
{
    // The watcher joins first and so holds the virtualcan server for the run.
    QVERIFY(m_bus.connect());
    m_fx = std::make_unique<LinkFixture>(m_registry, port);
    QVERIFY(m_fx->connect(m_bus));
}

// Starts a new bed and returns only when its first operation message has reached the link, so a
// test can send requests at once.
void TestE2eSimulator::init()
{
    // A "menu 0 0 0 1" left from the previous bed would otherwise satisfy the wait below before
    // the new one has spoken.
    m_fx->events.clear();
    m_sim = std::make_unique<QProcess>();
    m_sim->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startBuiltProgram(*m_sim, QStringLiteral(BED_SIMULATOR),
                      {QStringLiteral("--interface"), CanPeer::interfaceFor(port),
                       QStringLiteral("--log"),
                       m_dir.filePath(QStringLiteral("%1.log").arg(QTest::currentTestFunction())),
                       QStringLiteral("--quiet")});
    QVERIFY(m_sim->waitForStarted());
    // The bed's first word: the operation message.
    QTRY_VERIFY_WITH_TIMEOUT(m_fx->events.contains(QStringLiteral("menu 0 0 0 1")),
                             timeLimit(5000));
    // Start-up traffic is dropped here, so a test that expects operation page lines sees only what
    // it caused itself or what the bed repeats.
    m_fx->events.clear();
    m_bus.clear();
}

// Runs after failed tests too, and after the replay test, which has already ended its bed. For a
// process that is not running, waitForFinished() returns false and kill() does nothing, so the
// sequence holds in each case.
void TestE2eSimulator::cleanup()
{
    if (m_sim->state() != QProcess::NotRunning)
        m_sim->write("quit\n");
    if (!m_sim->waitForFinished(timeLimit(3000)))
        m_sim->kill();
    // After a kill the process still has to be collected, otherwise the next init() would destroy
    // a QProcess that is still running.
    m_sim->waitForFinished();
    // Back to the operation page for the next bed.
    m_fx->link().requestPageChangeCAN(0, 0);
}

// The console reads whole lines, hence the newline. QProcess buffers the write; the bytes leave
// while events are processed, as during the wait in expect().
void TestE2eSimulator::command(const QString &line)
{
    m_sim->write(line.toLocal8Bit() + '\n');
}

// Compares whole lines and consumes them in order: with a, b, a, c in the list, expecting b leaves
// a, c. Successive calls must therefore follow the order in which the bed sends; a line skipped by
// one call cannot be found by the next. On a timeout nothing is removed, and the list is printed.
bool TestE2eSimulator::expect(const QString &event, int timeoutMs)
{
    int index = -1;
    // qWaitFor() keeps the event loop running, which the link needs to receive frames and the
    // console to send its commands.
    const bool found = QTest::qWaitFor(
        [&] {
            index = m_fx->events.indexOf(event);
            return index >= 0;
        },
        timeoutMs);
    if (found)
        m_fx->events.erase(m_fx->events.begin(), m_fx->events.begin() + index + 1);
    else
        qWarning().noquote() << "expected" << event << "among" << m_fx->events;
    return found;
}

// Brings the bed to the service-code page with the given level granted, and leaves it on that
// page. The level elements are sent one after the other without waiting; for level 2 the final
// expect() skips the message that reports level 1.
bool TestE2eSimulator::toLevel(int level)
{
    CANinterface &link = m_fx->link();
    link.requestPageChangeCAN(uint(key("pinMenu")), 0);
    if (!expect(QStringLiteral("menu 2 0 0 1")))
        return false;
    for (int l = 1; l <= level; ++l)
        link.menuInteraction(
            uint(key(QStringLiteral("securelevel_set_level%1").arg(l).toLatin1().constData())));
    return expect(QStringLiteral("menu 2 0 %1 1").arg(level));
}

void TestE2eSimulator::keepAliveFollowsTheCommandedPage()
{
    command(QStringLiteral("page 15 0"));
    // A menu line holds the page, the pending-changes flag, the granted level and the language:
    // here page 15, nothing pending, level 0, language 1 (gb).
    QVERIFY(expect(QStringLiteral("menu 15 0 0 1")));
    // Identifier 64 (hex 40) is the display's side. The second byte repeats the page the bed
    // commanded, which shows that the display really took it over.
    QVERIFY(m_bus.waitForFrame(CanPeer::sealed({4, 15, 0, 0, 0, 0, 0}), 64));
    command(QStringLiteral("page 1"));
    QVERIFY(expect(QStringLiteral("menu 1 0 0 1")));
    QVERIFY(m_bus.waitForFrame(CanPeer::sealed({3, 1, 0, 0, 0, 0, 0}), 64));
    command(QStringLiteral("page 0"));
    QVERIFY(expect(QStringLiteral("menu 0 0 0 1")));
    QVERIFY(m_bus.waitForFrame(CanPeer::sealed({2, 0, 0, 0, 0, 0, 0}), 64));
    QCOMPARE(m_fx->link().commandedPage(), 0);
}

void TestE2eSimulator::pageAboveTheGrantedLevelIsRefused()
{
    // Every menu message names its page, so the one that reports a newly
    // granted level also shows that the refused request changed nothing.
    CANinterface &link = m_fx->link();
    link.requestPageChangeCAN(uint(key("pinMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 2 0 0 1")));

    // The main menu needs level 1: the bed keeps the service-code page.
    link.requestPageChangeCAN(uint(key("mainMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 2 0 0 1")));
    link.menuInteraction(uint(key("securelevel_set_level1")));
    QVERIFY(expect(QStringLiteral("menu 2 0 1 1")));
    // The values that follow carry the service codes.
    QVERIFY(expect(QStringLiteral("value %1 12345").arg(key("pinPage_menuPinL1_value"))));
    QCOMPARE(m_fx->link().commandedPage(), 2);

    // The same request that was refused above now succeeds, with only the level changed in
    // between.
    link.requestPageChangeCAN(uint(key("mainMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 3 0 1 1")));
    // The UV page needs level 2.
    link.requestPageChangeCAN(uint(key("uvMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 3 0 1 1")));
    link.menuInteraction(uint(key("securelevel_set_level2")));
    QVERIFY(expect(QStringLiteral("menu 3 0 2 1")));

    link.requestPageChangeCAN(uint(key("uvMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 14 0 2 1")));
    QVERIFY(expect(QStringLiteral("value %1 10").arg(key("uv_tubes_value"))));
    QVERIFY(m_bus.waitForFrame(CanPeer::sealed({4, 14, 0, 0, 0, 0, 0}), 64));
}

void TestE2eSimulator::requestedSubPageGetsItsValues()
{
    QVERIFY(toLevel(1));
    CANinterface &link = m_fx->link();
    link.requestPageChangeCAN(uint(key("audioMenu")), 4);
    // The menu line does not name the sub-page. That sub-page 4 was meant shows only in the values
    // that follow, and they have to be expected in the bed's sending order.
    QVERIFY(expect(QStringLiteral("menu 10 0 1 1")));
    QVERIFY(expect(QStringLiteral("value %1 6").arg(key("audio_volumeTanning_value"))));
    QVERIFY(expect(QStringLiteral("value %1 3").arg(key("audio_volumeStandby_value"))));
    QVERIFY(expect(QStringLiteral("value %1 8").arg(key("audio_volumeMax_value"))));

    // A sub-page change: the values arrive in the display's own forms.
    link.requestPageChangeCAN(uint(key("audioMenu")), 7);
    QVERIFY(expect(QStringLiteral("value %1 0").arg(key("audio_eqStudioTreble_value"))));
    QVERIFY(expect(QStringLiteral("value %1 2").arg(key("audio_eqStudioHighBass_value"))));
    QVERIFY(expect(QStringLiteral("value %1 -2").arg(key("audio_eqStudioLowBass_value"))));
    // Here the sub-page is visible: page 10 in the second byte, sub-page 7 in the third.
    QVERIFY(m_bus.waitForFrame(CanPeer::sealed({4, 10, 7, 0, 0, 0, 0}), 64));
}

void TestE2eSimulator::interactionSetsPendingChangesUntilSaveOrDiscard_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << true;
    QTest::newRow("discard") << false;
}

// The volume goes from 6 to 7 and the pending flag rises; saving keeps 7, discarding returns to 6.
// The second row expects 6 again although the first one saved 7, so a stored value must not
// outlive its bed process.
void TestE2eSimulator::interactionSetsPendingChangesUntilSaveOrDiscard()
{
    QFETCH(bool, save);
    QVERIFY(toLevel(1));
    CANinterface &link = m_fx->link();
    const int volume = key("audio_volumeTanning_value");
    link.requestPageChangeCAN(uint(key("audioMenu")), 4);
    QVERIFY(expect(QStringLiteral("value %1 6").arg(volume)));

    link.menuInteraction(uint(key("audio_volumeTanning_up")));
    QVERIFY(expect(QStringLiteral("value %1 7").arg(volume)));
    QVERIFY(expect(QStringLiteral("menu 10 1 1 1")));

    // The flag stays, on every page and in every repeated message, until
    // the save page decides.
    link.requestPageChangeCAN(uint(key("saveChangesMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 20 1 1 1")));
    // Nothing is requested between these two waits, so the second one needs the bed's own
    // repetition of the message.
    QVERIFY(expect(QStringLiteral("menu 20 1 1 1"), 2500));

    link.menuInteraction(uint(key(save ? "saveChangesPage_save" : "saveChangesPage_discard")));
    if (!save)
        QVERIFY(expect(QStringLiteral("value %1 6").arg(volume)));
    QVERIFY(expect(QStringLiteral("menu 20 0 1 1")));

    // Leaving the audio page and opening it again makes the bed send its values anew, which shows
    // what was really kept.
    link.requestPageChangeCAN(uint(key("mainMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 3 0 1 1")));
    link.requestPageChangeCAN(uint(key("audioMenu")), 4);
    QVERIFY(expect(QStringLiteral("value %1 %2").arg(volume).arg(save ? 7 : 6)));
}

void TestE2eSimulator::newServiceCodeIsStoredAndReported()
{
    QVERIFY(toLevel(2));
    CANinterface &link = m_fx->link();
    link.requestPageChangeCAN(uint(key("mainMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 3 0 2 1")));
    link.requestPageChangeCAN(uint(key("serviceMenu")), 1);
    QVERIFY(expect(QStringLiteral("value %1 12345").arg(key("service_ServiceCodeL1_value"))));
    // The line ends in a space with no text behind it. expect() compares whole lines, so that
    // space must stay.
    QVERIFY(expect(QStringLiteral("value %1 ").arg(key("service_ServiceCodeL1_state"))));

    // Leading zeros do not travel; the display pads the code again.
    link.setServiceCode(uint(key("service_ServiceCodeL1_value")), QStringLiteral("01234"));
    QVERIFY(expect(QStringLiteral("value %1 01234").arg(key("service_ServiceCodeL1_value"))));
    QVERIFY(
        expect(QStringLiteral("value %1 code changed").arg(key("service_ServiceCodeL1_state"))));

    // The service-code page reports the code under another element than the service page, so this
    // shows that both read the same stored code.
    link.requestPageChangeCAN(uint(key("pinMenu")), 0);
    QVERIFY(expect(QStringLiteral("value %1 01234").arg(key("pinPage_menuPinL1_value"))));
}

void TestE2eSimulator::operationFramesChangeTheComponents()
{
    CANinterface &link = m_fx->link();
    link.sendOperationCANmessage(ushort(key("sunMediterranOperation")), 1);
    QVERIFY(expect(QStringLiteral("comp sun 1 2 1 0 2 1 2")));
    link.sendOperationCANmessage(ushort(key("musicOffOperation")), 1);
    QVERIFY(expect(QStringLiteral("comp audio 1 1 1 2 4 0 1")));
    link.sendOperationCANmessage(ushort(key("aromaOperation")), 1);
    QVERIFY(expect(QStringLiteral("comp aroma 0 0 0 0 0 1 2")));

    command(QStringLiteral("component ruriRavo off"));
    // Only the last of the six flags drops to 0 for the component switched off.
    QVERIFY(expect(QStringLiteral("visible 1 1 1 1 1 0")));
    command(QStringLiteral("servicemode 1"));
    QVERIFY(expect(QStringLiteral("serviceMode service mode without tanning")));
    // The console switched the service mode on; the display's own frame has to end it, after which
    // the line carries no text.
    link.sendOperationCANmessage(ushort(key("operation_serviceMode_off")), 0);
    QVERIFY(expect(QStringLiteral("serviceMode ")));
}

void TestE2eSimulator::languageElementSwitchesTheLanguage()
{
    QVERIFY(toLevel(1));
    CANinterface &link = m_fx->link();
    link.requestPageChangeCAN(uint(key("mainMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 3 0 1 1")));
    link.requestPageChangeCAN(uint(key("languageMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 4 0 1 1")));
    // The last field follows the language from both sides: 0 after the display's element for
    // German, 1 again after the console's command.
    link.menuInteraction(uint(key("languagePage_language_de")));
    QVERIFY(expect(QStringLiteral("menu 4 0 1 0")));
    command(QStringLiteral("lang gb"));
    QVERIFY(expect(QStringLiteral("menu 4 0 1 1")));
}

void TestE2eSimulator::tanningCycleFromTheConsole()
{
    command(QStringLiteral("tan 1"));
    QVERIFY(expect(QStringLiteral("tanningEnd 0")));
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->link().lastBacklight(), 30, 3000);
    QVERIFY(expect(QStringLiteral("tanningEnd 1"), 3000));
    // Compared without waiting, so the link must have set the backlight back to 100 by the time
    // its "tanningEnd 1" line is handled here.
    QCOMPARE(m_fx->link().lastBacklight(), 100);
    // Drops whatever came in behind "tanningEnd 1", so the next "tanningEnd 0" has to be a new
    // report.
    m_fx->events.clear();
    QVERIFY(expect(QStringLiteral("tanningEnd 0"), 15000));
}

void TestE2eSimulator::eventLogLinesForTheEventLogPage()
{
    QVERIFY(toLevel(1));
    CANinterface &link = m_fx->link();
    link.requestPageChangeCAN(uint(key("mainMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 3 0 1 1")));
    link.requestPageChangeCAN(uint(key("eventLogMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 16 0 1 1")));
    QVERIFY(expect(QStringLiteral("eventlog2 2 08:30")));

    command(QStringLiteral("event 77"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The time of day is not known beforehand, so a pattern is used instead of expect(). It
    // removes no lines, which leaves the rest for the next call. The code appears with three
    // digits: 77 becomes 077.
    QTRY_VERIFY_WITH_TIMEOUT(
        !m_fx->events
             .filter(QRegularExpression(
                 QStringLiteral("^eventlog1 0 \\d\\d:\\d\\d %1 077$").arg(today)))
             .isEmpty(),
        3000);
    // The new event enters at row 0 and pushes the older ones down, so the 08:30 entry seen in row
    // 2 is now in row 3.
    QVERIFY(expect(QStringLiteral("eventlog2 3 08:30")));

    link.menuInteraction(uint(key("eventlog_reset")));
    QVERIFY(expect(QStringLiteral("eventlog1 3 -- -- --")));
    QVERIFY(expect(QStringLiteral("eventlog2 3 --")));
}

void TestE2eSimulator::brokenVoiceTransferIsSentAgain()
{
    // The table arrived when the bed started, before anyone asked for it.
    QVERIFY(toLevel(1));
    CANinterface &link = m_fx->link();
    link.requestPageChangeCAN(uint(key("mainMenu")), 0);
    QVERIFY(expect(QStringLiteral("menu 3 0 1 1")));
    link.requestPageChangeCAN(uint(key("audioMenu")), 2);
    QVERIFY(expect(QStringLiteral("value %1 Deutsch").arg(key("audio_language_value"))));

    // Without this, a frame from before the spoiled transfer could pass for the display's request.
    m_bus.clear();
    command(QStringLiteral("corrupt 1"));
    command(QStringLiteral("voice send"));
    // The display asks once; the second transfer is good and asks nothing more.
    QVERIFY(m_bus.waitForFrame(CanPeer::bytes({72, 0, 0, 0, 0, 0, 0, 72}), 29));
    // Stepping on to the next language shows that the table from the second transfer is usable.
    link.menuInteraction(uint(key("audio_language_up")));
    QVERIFY(expect(QStringLiteral("value %1 English").arg(key("audio_language_value"))));
    QVERIFY(!m_bus.waitForFrame(CanPeer::bytes({72, 0, 0, 0, 0, 0, 0, 72}), 29, 500));

    // Four spoiled transfers in a row: after three re-sends the display gives up.
    command(QStringLiteral("corrupt 4"));
    command(QStringLiteral("voice send"));
    // One transfer and three re-sends make four, all spoiled by "corrupt 4"; with only three
    // spoiled the last re-send would still deliver the table. The placeholder then stands where
    // the language name was.
    QVERIFY(expect(QStringLiteral("value %1 language...").arg(key("audio_language_value")), 5000));
}

void TestE2eSimulator::logRecordsBothDirections()
{
    QVERIFY(toLevel(1));
    // Must be built exactly as in init(), which passed this path to the bed as its log.
    const QString path = m_dir.filePath(QStringLiteral("%1.log").arg(QTest::currentTestFunction()));
    QFile log(path);
    QTRY_VERIFY_WITH_TIMEOUT(log.size() > 0, 3000);
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromLatin1(log.readAll());
    // The candump log form: seconds with six decimals, the interface, a three-digit hex identifier
    // and whole data bytes, so an odd number of hex digits fails.
    const QRegularExpression line(
        QStringLiteral("^\\(\\d{10}\\.\\d{6}\\) can0 [0-9A-F]{3}#([0-9A-F]{2})*$"));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &l : lines)
        QVERIFY2(line.match(l).hasMatch(), qPrintable(l));
    // The display's level request and the bed's menu message granting it.
    QVERIFY(text.contains(QStringLiteral(" 040#0502BE00000000C5")));
    // Page 02 in the second byte, level 01 in the fifth and language 01 in the seventh: the frame
    // behind the line "menu 2 0 1 1".
    QVERIFY(text.contains(QStringLiteral(" 041#0402000001000100")));
}

void TestE2eSimulator::replaySendsTheBedsFramesOfALog()
{
    // This test plays a log instead of a simulated bed.
    command(QStringLiteral("quit"));
    // A bed still running would mix its own repeated menu messages with those of the recording.
    QVERIFY(m_sim->waitForFinished(3000));

    const QString path = m_dir.filePath(QStringLiteral("recorded.log"));
    QFile log(path);
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Text));
    log.write("(1700000000.000000) can0 041#0409000000000100\n"
              "(1700000000.100000) can0 040#050101A1000000A7\n"
              "(1700000000.300000) can0 041#0501880000000500\n"
              "(1700000000.400000) can0 010#4700000000000000\n");
    // Closing flushes the buffered text, so the player finds the complete file.
    log.close();

    m_bus.clear();
    QProcess player;
    startBuiltProgram(player, QStringLiteral(BED_SIMULATOR),
                      {QStringLiteral("--interface"), CanPeer::interfaceFor(port),
                       QStringLiteral("--no-log"), QStringLiteral("--quiet"),
                       QStringLiteral("--replay"), path});
    // The bus's server lives in this thread, and the player quits only once
    // the bus confirmed its last frame: keep the events running.
    QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, timeLimit(5000));
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QCOMPARE(player.exitCode(), 0);

    QVERIFY(expect(QStringLiteral("menu 9 0 0 1")));
    // From the recorded 0501880000000500: hex 0188 is the element and the seventh byte, 05, its
    // value.
    QVERIFY(expect(QStringLiteral("value %1 5").arg(key("maxSuntime_value"))));
    // Looks through all frames the watcher holds without waiting or removing any, so it can be
    // polled.
    const auto seen = [this](quint32 canId, const QByteArray &payload) {
        const QVector<QCanBusFrame> &frames = m_bus.frames();
        return std::any_of(frames.cbegin(), frames.cend(), [&](const QCanBusFrame &f) {
            return f.frameId() == canId && f.payload() == payload;
        });
    };
    // The last recorded frame, 010#47 and zeros: hex 10 is identifier 16 and hex 47 is 71.
    QTRY_VERIFY_WITH_TIMEOUT(seen(16, CanPeer::bytes({71, 0, 0, 0, 0, 0, 0, 0})), 3000);
    // The display's side of the recording is not played.
    QVERIFY(!seen(64, CanPeer::bytes({5, 1, 0xa1, 0, 0, 0, 0, 0xa7})));
}

// No window is opened, so a core application without a display server is enough; its event loop
// serves the bus and the processes.
QTEST_GUILESS_MAIN(TestE2eSimulator)
#include "tst_e2e_simulator.moc"
