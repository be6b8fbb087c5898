/*
 * Runs the service tools in a live display and checks them from outside, through touches, menu
 * messages, pixels and CAN frames. The test plays both the person at the screen and the
 * controller: a touch can make the display request a page, and the test then sends the menu
 * message that shows it. Each test builds its own UiHarness on the shared port, with its settings
 * passed to start(), so nothing carries over from one test to the next. State is read straight
 * after sendMenu() and taps, while painting, frame counting and language changes are polled
 * because they finish later.
 */
#include "displayruntime.h"
#include "servicereport.h"
#include "testport.h"
#include "uiharness.h"

#include <QColor>
#include <QtTest>

// Service tools: the debug panel, the frame counter, the screen test and the
// touch test.
class tst_Diagnostics : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these slots in the order declared.
    void screenTestCyclesColours();
    void touchTestDrawsTheFingersPath();
    void frameCounterStaysOverEveryPage();
    void debugPanelOpensFromItsStrip();
    void debugPanelCutsReception();
    void debugPanelCutsSending();
    void serviceReportOverlay();
};

// Set during static initialisation, before main() runs, and then reused by the harness of each
// test.
static const quint16 port = testCanPort();

void tst_Diagnostics::screenTestCyclesColours()
{
    // The harness lives on the stack, so the display is torn down at the end of the test even when
    // a QVERIFY returns early.
    UiHarness ui(port);
    QVERIFY(ui.start());
    // The arguments after the page number are the pending flag and the security level. The page is
    // addressed by its bare number, 198.
    QVERIFY(ui.sendMenu(198, 0, 1));
    QVERIFY(ui.isShown("screenTest"));

    // The first entry is checked before any tap and the last after the fifth, so the list also
    // proves that the cycle wraps from blue back to white.
    const QStringList colours = {"#ffffff", "#000000", "#ff0000", "#00ff00", "#0000ff", "#ffffff"};
    for (int i = 0; i < colours.size(); ++i) {
        // The taps land at x = 340, 380 and so on up to 500. Moving the point keeps two quick taps
        // from falling on the same spot, where they could pass for a double tap.
        if (i > 0)
            ui.tap(300 + 40 * i, 300);
        QCOMPARE(ui.read("screenTest", "color").value<QColor>(), QColor(colours.at(i)));
        // The property can be right while the screen is not, so a pixel far from the taps is
        // compared too.
        QCOMPARE(ui.pixel(20, 700), QColor(colours.at(i)));
    }

    ui.doubleTap(640, 600);
    // The double tap merely asks for the service menu. The page changes when the test, as the
    // controller, sends the menu message further down.
    QVERIFY(ui.expectPageRequest(ui.key("serviceMenu"), 0));
    // The double tap has also moved the colour on, so the page is left in state 1. Without that,
    // the check for state 0 after showing it again would prove nothing.
    QCOMPARE(ui.read("screenTest", "state").toInt(), 1);

    // Showing the page again starts on white.
    QVERIFY(ui.sendMenu(ui.key("serviceMenu"), 0, 1));
    QVERIFY(ui.sendMenu(198, 0, 1));
    QCOMPARE(ui.read("screenTest", "state").toInt(), 0);
}

void tst_Diagnostics::touchTestDrawsTheFingersPath()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(199, 0, 1));
    QVERIFY(ui.isShown("touchTest"));

    // Two separate strokes; the pixel checks below use points of the first one.
    ui.drag(QPointF(100, 100), QPointF(600, 500), 20);
    ui.drag(QPointF(1100, 150), QPointF(800, 650), 20);
    QTRY_VERIFY(ui.read("touchTest", "segments").toInt() > 0);
    // Drawn along the whole path, up to the point where the finger left.
    QTRY_COMPARE(ui.pixel(350, 300).lightness() < 200, true);
    // The stroke runs from (100, 100) to (600, 500). (350, 300) is its midpoint, and (590, 492)
    // lies 98 % along it: 100 + 0.98 * 500 = 590 and 100 + 0.98 * 400 = 492. A line that stopped a
    // step short of the release would miss this point. Untouched background is white, lightness
    // 255.
    QTRY_COMPARE(ui.pixel(590, 492).lightness() < 200, true);
    ui.screenshot("touch-test");

    ui.doubleTap(640, 750);
    QVERIFY(ui.expectPageRequest(ui.key("serviceMenu"), 0));

    QVERIFY(ui.sendMenu(ui.key("serviceMenu"), 0, 1));
    QVERIFY(ui.sendMenu(199, 0, 1));
    // Going to the service menu and back must drop the strokes. The count is cleared at once,
    // while the pixel is polled until the empty page has been painted.
    QCOMPARE(ui.read("touchTest", "segments").toInt(), 0);
    QTRY_COMPARE(ui.pixel(350, 300), QColor(Qt::white));
}

void tst_Diagnostics::frameCounterStaysOverEveryPage()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("showFramesPerSecond=1")));
    QVERIFY(ui.isShown("fpsItem"));
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    QVERIFY(ui.isShown("fpsItem"));
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QVERIFY(ui.isShown("fpsItem"));
    // It counts rendered frames: after a few seconds it reports a rate.
    QTRY_VERIFY_WITH_TIMEOUT(ui.read("fpsItem", "fps").toInt() > 0, 5000);

    // Changing the setting while the display runs must hide the counter without a restart, and the
    // page change that follows must not bring it back.
    ui.setRegistry("showFramesPerSecond", 0);
    QVERIFY(!ui.isShown("fpsItem"));
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    QVERIFY(!ui.isShown("fpsItem"));
}

void tst_Diagnostics::debugPanelOpensFromItsStrip()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("debugMode=1")));
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QVERIFY(ui.isShown("debugMenu"));
    // Closed, the panel leaves a 15-pixel strip at the right edge of the 1280-pixel window (1280 -
    // 1265), so a tap at x = 1270 hits it. Open, it starts at 1080, and x = 1090 is just inside
    // its left edge.
    QCOMPARE(ui.read("debugMenu", "x").toReal(), 1265.0);

    ui.tap(1270, 400);
    QCOMPARE(ui.read("debugMenu", "debugMenuOpen").toBool(), true);
    QCOMPARE(ui.read("debugMenu", "x").toReal(), 1080.0);
    ui.screenshot("debug-panel");

    ui.tap(1090, 400);
    QCOMPARE(ui.read("debugMenu", "debugMenuOpen").toBool(), false);
    // Page changes leave it on screen.
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    QVERIFY(ui.isShown("debugMenu"));
}

void tst_Diagnostics::debugPanelCutsReception()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("debugMode=1")));
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    ui.tap(1270, 400);
    QVERIFY(ui.tapItem(QStringLiteral("debugReceiveOff")));
    // The switch works by changing the identifier the display listens on, from 65 to 98. The
    // interface itself keeps running.
    QCOMPARE(ui.key("Basis_ADisplayTFT_CAN_ID"), 98);
    QVERIFY(ui.log().contains(QStringLiteral("CAN receive disabled")));

    // A menu message from the controller is not seen any more; one on the
    // new identifier is (and, sent after it, shows it has been passed over).
    QByteArray ignored(8, 0);
    // Built by hand and sent to 65 explicitly, because sendMenu() is used here for messages the
    // display is meant to receive.
    ignored[0] = char(ui.key("messageIDmenu"));
    ignored[1] = char(ui.key("pinMenu"));
    ui.sendFrame(65, ignored);
    QVERIFY(ui.sendMenu(ui.key("languageMenu"), 0, 1));
    // lastPage holds the page shown before the current one. Had the ignored message been taken,
    // the PIN page would have come in between and be found here instead of the main menu.
    QCOMPARE(ui.window("lastPage").toInt(), ui.key("mainMenu"));

    QVERIFY(ui.tapItem(QStringLiteral("debugReceiveOn")));
    QCOMPARE(ui.key("Basis_ADisplayTFT_CAN_ID"), 65);
    QVERIFY(ui.log().contains(QStringLiteral("CAN receive enabled")));
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    // With reception back on 65 the PIN page does open, which makes the language page the previous
    // one.
    QCOMPARE(ui.window("lastPage").toInt(), ui.key("languageMenu"));
}

void tst_Diagnostics::debugPanelCutsSending()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("debugMode=1")));
    ui.tap(1270, 400);
    QVERIFY(ui.tapItem(QStringLiteral("debugSendOff")));
    // Sending is cut the same way as reception: frames go out on 99 instead of 64.
    QCOMPARE(ui.key("ADisplayTFT_Basis_CAN_ID"), 99);
    QVERIFY(ui.log().contains(QStringLiteral("CAN send disabled")));

    // The display goes on sending, to an identifier the controller ignores.
    QByteArray idle(8, 0);
    // An operation message with zeros after its message ID. The same frame is expected on 99 now
    // and on 64 once sending is enabled again, so the identifier is the sole difference.
    idle[0] = char(ui.key("messageIDoperation"));
    QVERIFY(ui.expectFrameOn(99, UiHarness::withChecksum(idle)));

    QVERIFY(ui.tapItem(QStringLiteral("debugSendOn")));
    QCOMPARE(ui.key("ADisplayTFT_Basis_CAN_ID"), 64);
    QVERIFY(ui.log().contains(QStringLiteral("CAN send enabled")));
    QVERIFY(ui.expectFrameOn(64, UiHarness::withChecksum(idle)));
}

void tst_Diagnostics::serviceReportOverlay()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("debugMode=1")));
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    ui.tap(1270, 400);
    QVERIFY(ui.tapItem(QStringLiteral("debugServiceReport")));
    QVERIFY(ui.isShown("serviceReportOverlay"));
    QCOMPARE(ui.read("serviceReportLink", "text").toString(), QStringLiteral("connected"));

    // Without a service stick the button is disabled and says why.
    QCOMPARE(ui.read("serviceReportSave", "saveEnabled").toBool(), false);
    QVERIFY(ui.read("serviceReportNote", "text").toString().contains("brevanto/service/"));
    // A tap on the disabled button must neither start a save nor change the note.
    QVERIFY(ui.tapItem(QStringLiteral("serviceReportSave")));
    QVERIFY(ui.read("serviceReportNote", "text").toString().contains("brevanto/service/"));
    QVERIFY(!ui.runtime().serviceReport().saving());
    ui.screenshot("service-report-en");

    // In German; a page change leaves the overlay open.
    QVERIFY(ui.sendMenu(ui.key("languageMenu"), 0, 1, 0));
    QTRY_COMPARE(ui.read("serviceReportTitle", "text").toString(),
                 QStringLiteral("Servicebericht"));
    // The status the report words in C++ follows the language as well.
    QTRY_COMPARE(ui.read("serviceReportLink", "text").toString(), QStringLiteral("verbunden"));
    QVERIFY(ui.isShown("serviceReportOverlay"));
    ui.screenshot("service-report-de");

    // The stick is announced to the report object directly, so no medium has to be mounted. The
    // button and its note must follow at once, both when the stick comes and when it goes.
    ui.runtime().serviceReport().setServiceStick(true, QStringLiteral("/media/stick"));
    QCOMPARE(ui.read("serviceReportSave", "saveEnabled").toBool(), true);
    QCOMPARE(ui.read("serviceReportNote", "text").toString(), QString());
    ui.screenshot("service-report-de-stick");
    ui.runtime().serviceReport().setServiceStick(false, QString());
    QCOMPARE(ui.read("serviceReportSave", "saveEnabled").toBool(), false);

    QVERIFY(ui.tapItem(QStringLiteral("serviceReportClose")));
    QVERIFY(!ui.isShown("serviceReportOverlay"));
}

// The test class is declared in this source file, so the moc output has to be included below for
// its meta-object, through which QtTest finds the slots.
QTEST_MAIN(tst_Diagnostics)
#include "tst_diagnostics.moc"
