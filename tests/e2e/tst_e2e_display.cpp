// The whole display under Xvfb against the simulated bed in its own process:
// a user touches the screen, the bed answers over the bus, the screen follows.

#include "servicemenupoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace ServicemenuPoints;

namespace {

const quint16 port = testCanPort();

} // namespace

class TestE2eDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void technicianEntersTheServiceMenuWithTheBedsCode();
    void benchConsoleChangesTheScreen();

private:
    void command(const char *line) { m_sim.write(QByteArray(line) + '\n'); }

    UiHarness m_ui {port};
    QProcess m_sim;
};

void TestE2eDisplay::initTestCase()
{
    QVERIFY(m_ui.start());
    m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_sim.start(QStringLiteral(BED_SIMULATOR),
                {QStringLiteral("--interface"), QStringLiteral("tcp://127.0.0.1:%1/can0").arg(port),
                 QStringLiteral("--no-log"), QStringLiteral("--quiet")});
    QVERIFY(m_sim.waitForStarted());
    QVERIFY(m_ui.waitForPage(m_ui.key("operationMenu")));
}

void TestE2eDisplay::cleanupTestCase()
{
    m_sim.write("quit\n");
    if (!m_sim.waitForFinished(3000))
        m_sim.kill();
}

void TestE2eDisplay::technicianEntersTheServiceMenuWithTheBedsCode()
{
    // Holding the logo asks the bed for the service-code page (held until
    // the display's own timer fires, however loaded the machine).
    QSignalSpy held(m_ui.item("logoHold"), SIGNAL(held()));
    QVERIFY(m_ui.holdUntil(QPointF(120, 30), QPointF(120, 30), [&] { return !held.isEmpty(); }));
    QVERIFY(m_ui.waitForPage(m_ui.key("pinMenu"), 5000));
    // The bed sent its codes with the page.
    QTRY_COMPARE_WITH_TIMEOUT(m_ui.read("pinContent", "controlPinL1").toString(),
                              QStringLiteral("12345"), 3000);

    for (const char *key : {"1", "2", "3", "4", "5", "OK"}) {
        const QPointF p = pinKey(QLatin1String(key));
        m_ui.tap(p.x(), p.y());
    }
    // The bed grants level 1; the display moves on to the main menu.
    QVERIFY(m_ui.waitForPage(m_ui.key("mainMenu"), 5000));
    QCOMPARE(m_ui.window("menuSecurelevel").toInt(), 1);
    m_ui.screenshot("e2e-main-menu");

    m_ui.tap(exitButton.x(), exitButton.y());
    QVERIFY(m_ui.waitForPage(m_ui.key("operationMenu"), 5000));
    QCOMPARE(m_ui.window("menuSecurelevel").toInt(), 0);
}

void TestE2eDisplay::benchConsoleChangesTheScreen()
{
    command("lang de");
    QTRY_COMPARE_WITH_TIMEOUT(m_ui.window("mLanguage").toInt(), 0, 3000);
    command("page eventLogMenu");
    QVERIFY(m_ui.waitForPage(m_ui.key("eventLogMenu"), 3000));
    m_ui.screenshot("e2e-event-log");
    command("lang gb");
    command("page 0");
    QVERIFY(m_ui.waitForPage(m_ui.key("operationMenu"), 3000));
    QTRY_COMPARE_WITH_TIMEOUT(m_ui.window("mLanguage").toInt(), 1, 3000);
}

QTEST_MAIN(TestE2eDisplay)
#include "tst_e2e_display.moc"
