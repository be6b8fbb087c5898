/*
 * Plays the controller's part against the display: the tests send menus and variables, touch keys
 * and compare the frames that come back. Each test builds its own UiHarness on the shared port.
 * The usual path is to show a page with sendMenu, send the codes as variables, type one with
 * enterCode and look for the level request. The grant then arrives as the last argument of another
 * sendMenu, and the display may ask for the next page. It only asks: page and level change when
 * the controller's menu says so. In demo mode the display changes both by itself.
 */
#include "servicemenupoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace ServicemenuPoints;

// Service codes the controller sends before the user types: registry key
// of the code's variable and its value.
using Codes = QList<QPair<QByteArray, quint32>>;

// Service codes and security levels: the service-code page asks the
// controller for levels, the security-level page unlocks pages and controls.
class tst_Pin : public QObject
{
    Q_OBJECT

private slots:
    void codeRequestsLevels_data();
    void codeRequestsLevels();
    void entryKeepsAtMostFiveDigits();
    void debugCodeTogglesThePanel();
    void grantedLevelLeadsToTheMainMenuWithTheNextValue();
    void quickSwitchesFollowTheController();
    void levelTwoPageThroughTheSecurityLevelPage();
    void lockedControlNeedsItsOwnLevel();
    void abortReturnsToThePageBeneath();
    void demoModeGrantsLevelsOneAndTwo();
};

// Fetched once for the whole program. Each harness is local to its test, so it is gone before the
// next one opens the same port.
static const quint16 port = testCanPort();

// A setting control of the given level, with the lock every control has,
// placed on a settings page as the settings sub-pages place theirs.
static QQuickItem *addLockedControl(UiHarness &ui, const QString &settingsPage, int level)
{
    QQmlEngine *engine = qmlEngine(ui.window());
    // The component is built from text in memory. The URL given with it names no existing file; it
    // serves as the base for relative paths and appears in error messages.
    QQmlComponent component(engine);
    component.setData(
        QByteArrayLiteral(
            "import QtQuick 2.15\n"
            "import \"qrc:/custom\"\n"
            "SettingControl { objectName: \"testControl\"; securelevel: 3;"
            " x: 490; y: 200; width: 300; height: 320; lock.objectName: \"testLock\" }\n"),
        QUrl(QStringLiteral("qrc:/testcontrol.qml")));
    // Creation is split in two so that level and parent are set before completeCreate runs the
    // Component.onCompleted handlers. With a plain create() these would run on a control that has
    // no page yet.
    auto *control = qobject_cast<QQuickItem *>(component.beginCreate(qmlContext(ui.window())));
    if (!control) {
        qWarning() << component.errors();
        return nullptr;
    }
    // Replaces the 3 written in the QML text, which only holds the place until here.
    control->setProperty("securelevel", level);
    auto *page = qobject_cast<QQuickItem *>(ui.item(settingsPage));
    // The parent item puts the control on the page for drawing and touch; the QObject parent makes
    // the page its owner, so it is deleted together with the page.
    control->setParentItem(page);
    control->setParent(page);
    // Has to follow beginCreate, and while the component still exists, which is only until this
    // function returns.
    component.completeCreate();
    return control;
}

void tst_Pin::codeRequestsLevels_data()
{
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("requests");

    // The four values differ, so a typed code can match one variable at most. The first has only
    // four digits: it is sent as the number 1234 but has to be typed as "01234".
    const Codes distinct = {{"pinPage_menuPinL1_value", 1234},
                            {"pinPage_menuPinL2_1_value", 22222},
                            {"pinPage_menuPinL2_2_value", 33333},
                            {"pinPage_menuPinL3_value", 44444}};
    QTest::newRow("level 1, typed with its leading zero")
        << distinct << "01234" << QStringList {"securelevel_set_level1"};
    QTest::newRow("level 2, first code")
        << distinct << "22222" << QStringList {"securelevel_set_level2"};
    QTest::newRow("level 2, second code")
        << distinct << "33333" << QStringList {"securelevel_set_level2"};
    QTest::newRow("level 3") << distinct << "44444" << QStringList {"securelevel_set_level3"};
    // Equal as a number but not as text: the code is compared in its five-digit form, so "1234"
    // does not match "01234" and nothing is requested.
    QTest::newRow("without the leading zero") << distinct << "1234" << QStringList {};
    QTest::newRow("wrong code") << distinct << "99999" << QStringList {};
    // One entry can ask for several levels, lowest first.
    QTest::newRow("one code for levels 2 and 3")
        << Codes {{"pinPage_menuPinL2_2_value", 55555}, {"pinPage_menuPinL3_value", 55555}}
        << "55555" << QStringList {"securelevel_set_level2", "securelevel_set_level3"};
    // Level 2 has two code variables, yet it is requested only once.
    QTest::newRow("before any code: the demo PIN matches every level")
        << Codes {} << "47193"
        << QStringList {"securelevel_set_level1", "securelevel_set_level2",
                        "securelevel_set_level3"};
}

void tst_Pin::codeRequestsLevels()
{
    QFETCH(Codes, codes);
    QFETCH(QString, typed);
    QFETCH(QStringList, requests);

    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    // The codes go out after the page is shown and before the first key is touched, since typing
    // is checked against the values received so far.
    for (const auto &code : codes)
        QVERIFY(ui.sendVariable(code.first.constData(), code.second));

    enterCode(ui, typed);

    // Comparing whole lists checks the order too, and that nothing else was sent. For a row
    // without requests the list stays empty, so a wrong code must send nothing.
    QVector<QByteArray> expected;
    for (const QString &request : requests)
        expected << ui.variableFrame(ui.key(qPrintable(request)));
    QCOMPARE(ui.drainInteractions(), expected);
    // The entry is emptied after a wrong code as well as after a right one.
    QCOMPARE(ui.read("pinKeypad", "code").toString(), QString());
    // What was typed must not show up in the log, whether it matched or not.
    for (const QString &line : ui.log())
        QVERIFY2(!line.contains(typed), qPrintable(line));
}

void tst_Pin::entryKeepsAtMostFiveDigits()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));

    // The sixth digit is dropped and does not push out the first: typing 123456 leaves 12345.
    for (const char *digit : {"1", "2", "3", "4", "5", "6"}) {
        const QPointF p = pinKey(QLatin1String(digit));
        ui.tap(p.x(), p.y());
    }
    QCOMPARE(ui.read("pinKeypad", "code").toString(), QStringLiteral("12345"));
    QCOMPARE(ui.read("pinEntry", "text").toString(), QStringLiteral("12345"));
    ui.screenshot("pin-page-typing");

    const QPointF back = pinKey(QStringLiteral("<"));
    ui.tap(back.x(), back.y());
    QCOMPARE(ui.read("pinKeypad", "code").toString(), QStringLiteral("1234"));
    // Five touches for the four digits left: the last one meets an empty entry and must leave it
    // empty.
    for (int i = 0; i < 5; ++i)
        ui.tap(back.x(), back.y());
    QCOMPARE(ui.read("pinKeypad", "code").toString(), QString());

    // Leaving the page forgets a half-typed code.
    ui.tap(pinKey("7").x(), pinKey("7").y());
    QVERIFY(ui.sendMenu(ui.key("operationMenu")));
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    QCOMPARE(ui.read("pinKeypad", "code").toString(), QString());
}

void tst_Pin::debugCodeTogglesThePanel()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    QVERIFY(!ui.isShown("debugMenu"));

    // The code has four digits and is accepted as typed, without a leading zero. It switches the
    // panel inside the display, so the controller hears nothing of it.
    enterCode(ui, QStringLiteral("5386"));
    QCOMPARE(ui.key("debugMode"), 1);
    QVERIFY(ui.isShown("debugMenu"));
    QVERIFY(ui.drainInteractions().isEmpty());

    // The code is a registry switch; one that is also a level-1 code does both.
    ui.setRegistry("debugToggleCode", 11111);
    QVERIFY(ui.sendVariable("pinPage_menuPinL1_value", 11111));
    // The same digits now switch debugMode from 1 back to 0 and also request level 1.
    enterCode(ui, QStringLiteral("11111"));
    QCOMPARE(ui.key("debugMode"), 0);
    QVERIFY(!ui.isShown("debugMenu"));
    QCOMPARE(ui.drainInteractions(),
             QVector<QByteArray> {ui.variableFrame(ui.key("securelevel_set_level1"))});
    // Once the registry holds another code, the old one no longer switches anything, so debugMode
    // stays 0.
    enterCode(ui, QStringLiteral("5386"));
    QCOMPARE(ui.key("debugMode"), 0);

    for (const QString &line : ui.log())
        QVERIFY2(!line.contains(QLatin1String("5386")) && !line.contains(QLatin1String("11111")),
                 qPrintable(line));
}

void tst_Pin::grantedLevelLeadsToTheMainMenuWithTheNextValue()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    QVERIFY(ui.sendVariable("pinPage_menuPinL1_value", 12345));

    // Values at level 0 lead nowhere.
    QVERIFY(ui.sendVariable("pinPage_musicNonstop_value", 1));
    enterCode(ui, QStringLiteral("12345"));
    QVERIFY(ui.expectInteraction("securelevel_set_level1"));

    // The grant alone changes nothing on the screen ...
    QVERIFY(ui.sendMenu(ui.key("pinMenu"), 0, 1));
    // The level comes from the last argument of sendMenu; the page number is the same as before,
    // so only the level changes.
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 1);
    QCOMPARE(ui.currentPage(), ui.key("pinMenu"));
    // Keep-alive frames may arrive at any time, so each frame is checked instead of expecting none
    // at all.
    for (const QCanBusFrame &frame : ui.drain())
        QVERIFY2(ui.isKeepAlive(frame), frame.payload().toHex(' ').constData());

    // ... the next value, whatever it is, asks for the main menu.
    QVERIFY(ui.sendVariable("audio_volumeTanning_value", 3));
    // The display only sends the request; the main menu appears with the controller's answer
    // below.
    QVERIFY(ui.expectPageRequest(ui.key("mainMenu"), 0));
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QVERIFY(ui.isShown("mainMenu"));
}

void tst_Pin::quickSwitchesFollowTheController()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));

    ui.tap(pinAquaSwitch.x(), pinAquaSwitch.y());
    ui.tap(pinAudioSwitch.x(), pinAudioSwitch.y());
    ui.tap(pinDecoLightSwitch.x(), pinDecoLightSwitch.y());
    // The frames have to come in the order of the touches.
    QCOMPARE(ui.drainInteractions(),
             (QVector<QByteArray> {ui.variableFrame(ui.key("pinPage_ruriRavoTestcycle_switch")),
                                   ui.variableFrame(ui.key("pinPage_musicNonstop_switch")),
                                   ui.variableFrame(ui.key("pinPage_decorativeLight_switch"))}));
    // Touches do not change the switches; the controller's values do.
    QCOMPARE(ui.read("pinContent", "aquaSwitchOn").toBool(), true);

    QVERIFY(ui.sendVariable("pinPage_ruriRavoTestcycle_value", 0));
    QVERIFY(ui.sendVariable("pinPage_musicNonstop_value", 2));
    QVERIFY(ui.sendVariable("pinPage_decorativeLight_value", 2));
    // Each switch reads its value in its own way: 2 means on for audio but off for the decorative
    // light, and 0 turns the aqua switch off.
    QCOMPARE(ui.read("pinContent", "aquaSwitchOn").toBool(), false);
    QCOMPARE(ui.read("pinContent", "audioSwitchOn").toBool(), true);
    QCOMPARE(ui.read("pinContent", "decoLightSwitchOn").toBool(), false);

    // Holding the service icon asks for the flash write cycles, also when the
    // finger slid off the icon meanwhile; they are shown unless the count is 0.
    QSignalSpy held(ui.item("serviceIconHold"), SIGNAL(held()));
    // Ends as soon as the spy has seen the signal, so the test does not depend on how long a hold
    // takes. The second point lies 200 to the right of the icon and 150 below it.
    QVERIFY(ui.holdUntil(pinServiceIcon, pinServiceIcon + QPointF(200, 150),
                         [&] { return !held.isEmpty(); }));
    // Holding only sends the request. The text stays hidden until a count arrives: 4711 shows it,
    // 0 hides it again.
    QVERIFY(ui.expectInteraction("pinPage_flashWriteCycles_button"));
    QVERIFY(!ui.isShown("flashCyclesText"));
    QVERIFY(ui.sendVariable("pinPage_flashWriteCycles_value", 4711));
    QVERIFY(ui.isShown("flashCyclesText"));
    QCOMPARE(ui.read("flashCyclesText", "text").toString(), QStringLiteral("4711"));
    ui.screenshot("pin-page-flash-cycles");
    QVERIFY(ui.sendVariable("pinPage_flashWriteCycles_value", 0));
    QVERIFY(!ui.isShown("flashCyclesText"));

    // A short touch on the icon opens the main menu only with the quick entrance.
    ui.tap(pinServiceIcon.x(), pinServiceIcon.y());
    // Without the quick entrance the short touch sends nothing. The registry value is then changed
    // while the display runs, and the next touch already follows it.
    QVERIFY(ui.drainInteractions().isEmpty());
    ui.setRegistry("quickMenuEntrance", 1);
    ui.tap(pinServiceIcon.x(), pinServiceIcon.y());
    // The main menu needs level 1, so the request goes to the security-level page.
    QVERIFY(ui.expectPageRequest(ui.key("securelevelPinMenu"), 0));
}

void tst_Pin::levelTwoPageThroughTheSecurityLevelPage()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    // The security-level page has code variables of its own, apart from the pinPage ones used in
    // the tests above.
    QVERIFY(ui.sendVariable("securelevel_pinL2_1_value", 22222));
    QVERIFY(ui.sendVariable("securelevel_pinL3_value", 33333));

    // "Maximum tanning time" needs level 2: the display asks for the PIN page.
    QVERIFY(ui.write("mainMenuList", "currentIndex", 4));
    // The list scrolls to the new index, so the test waits until tile 4 rests at 225 below the
    // list's top. A touch before that could hit another tile.
    QTRY_COMPARE(ui.read("mainMenuTile4", "y").toReal() -
                     ui.read("mainMenuList", "contentY").toReal(),
                 225.0);
    ui.tap(mainMenuCurrentTile.x(), mainMenuCurrentTile.y());
    QVERIFY(ui.expectPageRequest(ui.key("securelevelPinMenu"), 0));

    QVERIFY(ui.sendMenu(ui.key("securelevelPinMenu"), 0, 1));
    QVERIFY(ui.isShown("securelevelPinMenu"));
    // The PIN page lies over the page it was called from, which stays visible, and lastPage keeps
    // that page's number.
    QVERIFY(ui.isShown("mainMenu"));
    QCOMPARE(ui.window("lastPage").toInt(), ui.key("mainMenu"));
    ui.screenshot("securelevel-pin-page");

    // A level-1 grant leaves the PIN page where it is.
    QVERIFY(ui.sendMenu(ui.key("securelevelPinMenu"), 0, 1));
    QVERIFY(ui.drainInteractions().isEmpty());

    // The last argument finds the keys of this page's keypad. Calls without it type on the
    // service-code page.
    enterCode(ui, QStringLiteral("22222"), securelevelKey);
    QVERIFY(ui.expectInteraction("securelevel_set_level2"));
    QVERIFY(ui.sendMenu(ui.key("securelevelPinMenu"), 0, 2));
    // Level 2 is what the touched tile needs, so the display asks for the tile's page without
    // another touch.
    QVERIFY(ui.expectPageRequest(ui.key("maxTanningMenu"), 0));
    QVERIFY(ui.sendMenu(ui.key("maxTanningMenu"), 0, 2));
    QVERIFY(!ui.isShown("securelevelPinMenu"));
    QVERIFY(ui.isShown("maxTanningMenu"));
}

void tst_Pin::lockedControlNeedsItsOwnLevel()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendVariable("securelevel_pinL2_1_value", 22222));
    QVERIFY(ui.sendVariable("securelevel_pinL3_value", 33333));
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    // Sub-page 4 is chosen here because the request after the unlock has to name it again.
    QVERIFY(ui.write("audioSettings", "currentIndex", 4));
    QQuickItem *control = addLockedControl(ui, QStringLiteral("audioSettings"), 3);
    QVERIFY(control);
    QVERIFY(ui.isShown("testLock"));

    QVERIFY(ui.tapItem(QStringLiteral("testLock")));
    QVERIFY(ui.expectPageRequest(ui.key("securelevelPinMenu"), 0));
    // The PIN page remembers which control was touched, so the control's level 3 decides and not
    // the lower level of its page.
    QCOMPARE(ui.read("securelevelPinMenu", "targetItem").value<QObject *>(), control);
    QVERIFY(ui.sendMenu(ui.key("securelevelPinMenu"), 0, 1));

    // Level 2 opens the page but not this control: the PIN page stays.
    enterCode(ui, QStringLiteral("22222"), securelevelKey);
    QVERIFY(ui.expectInteraction("securelevel_set_level2"));
    QVERIFY(ui.sendMenu(ui.key("securelevelPinMenu"), 0, 2));
    QVERIFY(ui.isShown("testLock"));
    // No page request may follow, as level 2 is below the control's 3.
    for (const QCanBusFrame &frame : ui.drain())
        QVERIFY2(ui.isKeepAlive(frame), frame.payload().toHex(' ').constData());

    enterCode(ui, QStringLiteral("33333"), securelevelKey);
    QVERIFY(ui.expectInteraction("securelevel_set_level3"));
    QVERIFY(ui.sendMenu(ui.key("securelevelPinMenu"), 0, 3));
    // The request carries index 4, so the user gets back to the sub-page where the lock was
    // touched.
    QVERIFY(ui.expectPageRequest(ui.key("audioMenu"), 4));
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 3));
    QVERIFY(!ui.isShown("testLock"));

    // A later page request does not inherit the control's level.
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QVERIFY(ui.write("mainMenuList", "currentIndex", 8));
    QTRY_COMPARE(ui.read("mainMenuTile8", "y").toReal() -
                     ui.read("mainMenuList", "contentY").toReal(),
                 225.0);
    ui.tap(mainMenuCurrentTile.x(), mainMenuCurrentTile.y());
    QVERIFY(ui.expectPageRequest(ui.key("securelevelPinMenu"), 0));
    // Level 2 is enough for this tile. If the control's level 3 were still remembered, no request
    // would follow and the next line would fail.
    QVERIFY(ui.sendMenu(ui.key("securelevelPinMenu"), 0, 2));
    QVERIFY(ui.expectPageRequest(ui.key("bluetoothMenu"), 0));
}

void tst_Pin::abortReturnsToThePageBeneath()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    QVERIFY(ui.sendMenu(ui.key("securelevelPinMenu"), 0, 1));
    QVERIFY(ui.isShown("audioMenu"));

    // One digit is typed first, so that the last check shows that aborting clears the entry.
    const QPointF one = securelevelKey(QStringLiteral("1"));
    ui.tap(one.x(), one.y());
    ui.tap(securelevelAbort.x(), securelevelAbort.y());
    // Aborting only asks for the page beneath; the PIN page goes away when the controller sends
    // that page.
    QVERIFY(ui.expectPageRequest(ui.key("audioMenu"), 0));
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    QVERIFY(!ui.isShown("securelevelPinMenu"));
    QCOMPARE(ui.read("securelevelKeypad", "code").toString(), QString());
}

void tst_Pin::demoModeGrantsLevelsOneAndTwo()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("demoMode=1")));
    // The page is opened by a direct call, as no controller takes part in this test.
    ui.call("switchView", {ui.key("pinMenu")});
    QVERIFY(ui.isShown("pinMenu"));

    enterCode(ui, QStringLiteral("11111"));
    QCOMPARE(ui.currentPage(), ui.key("pinMenu"));

    // One entry sets level 1 and opens the main menu at once, without request or answer.
    enterCode(ui, QStringLiteral("47193"));
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 1);
    QCOMPARE(ui.currentPage(), ui.key("mainMenu"));

    // An operator-level touch on a level-2 tile shows the PIN page at once.
    QVERIFY(ui.write("mainMenuList", "currentIndex", 12));
    QTRY_COMPARE(ui.read("mainMenuTile12", "y").toReal() -
                     ui.read("mainMenuList", "contentY").toReal(),
                 225.0);
    ui.tap(mainMenuCurrentTile.x(), mainMenuCurrentTile.y());
    QCOMPARE(ui.currentPage(), ui.key("securelevelPinMenu"));
    QVERIFY(ui.isShown("mainMenu"));

    // The same PIN gives level 2 when typed on the security-level page, and the display goes
    // straight on to the page of tile 12.
    enterCode(ui, QStringLiteral("47193"), securelevelKey);
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 2);
    QCOMPARE(ui.currentPage(), ui.key("uvMenu"));

    // Level 3 is out of reach in demo mode: a level-3 control stays locked.
    addLockedControl(ui, QStringLiteral("uvSettings"), 3);
    QVERIFY(ui.tapItem(QStringLiteral("testLock")));
    QCOMPARE(ui.currentPage(), ui.key("securelevelPinMenu"));
    // The level stays at 2 and the display returns to the settings page with the lock still
    // closed. With a controller, as in lockedControlNeedsItsOwnLevel, the PIN page would have
    // stayed open.
    enterCode(ui, QStringLiteral("47193"), securelevelKey);
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 2);
    QCOMPARE(ui.currentPage(), ui.key("uvMenu"));
    QVERIFY(ui.isShown("testLock"));
}

QTEST_MAIN(tst_Pin)
#include "tst_pin.moc"
