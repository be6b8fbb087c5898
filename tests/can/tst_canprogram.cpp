// The real program on a virtualcan bus, with the test as its base controller:
// it reports the operation page with keep-alives from the start and follows
// the page the controller commands.

#include "canpeer.h"
#include "testport.h"

#include <QProcess>
#include <QtTest>

static const quint16 busPort = testCanPort();

class tst_CanProgram : public QObject
{
    Q_OBJECT

private slots:
    void keepAliveFollowsController();
};

void tst_CanProgram::keepAliveFollowsController()
{
    CanPeer controller(busPort); // first on the port: the bus server lives here
    QVERIFY(controller.connect());

    QProcess display;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_CAN_PLUGIN"), QStringLiteral("virtualcan"));
    env.insert(QStringLiteral("DISPLAY_CAN_INTERFACE"), CanPeer::interfaceFor(busPort));
    env.insert(QStringLiteral("DISPLAY_NO_REBOOT"), QStringLiteral("1"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    display.setProcessEnvironment(env);
    display.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    display.start(QStringLiteral(DISPLAY_PROGRAM), QStringList());
    QVERIFY(display.waitForStarted());

    const QByteArray operation = CanPeer::sealed({2, 0, 0, 0, 0, 0, 0});
    QVERIFY(controller.waitForFrames(3, 30000));
    for (const QCanBusFrame &frame : controller.takeFrames()) {
        QCOMPARE(int(frame.frameId()), 64);
        QCOMPARE(frame.payload().toHex(' '), operation.toHex(' '));
    }

    controller.send(65, CanPeer::bytes({4, 15, 0, 0, 0, 0, 1, 0}));
    const QByteArray menu15 = CanPeer::sealed({4, 15, 0, 0, 0, 0, 0});
    QVERIFY(controller.waitForFrame(menu15, 64, 10000));
    controller.clear();
    QVERIFY(controller.waitForFrames(2, 10000));
    for (const QCanBusFrame &frame : controller.frames())
        QCOMPARE(frame.payload().toHex(' '), menu15.toHex(' '));

    display.terminate();
    if (!display.waitForFinished(5000)) {
        display.kill();
        display.waitForFinished();
    }
}

QTEST_GUILESS_MAIN(tst_CanProgram)
#include "tst_canprogram.moc"
