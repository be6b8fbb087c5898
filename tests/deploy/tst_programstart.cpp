// The display program started as systemd starts it, in demo mode on the X
// server the test runs under: it must report READY=1 on the notify socket
// once its first frame is on the screen, and that frame must show the UI.
// The program is the built one (DISPLAY_PROGRAM), or the one named in
// DISPLAY_PROGRAM_UNDER_TEST (the installed copy); in a cross-build it runs
// through the emulator. The screen is saved as
// <build>/screenshots/<DISPLAY_SCREENSHOT_NAME, default program-start>.png.

#include "builtprogram.h"
#include "notifyreceiver.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

class tst_ProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void readyAtFirstFrameInDemoMode();
};

void tst_ProgramStart::readyAtFirstFrameInDemoMode()
{
    const QString program = qEnvironmentVariableIsSet("DISPLAY_PROGRAM_UNDER_TEST")
                                ? qEnvironmentVariable("DISPLAY_PROGRAM_UNDER_TEST")
                                : QStringLiteral(DISPLAY_PROGRAM);
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    NotifyReceiver notify(dir.filePath(QStringLiteral("notify")));
    QVERIFY(notify.isValid());

    QProcess display;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_REGISTRY"), QStringLiteral("demoMode=1"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("NOTIFY_SOCKET"), notify.name());
    env.insert(QStringLiteral("WATCHDOG_USEC"), QStringLiteral("2000000"));
    env.insert(QStringLiteral("DISPLAY_NO_REBOOT"), QStringLiteral("1"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
#ifdef DISPLAY_TEST_EMULATOR
    // GStreamer would start its plug-in scanner, a program of the board's
    // architecture, without the emulator: scan in the process instead.
    env.insert(QStringLiteral("GST_REGISTRY_FORK"), QStringLiteral("no"));
    display.setProgram(QStringLiteral(DISPLAY_TEST_EMULATOR));
    display.setArguments({program});
#else
    display.setProgram(program);
#endif
    display.setProcessEnvironment(env);
    // Detached and watched by its process id: under user-mode emulation a
    // QProcess cannot follow its child (qemu-user and Qt's forkfd), and
    // nothing here needs more than the id.
    qint64 pid = 0;
    QVERIFY(display.startDetached(&pid));
    // kill() with 0 or -1 would reach this test's group or every process.
    QVERIFY(pid > 0);
    const auto running = [pid] { return ::kill(pid_t(pid), 0) == 0; };
    const auto stop = qScopeGuard([pid] { ::kill(pid_t(pid), SIGKILL); });

    QTRY_VERIFY_WITH_TIMEOUT(notify.received().contains("READY=1") || !running(), timeLimit(30000));
    QVERIFY2(running(), "the program ended before it was ready");
    QCOMPARE(notify.received().constFirst(), QByteArray("READY=1"));
    // The heartbeat follows at half the watchdog interval.
    QTRY_VERIFY_WITH_TIMEOUT(notify.received().contains("WATCHDOG=1"), timeLimit(5000));

    // The UI, not an empty window: the demo's operation page has its
    // background picture, buttons and text. Pictures are decoded after the
    // first frame, so the screen may take a few more frames to fill.
    const auto grabScreen = [] {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
    };
    const auto colourCount = [](const QImage &image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 8) {
            for (int x = 0; x < image.width(); x += 8)
                colours.insert(image.pixel(x, y));
        }
        return colours.size();
    };
    QImage screen;
    QTest::qWaitFor([&] { return colourCount(screen = grabScreen()) > 20; }, timeLimit(5000));
    const QString shots = QStringLiteral(DISPLAY_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    const QString name = qEnvironmentVariable("DISPLAY_SCREENSHOT_NAME", "program-start");
    QVERIFY(screen.save(QStringLiteral("%1/%2.png").arg(shots, name)));
    QCOMPARE(screen.size(), QSize(1280, 800));
    QVERIFY2(colourCount(screen) > 20, "the screen shows no UI");
}

QTEST_MAIN(tst_ProgramStart)
#include "tst_programstart.moc"
