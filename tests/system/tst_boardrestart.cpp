#include "boardrestart.h"
#include "fakelogin1.h"
#include "logcapture.h"
#include "privatebus.h"
#include "systemlogging.h"

#include <QtTest>

#include <memory>

// The board's restart as shipped: BoardRestart's own machine action asks
// systemd-logind on the system bus, here a fake on a private bus. Before the
// guard is lifted each test makes sure that the system bus is the private one
// and that the fake answers there for logind.
class tst_BoardRestart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void asksLogindUnlessSwitchedOff_data();
    void asksLogindUnlessSwitchedOff();
    void reportsRefusedRestart_data();
    void reportsRefusedRestart();

private:
    PrivateBus m_bus;
    std::unique_ptr<FakeLogin1> m_login1;
};

void tst_BoardRestart::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    m_login1 = std::make_unique<FakeLogin1>(m_bus.address());
    QVERIFY(m_login1->answersOnSystemBus());
}

void tst_BoardRestart::init()
{
    m_login1->clear();
}

// A scope in which DISPLAY_NO_REBOOT is set as a row wants it; the test's
// own "1" comes back at its end.
class NoRebootVariable
{
public:
    explicit NoRebootVariable(const QByteArray &value)
        : m_saved(qgetenv("DISPLAY_NO_REBOOT"))
    {
        if (value.isNull())
            qunsetenv("DISPLAY_NO_REBOOT");
        else
            qputenv("DISPLAY_NO_REBOOT", value);
    }
    ~NoRebootVariable() { qputenv("DISPLAY_NO_REBOOT", m_saved.isNull() ? "1" : m_saved); }

private:
    QByteArray m_saved;
};

void tst_BoardRestart::asksLogindUnlessSwitchedOff_data()
{
    QTest::addColumn<QByteArray>("noReboot"); // DISPLAY_NO_REBOOT at the restart
    QTest::addColumn<bool>("disabled");       // in the options
    QTest::addColumn<bool>("restarts");

    QTest::newRow("variable unset") << QByteArray() << false << true;
    QTest::newRow("DISPLAY_NO_REBOOT=0") << QByteArray("0") << false << true;
    QTest::newRow("DISPLAY_NO_REBOOT=1") << QByteArray("1") << false << false;
    QTest::newRow("switched off in the options") << QByteArray() << true << false;
}

// One Reboot, not interactive (polkit's rule decides, nobody is asked for a
// password), and none when the guard or the options say no.
void tst_BoardRestart::asksLogindUnlessSwitchedOff()
{
    QFETCH(QByteArray, noReboot);
    QFETCH(bool, disabled);
    QFETCH(bool, restarts);
    QVERIFY(m_login1->answersOnSystemBus());

    BoardRestart::Options options; // the machine's own restart
    options.disabled = disabled;
    const BoardRestart restart(options);
    bool tried = false;
    {
        const NoRebootVariable variable(noReboot);
        tried = restart.restart(lcSystem, "test");
    }

    QCOMPARE(tried, restarts);
    QCOMPARE(m_login1->reboots(), restarts ? QList<bool> {false} : QList<bool>());
}

void tst_BoardRestart::reportsRefusedRestart_data()
{
    QTest::addColumn<bool>("logindThere");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("logged");

    QTest::newRow("polkit says no")
        << true << "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"
        << "InteractiveAuthorizationRequired";
    QTest::newRow("no logind on the bus")
        << false << QString() << "org.freedesktop.DBus.Error.ServiceUnknown";
}

// A refused restart is a warning naming logind's answer, not a silent end.
void tst_BoardRestart::reportsRefusedRestart()
{
    QFETCH(bool, logindThere);
    QFETCH(QString, refusal);
    QFETCH(QString, logged);
    // The system bus was seen to be the private one at the start; the name
    // may go now.
    QVERIFY(m_login1->answersOnSystemBus());
    m_login1->setRefusal(refusal);
    if (!logindThere)
        m_login1->releaseName();
    auto restore = qScopeGuard([&] { m_login1->claimName(); });
    LogCapture log("display.system");

    QVERIFY(!BoardRestart::askLogindToReboot(QDBusConnection::systemBus()));

    QVERIFY2(log.contains(QStringLiteral("the restart was refused")), qPrintable(log.all()));
    QVERIFY2(log.contains(logged), qPrintable(log.all()));
    QCOMPARE(m_login1->reboots(), QList<bool>());
}

QTEST_GUILESS_MAIN(tst_BoardRestart)
#include "tst_boardrestart.moc"
