/*
 * Checks the messages sent to a systemd notify socket by giving SystemdNotifier a NotifyReceiver's
 * socket name and comparing what arrives there. The first test goes from environment variables
 * through DisplayRuntime's options to the notifier's state, without a receiver. The readiness
 * tests switch the watchdog off with a zero interval so that READY=1 is the only message expected.
 * The heartbeat test uses a short interval and blocks its own thread to show that the beat depends
 * on the event loop.
 */
#include "displayruntime.h"
#include "notifyreceiver.h"
#include "systemdnotifier.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <unistd.h>

// What the display tells systemd: READY=1 at the first frame once every page
// is made, WATCHDOG=1 from
// the GUI thread's event loop, nothing without a notify socket. A plain
// QQuickWindow stands in for the main window (the program itself is started
// with a notify socket by tst_programstart).
class tst_SystemdNotifier : public QObject
{
    Q_OBJECT

private slots:
    void optionsFromEnvironment_data();
    void optionsFromEnvironment();
    void readyOnceAtFirstFrame_data();
    void readyOnceAtFirstFrame();
    void readyWaitsUntilEveryPageIsMade();
    void heartbeatStopsWhileGuiThreadBlocks();
};

using namespace std::chrono_literals;

void tst_SystemdNotifier::optionsFromEnvironment_data()
{
    // In the three text columns a null QString means that the variable is unset, which differs
    // from set but empty.
    QTest::addColumn<QString>("socket");
    QTest::addColumn<QString>("usec");
    QTest::addColumn<QString>("pid"); // "self" for this process
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("heartbeatMs");

    QTest::newRow("not started by systemd") << QString() << QString() << QString() << false << 0;
    QTest::newRow("watchdog without a socket sends nothing") << QString() << "60000000"
                                                             << "self" << false << 0;
    QTest::newRow("socket, no watchdog") << "/run/notify" << QString() << QString() << true << 0;
    // Half the watchdog time: 60000000 microseconds are 60000 ms, so the beat comes every 30000
    // ms.
    QTest::newRow("watchdog for this process") << "/run/notify"
                                               << "60000000"
                                               << "self" << true << 30000;
    // Without a pid the interval is taken as meant for this process: 2000000 microseconds give
    // 1000 ms. The leading @ marks an abstract socket name.
    QTest::newRow("watchdog without a pid") << "@notify"
                                            << "2000000" << QString() << true << 1000;
    // The pid rules out only the heartbeat; the socket still counts, so the notifier stays active
    // with an interval of 0.
    QTest::newRow("watchdog meant for another process") << "/run/notify"
                                                        << "60000000"
                                                        << "1" << true << 0;
    // Text that is not a plain number turns the heartbeat off but leaves the notifier active.
    QTest::newRow("unreadable interval") << "/run/notify"
                                         << "60s"
                                         << "self" << true << 0;
    // The name starts with neither / nor @, so the notifier stays inactive and the otherwise valid
    // interval is dropped too.
    QTest::newRow("relative socket name is not systemd's") << "notify"
                                                           << "60000000"
                                                           << "self" << false << 0;
}

void tst_SystemdNotifier::optionsFromEnvironment()
{
    QFETCH(QString, socket);
    QFETCH(QString, usec);
    QFETCH(QString, pid);
    QFETCH(bool, active);
    QFETCH(int, heartbeatMs);

    // Tests isNull() rather than isEmpty(), so that a row can leave a variable out altogether.
    const auto setOrUnset = [](const char *name, const QString &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    };
    setOrUnset("NOTIFY_SOCKET", socket);
    setOrUnset("WATCHDOG_USEC", usec);
    // The pid is known only at run time, so the rows carry the word "self" and it is replaced
    // here.
    setOrUnset("WATCHDOG_PID", pid == QLatin1String("self") ? QString::number(::getpid()) : pid);
    const SystemdNotifier::Options options = DisplayRuntime::optionsFromEnvironment().notifier;
    // Cleared once the options are read and before anything is compared, so neither the next row
    // nor a later test inherits them.
    for (const char *name : {"NOTIFY_SOCKET", "WATCHDOG_USEC", "WATCHDOG_PID"})
        qunsetenv(name);

    SystemdNotifier notifier(options);
    QCOMPARE(notifier.isActive(), active);
    QCOMPARE(notifier.heartbeatInterval(), std::chrono::milliseconds(heartbeatMs));
}

void tst_SystemdNotifier::readyOnceAtFirstFrame_data()
{
    QTest::addColumn<bool>("abstract");
    QTest::newRow("socket path") << false;
    QTest::newRow("abstract socket name") << true;
}

void tst_SystemdNotifier::readyOnceAtFirstFrame()
{
    QFETCH(bool, abstract);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An abstract name has no file and so gets no protection from the temporary folder; the
    // process id keeps test programs running side by side apart.
    const QString name = abstract ? QStringLiteral("@display-notify-%1").arg(::getpid())
                                  : dir.filePath(QStringLiteral("notify"));
    NotifyReceiver receiver(name);
    QVERIFY(receiver.isValid());

    // A zero watchdog time means no heartbeat, which would otherwise break the exact comparisons
    // of the received list below.
    SystemdNotifier notifier({name, 0us});
    QQuickWindow window;
    window.resize(320, 200);
    notifier.notifyReadyWhenShown(&window);

    // Loaded but not on the screen yet: not ready.
    QTest::qWait(200);
    QVERIFY(receiver.received().isEmpty());

    window.show();
    QTRY_COMPARE(receiver.received(), QByteArrayList {"READY=1"});
    // Asks for further frames, with time for each to be drawn, to show that later ones do not
    // repeat the message.
    for (int i = 0; i < 3; ++i) {
        window.update();
        QTest::qWait(50);
    }
    QCOMPARE(receiver.received(), QByteArrayList {"READY=1"});
}

void tst_SystemdNotifier::readyWaitsUntilEveryPageIsMade()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    NotifyReceiver receiver(dir.filePath(QStringLiteral("notify")));
    QVERIFY(receiver.isValid());

    QQmlApplicationEngine engine;
    // A Window is hidden unless told otherwise, so no frame is drawn before show(). pagesMade
    // starts false and stands for the condition the notifier waits on.
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window { width: 320; height: 200; property bool pagesMade: false }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    QVERIFY(window);
    SystemdNotifier notifier({receiver.name(), 0us});
    notifier.notifyReadyWhenShown(window, "pagesMade");

    // Frames on the screen, pages still being made: not ready.
    window->show();
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    // Waits for two swaps, the second after a requested update, so that readiness is withheld
    // after a repeated frame as well as after the first.
    QTRY_VERIFY(swapped.count() >= 1);
    window->update();
    QTRY_VERIFY(swapped.count() >= 2);
    QCoreApplication::processEvents();
    QVERIFY(receiver.received().isEmpty());

    // The last page made, with no frame since: ready now, and only once.
    QVERIFY(window->setProperty("pagesMade", true));
    // No update is requested after the property changes, so the change itself has to bring the
    // message out.
    QTRY_COMPARE(receiver.received(), QByteArrayList {"READY=1"});
    // Sends the property through a second change to true, which must not announce readiness again.
    window->setProperty("pagesMade", false);
    window->setProperty("pagesMade", true);
    QCoreApplication::processEvents();
    QCOMPARE(receiver.received(), QByteArrayList {"READY=1"});
}

void tst_SystemdNotifier::heartbeatStopsWhileGuiThreadBlocks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    NotifyReceiver receiver(dir.filePath(QStringLiteral("notify")));
    QVERIFY(receiver.isValid());

    // WatchdogSec=0.2: a heartbeat every 100 ms.
    SystemdNotifier notifier({receiver.name(), 200ms});
    // Half of the 200 ms watchdog time, as in the rows above.
    QCOMPARE(notifier.heartbeatInterval(), 100ms);
    QTRY_VERIFY(receiver.received().count("WATCHDOG=1") >= 3);

    // A hung UI: the GUI thread does not return to its event loop for five
    // intervals, and nothing reaches systemd meanwhile.
    receiver.take();
    // msleep blocks this thread without running its event loop, unlike QTest::qWait; 500 ms cover
    // five beats of 100 ms.
    QThread::msleep(500);
    QCOMPARE(receiver.take(), QByteArrayList());

    // Back in the event loop, the heartbeat goes on.
    const int before = receiver.received().count("WATCHDOG=1");
    // Compares with an earlier count, not an exact list, because the number of beats depends on
    // timing. QTRY_VERIFY runs the event loop while it waits, which lets the beat resume.
    QTRY_VERIFY(receiver.received().count("WATCHDOG=1") > before);
}

QTEST_MAIN(tst_SystemdNotifier)
#include "tst_systemdnotifier.moc"
