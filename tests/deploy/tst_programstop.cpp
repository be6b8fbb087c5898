// The display program stopped as systemd stops it: SIGTERM, and SIGINT or
// SIGHUP from a bench's terminal, end it through its event loop with exit
// status 0 (which the unit keeps ended), one log line naming the signal and
// STOPPING=1 on the notify socket. Also on eglfs, whose terminal handler
// would end it with status 1 and no word (eglfs drawing into an X window
// here, the same platform code as on the board's KMS screen).

#include "notifyreceiver.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

class tst_ProgramStop : public QObject
{
    Q_OBJECT

private slots:
    void stopSignalEndsWithStatusZero_data();
    void stopSignalEndsWithStatusZero();
};

void tst_ProgramStop::stopSignalEndsWithStatusZero_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("platform");

    QTest::newRow("SIGTERM, as systemd stops it") << int(SIGTERM) << "SIGTERM"
                                                  << "xcb";
    QTest::newRow("SIGINT, Ctrl+C on a bench") << int(SIGINT) << "SIGINT"
                                               << "xcb";
    QTest::newRow("SIGHUP, the terminal closed") << int(SIGHUP) << "SIGHUP"
                                                 << "xcb";
    QTest::newRow("SIGTERM on eglfs") << int(SIGTERM) << "SIGTERM"
                                      << "eglfs";
}

void tst_ProgramStop::stopSignalEndsWithStatusZero()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, name);
    QFETCH(QString, platform);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    NotifyReceiver notify(dir.filePath(QStringLiteral("notify")));
    QVERIFY(notify.isValid());

    QProcess display;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_REGISTRY"), QStringLiteral("demoMode=1"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_QPA_EGLFS_INTEGRATION"), QStringLiteral("eglfs_x11"));
    env.insert(QStringLiteral("NOTIFY_SOCKET"), notify.name());
    env.insert(QStringLiteral("DISPLAY_NO_REBOOT"), QStringLiteral("1"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    display.setProcessEnvironment(env);
    display.start(QStringLiteral(DISPLAY_PROGRAM), QStringList());
    QVERIFY(display.waitForStarted());
    const auto output = [&display] {
        return QString::fromLocal8Bit(display.readAllStandardOutput() +
                                      display.readAllStandardError());
    };

    QTRY_VERIFY_WITH_TIMEOUT(
        notify.received().contains("READY=1") || display.state() == QProcess::NotRunning, 30000);
    QVERIFY2(display.state() == QProcess::Running, qPrintable(output()));

    QCOMPARE(::kill(pid_t(display.processId()), signalNumber), 0);
    QVERIFY(display.waitForFinished(20000));
    const QString log = output();
    QVERIFY2(display.exitStatus() == QProcess::NormalExit, qPrintable(log));
    QVERIFY2(display.exitCode() == 0, qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("stopping on ") + name), qPrintable(log));
    QCOMPARE(notify.received().constLast(), QByteArray("STOPPING=1"));
}

QTEST_GUILESS_MAIN(tst_ProgramStop)
#include "tst_programstop.moc"
