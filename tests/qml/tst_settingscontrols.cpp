// The setting controls on real sub-pages, driven by a technician and a
// controller: each touch sends its element identifier, values are shown as
// the controller sends them, holds need their full 2 seconds, and a locked
// control sends nothing but asks for the PIN page.

#include "displayruntime.h"
#include "settingspoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QAbstractItemModel>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using namespace SettingsPoints;

// One harness, made in initTestCase(), serves all the tests, so the shown page, the values already
// sent and the access level carry over from one test to the next. Tests that touch a page
// therefore begin with show(), which sets the page, the sub-page and the level again, and then
// compare the traffic that follows with what they expect.
class tst_SettingsControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void touchSendsElementIdentifier_data();
    void touchSendsElementIdentifier();
    void readOnlyValueSendsNothing();
    void yearDownSendsItsIdentifierThenZero();
    void valueShownAsReceived_data();
    void valueShownAsReceived();
    void switchIsOnOnlyForOne();
    void holds_data();
    void holds();
    void slidingOffAHoldSendsNothing();
    void actionButtonRunningState();
    void specialActions();
    void tables();
    void tableFirstMatchWins();
    void lockedControlsAreNotOperable();
    void screenshots_data();
    void screenshots();

private:
    // The position counts from 0, so 1 is the second sub-page, such as the one holding bzh2_1. The
    // level goes out with the menu message; the default of 3 is the highest used here. Failures
    // come back as false, so callers wrap the call in QVERIFY.
    bool show(const char *menuKey, int position, int level = 3);
    QPointF at(QPointF area, QPointF offset) const { return area + offset; }
    QVector<QByteArray> interactions() { return ui->drainInteractions(); }

    // Made in initTestCase() rather than in a constructor, so a start that fails is reported as a
    // test failure and Qt Test skips the test functions.
    std::unique_ptr<UiHarness> ui;
};

// Shows a settings page at a sub-page position, moving there with the arrows
// like a technician would.
bool tst_SettingsControls::show(const char *menuKey, int position, int level)
{
    // The arrows only make sense once this page is the one on display, so the wait comes before
    // the search for its view.
    if (!ui->sendMenu(ui->key(menuKey), 0, level) || !ui->waitForPage(ui->key(menuKey)))
        return false;
    QQuickItem *view = findItem(settingsPage(*ui, menuKey), QStringLiteral("settingsCompPathView"));
    if (!view)
        return false;
    const auto settled = [view] { return subPageSettled(view); };
    // The limit ends the loop when the taps have no effect. The index is checked before each tap,
    // so the twentieth round sees the result of the nineteenth tap: a sub-page up to 19 steps away
    // can be reached.
    for (int taps = 0; taps < 20; ++taps) {
        // The index is read, and the next tap made, only after the view has come to rest. A view
        // still moving after 3 seconds counts as a failure.
        if (!QTest::qWaitFor(settled, 3000))
            return false;
        const int current = view->property("currentIndex").toInt();
        if (current == position) {
            // Drops the frames collected while moving here, so the caller sees only what its own
            // touches cause.
            ui->drain();
            return true;
        }
        // With 3 sub-pages the last position is 2, so asking for 3 fails here instead of tapping
        // on at the end of the list.
        if (view->property("count").toInt() <= position)
            return false;
        // Chosen anew in each round, because the page may open on a later sub-page than the one
        // wanted: from 2 to 0 takes two taps on the left arrow.
        const QPointF arrow = position > current ? rightArrow : leftArrow;
        ui->tap(arrow.x(), arrow.y());
    }
    return false;
}

void tst_SettingsControls::initTestCase()
{
    ui = std::make_unique<UiHarness>(testCanPort());
    QVERIFY(ui->start());
}

void tst_SettingsControls::init()
{
    // Runs before each test function and each data row, so frames left by a test that stopped
    // early are not counted against the next one.
    ui->drain();
}

void tst_SettingsControls::touchSendsElementIdentifier_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("key");

    // A touch point is the position of a placement area plus the offset of the arrow inside its
    // control. The same offset therefore serves an Updown in item3_2 here and one in item3_3
    // below.
    QTest::newRow("Updown up") << "maxTanningMenu" << 0 << item3_2 + updownUp << "maxSuntime_up";
    QTest::newRow("Updown down") << "maxTanningMenu" << 0 << item3_2 + updownDown
                                 << "maxSuntime_down";
    QTest::newRow("Switch") << "aromaMenu" << 0 << item3_1 << "aroma_aroma_switch";
    QTest::newRow("Updown on a three-column page")
        << "aromaMenu" << 0 << item3_3 + updownUp << "aroma_cycleTime_up";
    // The first argument of dateArrow picks the day (0), month (1) or year (2), the second is true
    // for up. Year down is not among the rows because it sends two frames and has its own test.
    QTest::newRow("Datum day up") << "dateTimeMenu" << 0 << item2_1 + dateArrow(0, true)
                                  << "dateTime_date_dayUp";
    QTest::newRow("Datum month down")
        << "dateTimeMenu" << 0 << item2_1 + dateArrow(1, false) << "dateTime_date_monthDown";
    QTest::newRow("Datum year up")
        << "dateTimeMenu" << 0 << item2_1 + dateArrow(2, true) << "dateTime_date_yearUp";
    // Here the first argument is true for the hour and false for the minute; the second is again
    // true for up.
    QTest::newRow("Uhrzeit hour up")
        << "dateTimeMenu" << 0 << item2_2 + clockArrow(true, true) << "dateTime_time_hourUp";
    QTest::newRow("Uhrzeit minute down")
        << "dateTimeMenu" << 0 << item2_2 + clockArrow(false, false) << "dateTime_time_minuteDown";
    QTest::newRow("light timer B-OFF minute up")
        << "timerLightMenu" << 2 << item2_2 + clockArrow(false, true)
        << "timerDekoLight_monSun_bOff_minuteUp";
    QTest::newRow("aroma timer Monday ON hour down")
        << "aromaMenu" << 3 << item2_1 + clockArrow(true, false) << "aroma_mon_on_hourDown";
}

void tst_SettingsControls::touchSendsElementIdentifier()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QPointF, point);
    QFETCH(QString, key);

    // The temporary made by toLatin1() lives until the end of the whole expression, so the pointer
    // stays valid during the call. Kept in a variable for later use, it would dangle.
    QVERIFY(show(menu.toLatin1().constData(), position));
    ui->tap(point.x(), point.y());
    // The whole list is compared, so a second frame for one touch fails just like a missing or
    // wrong one.
    QCOMPARE(interactions(),
             QVector<QByteArray> {ui->variableFrame(ui->key(key.toLatin1().constData()))});
}

void tst_SettingsControls::readOnlyValueSendsNothing()
{
    // Shown at the default level 3, so the silence has to come from the control being read-only
    // and not from a lock.
    QVERIFY(show("bzhMenu", 0));
    ui->tap(item3_2.x(), item3_2.y() + updownUp.y());
    ui->tap(item3_2.x(), item3_2.y() + updownDown.y());
    QCOMPARE(interactions(), QVector<QByteArray> {});
}

void tst_SettingsControls::yearDownSendsItsIdentifierThenZero()
{
    QVERIFY(show("dateTimeMenu", 0));
    const QPointF p = item2_1 + dateArrow(2, false);
    ui->tap(p.x(), p.y());
    // The order counts in this comparison: the identifier of the arrow first, then a frame with
    // the value 0.
    const QVector<QByteArray> expected {ui->variableFrame(ui->key("dateTime_date_yearDown")),
                                        ui->variableFrame(0)};
    QCOMPARE(interactions(), expected);
}

void tst_SettingsControls::valueShownAsReceived_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("key");
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Updown") << "maxTanningMenu" << 0 << "maxTanning1_1"
                            << "valueText"
                            << "maxSuntime_value" << 12u << "12";
    // The controller sends minutes and the control shows hours: 600 / 60 = 10.
    QTest::newRow("Updown, hours from minutes") << "bzhMenu" << 1 << "bzh2_1"
                                                << "valueText"
                                                << "stundenzaehler_tubes_value" << 600u << "10";
    QTest::newRow("Reset") << "aromaMenu" << 0 << "aroma1_2"
                           << "valueText"
                           << "aroma_reset_value" << 40u << "40 %";
    // Days are filled up to two digits, so 5 appears as 05.
    QTest::newRow("Datum day") << "dateTimeMenu" << 0 << "dateTime1_1"
                               << "dayText"
                               << "dateTime_date_day" << 5u << "05";
    QTest::newRow("Datum year") << "dateTimeMenu" << 0 << "dateTime1_1"
                                << "yearText"
                                << "dateTime_date_year" << 26u << "26";
    // The hour rows sit on both sides of the limit: 23 is the last real hour, 24 the first value
    // shown as dashes, and 99 shows that larger values are treated alike. The minute rows do the
    // same with 59 and 60.
    QTest::newRow("Uhrzeit hour 23") << "dateTimeMenu" << 0 << "dateTime1_2"
                                     << "hourText"
                                     << "dateTime_time_hour" << 23u << "23";
    QTest::newRow("Uhrzeit hour 24 is unset") << "dateTimeMenu" << 0 << "dateTime1_2"
                                              << "hourText"
                                              << "dateTime_time_hour" << 24u << "--";
    QTest::newRow("Uhrzeit hour 99 is unset") << "dateTimeMenu" << 0 << "dateTime1_2"
                                              << "hourText"
                                              << "dateTime_time_hour" << 99u << "--";
    QTest::newRow("Uhrzeit minute 59") << "dateTimeMenu" << 0 << "dateTime1_2"
                                       << "minuteText"
                                       << "dateTime_time_minute" << 59u << "59";
    QTest::newRow("Uhrzeit minute 60 is unset") << "dateTimeMenu" << 0 << "dateTime1_2"
                                                << "minuteText"
                                                << "dateTime_time_minute" << 60u << "--";
    QTest::newRow("timer hour") << "timerLightMenu" << 1 << "timerLight1_1"
                                << "hourText"
                                << "timerDekoLight_monSun_aOn_hour" << 7u << "07";
}

void tst_SettingsControls::valueShownAsReceived()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, control);
    QFETCH(QString, property);
    QFETCH(QString, key);
    QFETCH(uint, value);
    QFETCH(QString, shown);

    QVERIFY(show(menu.toLatin1().constData(), position));
    QVERIFY(ui->sendVariable(key.toLatin1().constData(), value));
    // Reads the property again and again until it matches or Qt's time limit runs out, so the text
    // need not be there at once.
    QTRY_COMPARE(ui->read(control, property.toLatin1().constData()).toString(), shown);
}

void tst_SettingsControls::switchIsOnOnlyForOne()
{
    // A switch nobody has reported yet shows "On".
    QVERIFY(show("aquaMenu", 1));
    // The harness is shared, so this holds only as long as no earlier test has sent a value for
    // this switch.
    QCOMPARE(ui->read("aqua2_2", "shownOn").toBool(), true);

    QVERIFY(show("aromaMenu", 0));
    const struct
    {
        uint value;
        bool on;
    } cases[] = {{1, true}, {0, false}, {1, true}, {2, false}};
    for (const auto &c : cases) {
        QVERIFY(ui->sendVariable("aroma_aroma_value", c.value));
        QCOMPARE(ui->read("aroma1_1", "shownOn").toBool(), c.on);
    }
}

void tst_SettingsControls::holds_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("key"); // empty: released early, nothing may be sent

    const QPointF reset = item3_2 + resetButton;
    const QPointF action = item2_2 + actionButton;
    const QPointF clock = item2_1 + clockReset;
    QTest::newRow("Reset released early") << "aromaMenu" << 0 << "aroma1_2" << reset << "";
    QTest::newRow("Reset held") << "aromaMenu" << 0 << "aroma1_2" << reset << "aroma_reset_button";
    QTest::newRow("QVDButton released early") << "bzhMenu" << 1 << "bzh2_2" << action << "";
    QTest::newRow("QVDButton held")
        << "bzhMenu" << 1 << "bzh2_2" << action << "stundenzaehler_tubes_reset_button";
    QTest::newRow("clock reset released early")
        << "timerLightMenu" << 1 << "timerLight1_1" << clock << "";
    QTest::newRow("clock reset held")
        << "timerLightMenu" << 1 << "timerLight1_1" << clock << "timerDekoLight_monSun_aOn_reset";
}

// Neither case races the test's own wait against the UI's hold timer: a hold
// released early runs against a hold time made long, and a completed hold
// lasts until the UI itself says it was held.
void tst_SettingsControls::holds()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, control);
    QFETCH(QPointF, point);
    QFETCH(QString, key);

    QVERIFY(show(menu.toLatin1().constData(), position));
    const QString timer = control + QStringLiteral("/holdTimer");
    // Checks the real hold time before a case changes it, and also that the previous row has put
    // it back.
    QCOMPARE(ui->read(timer, "interval").toInt(), 2000);
    QVector<QByteArray> expected;
    if (key.isEmpty()) {
        // Ten minutes, far beyond the 1900 ms of the touch even if the release comes late.
        QVERIFY(ui->write(timer, "interval", 600000));
        ui->hold(point.x(), point.y(), 1900);
        // With so long an interval, silence alone would prove little. The stopped timer shows that
        // letting go ended the hold.
        QVERIFY(!ui->read(timer, "running").toBool());
        // The control outlives this row, and the next row on it expects the normal 2 seconds.
        QVERIFY(ui->write(timer, "interval", 2000));
    } else {
        // The spy has to exist before the finger goes down, or it could miss the signal that ends
        // the hold.
        QSignalSpy held(ui->item(timer), SIGNAL(held()));
        qint64 heldMs = 0;
        QVERIFY(ui->holdUntil(
            point, point, [&] { return !held.isEmpty(); }, &heldMs));
        // The signal alone would also come from a hold time that is too short, so the measured
        // time is checked as well.
        QVERIFY(heldMs >= 2000);
        expected.append(ui->variableFrame(ui->key(key.toLatin1().constData())));
    }
    // For an early release the expected list is still empty, so this one comparison covers both
    // cases.
    QCOMPARE(interactions(), expected);
}

void tst_SettingsControls::slidingOffAHoldSendsNothing()
{
    QVERIFY(show("aromaMenu", 0));
    const QPointF reset = item3_2 + resetButton;
    ui->press(reset.x(), reset.y());
    ui->moveTo(reset.x(), reset.y() + 90); // off the button, still inside the control
    // 200 ms more than the hold time, so a timer that went on running after the finger left the
    // button would have fired by now.
    QTest::qWait(2200);                    // the finger stays down past the 2 s
    ui->release(reset.x(), reset.y() + 90);
    QCOMPARE(interactions(), QVector<QByteArray> {});

    // The same slide on the other kind of hold button, since a Reset and an action button are
    // separate controls.
    QVERIFY(show("bzhMenu", 1));
    const QPointF action = item2_2 + actionButton;
    ui->press(action.x(), action.y());
    ui->moveTo(action.x(), action.y() + 90);
    QTest::qWait(2200);
    ui->release(action.x(), action.y() + 90);
    QCOMPARE(interactions(), QVector<QByteArray> {});
}

void tst_SettingsControls::actionButtonRunningState()
{
    // The initialisation run forbids leaving the page while it runs.
    QVERIFY(show("aquaMenu", 1));
    // The value 1 means running, which lights the button and sets the window's navigation block.
    // The 2 sent below ends both.
    QVERIFY(ui->sendVariable("ruriRavo_initialization_value", 1));
    QCOMPARE(ui->read("aqua2_3", "buttonOn").toBool(), true);
    QCOMPARE(ui->window("blockNavigation").toBool(), true);
    ui->screenshot("settings-qvdbutton-running");
    QVERIFY(ui->sendVariable("ruriRavo_initialization_value", 2));
    QCOMPARE(ui->read("aqua2_3", "buttonOn").toBool(), false);
    QCOMPARE(ui->window("blockNavigation").toBool(), false);

    // A button that does not block leaves the window's navigation alone
    // while it runs.
    QVERIFY(ui->sendVariable("ruriRavo_testCycle_value", 1));
    // The block was lifted just above, so the next check shows that this run does not raise it
    // again. Here a 0 ends the run, where the initialisation ended with a 2.
    QCOMPARE(ui->read("aqua2_1", "buttonOn").toBool(), true);
    QCOMPARE(ui->window("blockNavigation").toBool(), false);
    QVERIFY(ui->sendVariable("ruriRavo_testCycle_value", 0));
    QCOMPARE(ui->read("aqua2_1", "buttonOn").toBool(), false);
}

void tst_SettingsControls::specialActions()
{
    QVERIFY(show("serviceMenu", 8));
    // The temperature read-out follows the board every half second.
    QTRY_VERIFY(ui->read("service10_3", "valueText").toString().endsWith(QStringLiteral(" °C")));

    // Touch test: a completed hold asks for the touch-test page; a hold
    // released before the hold time does not. For the short hold the time is
    // made long, so a loaded machine that wakes the test late cannot stretch
    // the hold the UI sees past it; the completed hold lasts until the UI
    // itself says it was held.
    const QPointF touchTest = item3_1 + actionButton;
    const QString timer = QStringLiteral("service10_1/holdTimer");
    QCOMPARE(ui->read(timer, "interval").toInt(), 2000);
    QVERIFY(ui->write(timer, "interval", 600000));
    ui->hold(touchTest.x(), touchTest.y(), 1000);
    QVERIFY(!ui->read(timer, "running").toBool());
    // A page request is no element identifier, so all the traffic is searched for it. Draining
    // also makes sure that the request expected at the end comes from the completed hold.
    for (const QCanBusFrame &frame : ui->drain())
        QVERIFY(frame.payload() != ui->menuFrame(199, 0));
    QVERIFY(ui->write(timer, "interval", 2000));

    QSignalSpy held(ui->item(timer), SIGNAL(held()));
    qint64 heldMs = 0;
    QVERIFY(ui->holdUntil(
        touchTest, touchTest, [&] { return !held.isEmpty(); }, &heldMs));
    QVERIFY(heldMs >= 2000);
    QVERIFY(ui->expectPageRequest(199, 0));
}

void tst_SettingsControls::tables()
{
    QVERIFY(show("serviceMenu", 4));
    // The property hands over a plain QObject; the cast gives null if it is not an item model,
    // which the next check catches.
    auto *firmware =
        qobject_cast<QAbstractItemModel *>(ui->read("service5_1", "tableModel").value<QObject *>());
    QVERIFY(firmware);
    QCOMPARE(firmware->rowCount(), 12);
    const QHash<int, QByteArray> roles = firmware->roleNames();
    // Looks the role number up by its name, so the test depends on the names the model publishes
    // and not on their numbers.
    const auto cell = [&](int row, const char *role) {
        return firmware->data(firmware->index(row, 0), roles.key(role)).toString();
    };

    // A row stays blank until its value arrives.
    QCOMPARE(cell(1, "elementValue"), QString());
    QVERIFY(ui->sendVariable("service_firmwareVersion_basis_bl_value", 123));
    QCOMPARE(cell(1, "elementDescription"), QStringLiteral("mainboard bootloader"));
    // The version arrives as hundredths: 123 is shown as 1.23. Row 0 must stay blank, which shows
    // that the value reached its own row only.
    QCOMPARE(cell(1, "elementValue"), QStringLiteral("1.23"));
    QCOMPARE(cell(0, "elementValue"), QString());

    // Ten of these eleven identifiers have a row. With the bootloader filled above, that makes
    // eleven filled rows, 0 to 10, out of twelve.
    const char *const keys[] = {
        "service_firmwareVersion_basis_appl_value", "service_firmwareVersion_mhmi_value",
        "service_firmwareVersion_shmi_value",       "service_firmwareVersion_am_value",
        "service_firmwareVersion_rgb_value",        "service_firmwareVersion_acs_value",
        "service_firmwareVersion_aqua_aroma_value", "service_firmwareVersion_velanor_value",
        "service_firmwareVersion_bluetooth_value",  "service_firmwareVersion_dali_value",
        "service_firmwareVersion_kivaro_value"}; // the last one has no row
    for (const char *key : keys)
        QVERIFY(ui->sendVariable(key, 200));
    for (int row = 0; row < 11; ++row)
        QVERIFY2(!cell(row, "elementValue").isEmpty(), qPrintable(QString::number(row)));
    // The last row stays blank although a value without a row has arrived, so such a value does
    // not land in a spare row.
    QCOMPARE(cell(11, "elementDescription"), QString());
    QCOMPARE(cell(11, "elementValue"), QString());
    ui->screenshot("settings-tabelle");
}

void tst_SettingsControls::tableFirstMatchWins()
{
    // No catalogue table binds one identifier twice; build one in the
    // display's own engine, so it hears the real link.
    QQmlEngine &engine = ui->runtime().engine();
    QQmlComponent component(&engine);
    const int shared = ui->key("audio_volumeMax_value");
    // QString::arg replaces every occurrence of the lowest marker, so the single argument for %2
    // gives rows 2 and 3 the same identifier. The URL serves as the base address of the text and
    // as its name in error messages.
    component.setData(QStringLiteral("import QtQuick 2.15\nimport \"qrc:/custom\"\n"
                                     "Tabelle { table_length: 3\n"
                                     " row1Description: \"first\"; row1Value: %1\n"
                                     " row2Description: \"second\"; row2Value: %2\n"
                                     " row3Description: \"third\"; row3Value: %2 }")
                          .arg(ui->key("maxSuntime_value"))
                          .arg(shared)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/custom/TableCase.qml")));
    // The caller owns what create() returns, so the table is deleted when the test ends. On an
    // error in the text it is null, and the next line prints the reason.
    std::unique_ptr<QObject> table(component.create());
    QVERIFY2(table, qPrintable(component.errorString()));
    auto *model =
        qobject_cast<QAbstractItemModel *>(table->property("tableModel").value<QObject *>());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 3);
    const QHash<int, QByteArray> roles = model->roleNames();

    // Rows count from 0 in the model, so index 1 is the row "second". It takes the 5, and index 2
    // with the same identifier stays blank.
    QVERIFY(ui->sendVariable(shared, 5));
    QCOMPARE(model->data(model->index(1, 0), roles.key("elementDescription")).toString(),
             QStringLiteral("second"));
    QCOMPARE(model->data(model->index(1, 0), roles.key("elementValue")).toString(),
             QStringLiteral("5"));
    QCOMPARE(model->data(model->index(2, 0), roles.key("elementValue")).toString(), QString());
}

void tst_SettingsControls::lockedControlsAreNotOperable()
{
    // Level 1 granted, the maximum tanning time needs 2.
    QVERIFY(show("maxTanningMenu", 0, 1));
    ui->screenshot("settings-updown-locked");
    ui->tap(item3_2.x() + updownUp.x(), item3_2.y() + updownUp.y());
    // The touch has to lead to the PIN page and must not also reach the controller as an
    // operation, so both are checked.
    QVERIFY(ui->expectPageRequest(ui->key("securelevelPinMenu"), 0));
    QCOMPARE(interactions(), QVector<QByteArray> {});

    // The lock found its way back through the fixed nesting: control,
    // loader, placement area, frame, sub-page, sub-page view, settings page,
    // menu page.
    QQuickItem *control = qobject_cast<QQuickItem *>(ui->item("maxTanning1_1"));
    QQuickItem *menuPage = control;
    // Seven steps up: loader 1, placement area 2, frame 3, sub-page 4, view 5, settings page 6,
    // menu page 7. The loop stops early if a parent is missing. Another item put between them
    // would make the name check below fail.
    for (int level = 0; level < 7 && menuPage; ++level)
        menuPage = menuPage->parentItem();
    QVERIFY(menuPage);
    QCOMPARE(menuPage->objectName(), QStringLiteral("maxTanningMenu"));
    // The PIN page holds the very objects, not just their names, so the comparison is by pointer.
    QCOMPARE(ui->read("securelevelPinMenu", "targetPage").value<QObject *>(), menuPage);
    QCOMPARE(ui->read("securelevelPinMenu", "targetItem").value<QObject *>(), control);

    // The factory reset (level 2) beside the reboot (level 1).
    QVERIFY(show("serviceMenu", 0, 1));
    ui->screenshot("settings-qvdbutton-locked");
    const QPointF factoryReset = item2_1 + actionButton;
    // Longer than the full hold time, so the missing operation is due to the lock and not to a
    // hold that was too short.
    ui->hold(factoryReset.x(), factoryReset.y(), 2150);
    QVERIFY(ui->expectPageRequest(ui->key("securelevelPinMenu"), 0));
    QCOMPARE(interactions(), QVector<QByteArray> {});

    // Granted level 2: the same touch now reaches the controller.
    QVERIFY(show("maxTanningMenu", 0, 2));
    ui->screenshot("settings-updown");
    ui->tap(item3_2.x() + updownUp.x(), item3_2.y() + updownUp.y());
    QCOMPARE(interactions(), QVector<QByteArray> {ui->variableFrame(ui->key("maxSuntime_up"))});
}

void tst_SettingsControls::screenshots_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");

    QTest::newRow("Updown") << "maxTanningMenu" << 0 << "updown";
    QTest::newRow("Switch, Reset, Updown") << "aromaMenu" << 0 << "switch-reset-updown";
    QTest::newRow("Datum, Uhrzeit") << "dateTimeMenu" << 0 << "datum-uhrzeit";
    QTest::newRow("light timer") << "timerLightMenu" << 1 << "timer";
    QTest::newRow("QVDButton, SpezialItem") << "serviceMenu" << 0 << "qvdbutton-spezialitem";
    QTest::newRow("PinKeypad") << "serviceMenu" << 1 << "pinkeypad";
    QTest::newRow("Tabelle") << "serviceMenu" << 3 << "tabelle-software";
    QTest::newRow("SpezialItem tests") << "serviceMenu" << 8 << "spezialitem-tests";
    QTest::newRow("QVDButton, Switch") << "aquaMenu" << 1 << "qvdbutton-switch";
    QTest::newRow("Eventlog") << "eventLogMenu" << 0 << "eventlog";
}

// Every kind of control on its sub-page, at level 0 (locked) and level 3.
void tst_SettingsControls::screenshots()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, name);

    QVERIFY(show(menu.toLatin1().constData(), position, 3));
    QTest::qWait(300); // let the value drums finish their roll
    ui->screenshot(QStringLiteral("settings-") + name);
    // Sends the same page again with level 0 and without show(), so no arrows are tapped and the
    // second picture relies on the sub-page still being in view.
    QVERIFY(ui->sendMenu(ui->key(menu.toLatin1().constData()), 0, 0));
    QTest::qWait(100);
    ui->screenshot(QStringLiteral("settings-") + name + QStringLiteral("-locked"));
}

// The test class is declared in this source file, so the moc output has to be included here for
// its slots to be found and linked.
QTEST_MAIN(tst_SettingsControls)
#include "tst_settingscontrols.moc"
