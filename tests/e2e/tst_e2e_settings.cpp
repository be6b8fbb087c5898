// A technician's round trip through the service menu against the simulated
// bed in its own process: from the operation screen into the service menu
// with the level-1 code, to the audio page, one volume step up, and out
// through the save page back to the operation screen. The frames the display
// puts on the bus are checked at every step, and the bed's own value is read
// back from its console.

#include "servicemenupoints.h"
#include "settingspoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace ServicemenuPoints;
using namespace SettingsPoints;

namespace {

const quint16 port = testCanPort();

} // namespace

class TestE2eSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void volumeStepFromOperationScreenAndBack();

private:
    // A console command of the simulator and its one-line answer.
    QString ask(const QByteArray &line);
    int simulatorValue(const char *key);

    UiHarness m_ui {port};
    QProcess m_sim;
};

void TestE2eSettings::initTestCase()
{
    QVERIFY(m_ui.start());
    m_sim.setProcessChannelMode(QProcess::SeparateChannels);
    m_sim.setReadChannel(QProcess::StandardOutput);
    m_sim.start(QStringLiteral(BED_SIMULATOR),
                {QStringLiteral("--interface"), QStringLiteral("tcp://127.0.0.1:%1/can0").arg(port),
                 QStringLiteral("--no-log"), QStringLiteral("--quiet")});
    QVERIFY(m_sim.waitForStarted());
    QVERIFY(m_ui.waitForPage(m_ui.key("operationMenu"), 5000));
}

void TestE2eSettings::cleanupTestCase()
{
    m_sim.write("quit\n");
    if (!m_sim.waitForFinished(3000))
        m_sim.kill();
}

QString TestE2eSettings::ask(const QByteArray &line)
{
    m_sim.readAllStandardOutput();
    m_sim.write(line + '\n');
    QByteArray answer;
    const bool answered = QTest::qWaitFor(
        [&] {
            answer += m_sim.readAllStandardOutput();
            return answer.contains('\n');
        },
        3000);
    if (!answered)
        return {};
    return QString::fromUtf8(answer).trimmed();
}

// "audio_volumeTanning_value (1234) = 7" -> 7
int TestE2eSettings::simulatorValue(const char *key)
{
    const QString answer = ask(QByteArray("get ") + key);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= (\\d+)")).match(answer);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void TestE2eSettings::volumeStepFromOperationScreenAndBack()
{
    m_ui.drain();

    // Holding the logo asks the bed for the service-code page (held until
    // the display's own timer fires, however loaded the machine).
    QSignalSpy held(m_ui.item("logoHold"), SIGNAL(held()));
    QVERIFY(m_ui.holdUntil(QPointF(120, 30), QPointF(120, 30), [&] { return !held.isEmpty(); }));
    QVERIFY(m_ui.expectPageRequest(m_ui.key("pinMenu"), 0));
    QVERIFY(m_ui.waitForPage(m_ui.key("pinMenu"), 5000));
    QTRY_COMPARE_WITH_TIMEOUT(m_ui.read("pinContent", "controlPinL1").toString(),
                              QStringLiteral("12345"), 3000);

    // The level-1 code: the display asks for level 1, the bed grants it and
    // the display moves on to the main menu.
    enterCode(m_ui, QStringLiteral("12345"));
    QVERIFY(m_ui.expectInteraction("securelevel_set_level1"));
    QVERIFY(m_ui.expectPageRequest(m_ui.key("mainMenu"), 0, 5000));
    QVERIFY(m_ui.waitForPage(m_ui.key("mainMenu"), 5000));
    QCOMPARE(m_ui.window("menuSecurelevel").toInt(), 1);

    // Down the tiles to "Audio" and open it on its first sub-page.
    for (int i = 0; i < 7; ++i)
        m_ui.tap(mainMenuDown.x(), mainMenuDown.y());
    QTRY_COMPARE(m_ui.read(QStringLiteral("mainMenuList"), "currentIndex").toInt(), 7);
    QTRY_COMPARE(m_ui.read(QStringLiteral("mainMenuTile7"), "y").toReal() -
                     m_ui.read(QStringLiteral("mainMenuList"), "contentY").toReal(),
                 225.0);
    m_ui.tap(mainMenuCurrentTile.x(), mainMenuCurrentTile.y());
    QVERIFY(m_ui.expectPageRequest(m_ui.key("audioMenu"), 0));
    QVERIFY(m_ui.waitForPage(m_ui.key("audioMenu"), 5000));

    // Four sub-pages on to "Volume"; each step is announced.
    auto *settings = qobject_cast<QQuickItem *>(m_ui.item(QStringLiteral("audioSettings")));
    QVERIFY(settings);
    QQuickItem *view = findItem(settings, QStringLiteral("settingsCompPathView"));
    QQuickItem *right = findItem(settings, QStringLiteral("settingsRightArrow"));
    QVERIFY(view && right);
    // A sub-page has arrived when it sits where the view shows it.
    const auto arrived = [&](int position) {
        QQuickItem *subPage = findItem(view, QStringLiteral("subPage_audio%1").arg(position + 1));
        return subPage &&
               qFuzzyCompare(subPage->mapToScene({0, 0}).x(), view->mapToScene({0, 0}).x());
    };
    QTRY_VERIFY(arrived(0));
    for (int index = 1; index <= 4; ++index) {
        QVERIFY(tapItem(m_ui, right));
        QVERIFY(m_ui.expectPageRequest(m_ui.key("audioMenu"), index));
        QTRY_VERIFY(arrived(index));
    }
    QQuickItem *volume = findItem(settings, QStringLiteral("audio5_1"));
    QVERIFY(volume);
    QCOMPARE(volume->property("titel").toString(), QStringLiteral("Volume tanning"));

    // The bed sent the page's values when it showed it.
    const int before = simulatorValue("audio_volumeTanning_value");
    QVERIFY(before >= 0 && before < 9);
    QTRY_COMPARE(volume->property("valueText").toString().toInt(), before);

    // Up: the element identifier goes out, the bed counts and answers, and
    // the display shows the bed's new value; the header now offers "store".
    QVERIFY(tapItem(m_ui, volume->property("upArea").value<QQuickItem *>()));
    QVERIFY(m_ui.expectInteraction("audio_volumeTanning_up"));
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue("audio_volumeTanning_value"), before + 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(volume->property("valueText").toString().toInt(), before + 1, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(m_ui.window("settingsValueChanged").toBool(), 3000);
    m_ui.screenshot(QStringLiteral("e2e-audio-volume"));

    // Exit with a change pending leads to the save page ...
    m_ui.tap(exitButton.x(), exitButton.y());
    QVERIFY(m_ui.expectPageRequest(m_ui.key("saveChangesMenu"), 0));
    QVERIFY(m_ui.waitForPage(m_ui.key("saveChangesMenu"), 5000));

    // ... where "save" makes the bed store and show the operation screen.
    m_ui.tap(saveButton.x(), saveButton.y());
    QVERIFY(m_ui.expectInteraction("saveChangesPage_save"));
    QVERIFY(m_ui.waitForPage(m_ui.key("operationMenu"), 5000));
    QTRY_VERIFY_WITH_TIMEOUT(!m_ui.window("settingsValueChanged").toBool(), 3000);
    QCOMPARE(m_ui.window("menuSecurelevel").toInt(), 0);
    QCOMPARE(simulatorValue("audio_volumeTanning_value"), before + 1);
}

QTEST_MAIN(TestE2eSettings)
#include "tst_e2e_settings.moc"
