// The link comes back by itself when the bus peer restarts. On Qt's virtualcan
// bus the first process on a port holds the bus server, so the peer runs as a
// process of its own (can-test-peer): when it ends, the bus ends with it, as
// when the bench simulator is restarted. This program keeps to its own port,
// so that the link's process has no bus server of another port.

#include "builtprogram.h"
#include "caninterface.h"
#include "canpeer.h"
#include "defines.h"
#include "testport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

static const quint16 busPort = testCanPort();

// A can-test-peer process and the lines it has printed.
class PeerProcess
{
public:
    ~PeerProcess() { stop(); }

    // Starts the peer and waits until it is on the bus.
    [[nodiscard]] bool start()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.canbus*=false"));
        m_process.setProcessEnvironment(env);
        startBuiltProgram(m_process, QStringLiteral(CAN_TEST_PEER), {QString::number(busPort)});
        return m_process.waitForStarted(timeLimit(10000)) && waitForLine("ready", timeLimit(10000));
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Waits for a line such as "64 0200000000000002" (identifier, payload).
    [[nodiscard]] bool waitForLine(const QByteArray &line, int timeoutMs)
    {
        return QTest::qWaitFor(
            [&] {
                m_output += m_process.readAllStandardOutput();
                return m_output.split('\n').contains(line);
            },
            timeoutMs);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

class tst_CanRecovery : public QObject
{
    Q_OBJECT

private slots:
    void keepAliveReachesRestartedPeer();
};

void tst_CanRecovery::keepAliveReachesRestartedPeer()
{
    const QByteArray keepAlive = "64 " + CanPeer::sealed({2, 0, 0, 0, 0, 0, 0}).toHex();

    auto first = std::make_unique<PeerProcess>();
    QVERIFY(first->start()); // holds the bus server of the port

    Defines registry;
    CANinterface::Options options;
    options.plugin = QStringLiteral("virtualcan");
    options.interface = CanPeer::interfaceFor(busPort);
    CANinterface link(registry, options);
    QSignalSpy errors(&link, &CANinterface::errorSignal);
    link.connectCanBus();
    QVERIFY(first->waitForLine(keepAlive, timeLimit(5000)));

    // The peer ends and a new one starts at once on the same port.
    first.reset();
    PeerProcess second;
    QVERIFY(second.start());
    QElapsedTimer sinceStart;
    sinceStart.start();
    // (Natively 2 s; under emulation both sides run that much slower.)
    QVERIFY2(second.waitForLine(keepAlive, timeLimit(2000)),
             qPrintable(QStringLiteral("no keep-alive %1 ms after the peer's start")
                            .arg(sinceStart.elapsed())));
    QCOMPARE(link.linkState(), CANinterface::LinkState::Linked);
    // The outage was bridged at the first attempt: nothing to tell the user.
    QCOMPARE(errors.size(), 0);
}

QTEST_GUILESS_MAIN(tst_CanRecovery)
#include "tst_canrecovery.moc"
