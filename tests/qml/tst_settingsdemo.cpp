// The setting controls in demonstration mode, where no controller answers:
// they count locally, mark the settings as changed, and keep their sample
// event-log line.

#include "settingspoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using namespace SettingsPoints;

// One harness, started in initTestCase(), serves all the test functions, so they run in order
// against the same window and each must leave it usable for the next. show() brings up a sub-page,
// taps go to window coordinates made of an item's place plus an offset inside it, and the results
// are read back from the controls by name.
class tst_SettingsDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void updownWrapsAround();
    void clockWrapsAround();
    void clockResetUnsetsTheTime();
    void dateCountsDownToOne();
    void switchAndResetAreLocal();
    void actionButtonBlocksNavigationWhileOn();
    void eventlogKeepsItsSample();

private:
    bool show(const char *menuKey, int position);
    void tapAt(QPointF p) { ui->tap(p.x(), p.y()); }
    // Holds the control's button until its own hold timer fires, however
    // late a loaded machine wakes the test.
    bool holdUntilHeld(const QString &control, QPointF p)
    {
        // The spy has to exist before the press, or a signal sent during the hold would be missed.
        // SIGNAL() is looked up at run time, so isValid() turns a missing timer or signal into a
        // failure before anything is touched.
        QSignalSpy held(ui->item(control + QStringLiteral("/holdTimer")), SIGNAL(held()));
        return held.isValid() && ui->holdUntil(p, p, [&] { return !held.isEmpty(); });
    }
    // Values are compared as text, so leading zeros count: "01" and "1" differ.
    QString text(const char *control, const char *property) const
    {
        return ui->read(QLatin1String(control), property).toString();
    }

    std::unique_ptr<UiHarness> ui;
};

// Moves with the right arrow alone and relies on the wrap-around to reach lower positions: from 2
// to 1 on a page of 17 sub-pages takes 16 taps, within the limit of 20. If the view does not move,
// the loop runs out and the last comparison returns false.
bool tst_SettingsDemo::show(const char *menuKey, int position)
{
    ui->call("switchView", {ui->key(menuKey)});
    if (!ui->waitForPage(ui->key(menuKey)))
        return false;
    QQuickItem *view = findItem(settingsPage(*ui, menuKey), QStringLiteral("settingsCompPathView"));
    if (!view)
        return false;
    const auto settled = [view] { return subPageSettled(view); };
    for (int taps = 0; taps < 20 && view->property("currentIndex").toInt() != position; ++taps) {
        tapAt(rightArrow);
        // The view must come to rest before its index is read again, or the next tap could fall
        // into the running movement.
        if (!QTest::qWaitFor(settled, 3000))
            return false;
    }
    // Let the value drums finish the roll of their first text.
    QTest::qWait(250);
    return view->property("currentIndex").toInt() == position;
}

void tst_SettingsDemo::initTestCase()
{
    ui = std::make_unique<UiHarness>(testCanPort());
    // If this fails, Qt Test skips the test functions, so they can use ui without checking it.
    QVERIFY(ui->start(QStringLiteral("demoMode=1")));
}

void tst_SettingsDemo::init()
{
    // Runs before each test function. With the changed flag cleared here, a true value later comes
    // from what that test did itself.
    QVERIFY(ui->setSession("menuSecurelevel", 3));
    QVERIFY(ui->setSession("settingsValueChanged", false));
}

void tst_SettingsDemo::updownWrapsAround()
{
    QVERIFY(show("maxTanningMenu", 0));
    // Set again after the page change, so that the taps run at level 3 whatever the change did to
    // it.
    QVERIFY(ui->setSession("menuSecurelevel", 3));
    QCOMPARE(text("maxTanning1_1", "valueText"), QStringLiteral("01"));
    // The range is 00 to 99 and closes at both ends: 01, 00, 99, then back up to 00 and 01. Each
    // step waits for its text before the next tap.
    tapAt(item3_2 + updownDown);
    QTRY_COMPARE(text("maxTanning1_1", "valueText"), QStringLiteral("00"));
    QCOMPARE(ui->window("settingsValueChanged").toBool(), true);
    tapAt(item3_2 + updownDown);
    QTRY_COMPARE(text("maxTanning1_1", "valueText"), QStringLiteral("99"));
    tapAt(item3_2 + updownUp);
    QTRY_COMPARE(text("maxTanning1_1", "valueText"), QStringLiteral("00"));
    tapAt(item3_2 + updownUp);
    QTRY_COMPARE(text("maxTanning1_1", "valueText"), QStringLiteral("01"));
}

void tst_SettingsDemo::clockWrapsAround()
{
    QVERIFY(show("dateTimeMenu", 0));
    QVERIFY(ui->setSession("menuSecurelevel", 3));
    QCOMPARE(text("dateTime1_2", "hourText"), QStringLiteral("12"));
    QCOMPARE(text("dateTime1_2", "minuteText"), QStringLiteral("00"));
    // Eleven steps up from 12 give 23, the last hour before the wrap.
    for (int i = 0; i < 11; ++i)
        tapAt(item2_2 + clockArrow(true, true));
    QTRY_COMPARE(text("dateTime1_2", "hourText"), QStringLiteral("23"));
    tapAt(item2_2 + clockArrow(true, true));
    QTRY_COMPARE(text("dateTime1_2", "hourText"), QStringLiteral("00"));
    tapAt(item2_2 + clockArrow(true, false));
    QTRY_COMPARE(text("dateTime1_2", "hourText"), QStringLiteral("23"));
    // The first argument picks hours or minutes, the second up or down. Minutes wrap from 00 to 59
    // and back.
    tapAt(item2_2 + clockArrow(false, false));
    QTRY_COMPARE(text("dateTime1_2", "minuteText"), QStringLiteral("59"));
    tapAt(item2_2 + clockArrow(false, true));
    QTRY_COMPARE(text("dateTime1_2", "minuteText"), QStringLiteral("00"));
    QCOMPARE(ui->window("settingsValueChanged").toBool(), true);
}

void tst_SettingsDemo::clockResetUnsetsTheTime()
{
    QVERIFY(show("timerLightMenu", 1));
    QVERIFY(ui->setSession("menuSecurelevel", 3));
    const QPointF reset = item2_1 + clockReset;
    // Released before the hold time (made long, so the machine's load cannot
    // stretch the hold past it): nothing changes.
    const QString timer = QStringLiteral("timerLight1_1/holdTimer");
    QVERIFY(ui->write(timer, "interval", 600000));
    ui->hold(reset.x(), reset.y(), 1900);
    // The release must have stopped the timer, as a running one could still fire after the press
    // has ended.
    QVERIFY(!ui->read(timer, "running").toBool());
    QVERIFY(ui->write(timer, "interval", 2000));
    // A check that nothing changed needs a fixed wait: QTRY_COMPARE would pass at once, before a
    // late change could show.
    QTest::qWait(250);
    QCOMPARE(text("timerLight1_1", "hourText"), QStringLiteral("12"));
    QCOMPARE(ui->window("settingsValueChanged").toBool(), false);
    QVERIFY(holdUntilHeld(QStringLiteral("timerLight1_1"), reset));
    QTRY_COMPARE(text("timerLight1_1", "hourText"), QStringLiteral("--"));
    QTRY_COMPARE(text("timerLight1_1", "minuteText"), QStringLiteral("--"));
    QCOMPARE(ui->window("settingsValueChanged").toBool(), true);
    // Counting starts again from zero.
    tapAt(item2_1 + clockArrow(true, true));
    QTRY_COMPARE(text("timerLight1_1", "hourText"), QStringLiteral("01"));
}

void tst_SettingsDemo::dateCountsDownToOne()
{
    QVERIFY(show("dateTimeMenu", 0));
    QVERIFY(ui->setSession("menuSecurelevel", 3));
    // Field 0 is the day and field 2 the year. Unlike the clock, the day stops at its lower end:
    // one step down from 01 stays 01.
    tapAt(item2_1 + dateArrow(0, false));
    QTest::qWait(250);
    QCOMPARE(text("dateTime1_1", "dayText"), QStringLiteral("01"));
    tapAt(item2_1 + dateArrow(0, true));
    QTRY_COMPARE(text("dateTime1_1", "dayText"), QStringLiteral("02"));
    tapAt(item2_1 + dateArrow(2, true));
    QTRY_COMPARE(text("dateTime1_1", "yearText"), QStringLiteral("18"));
    tapAt(item2_1 + dateArrow(2, false));
    QTRY_COMPARE(text("dateTime1_1", "yearText"), QStringLiteral("17"));
}

void tst_SettingsDemo::switchAndResetAreLocal()
{
    QVERIFY(show("aromaMenu", 0));
    QVERIFY(ui->setSession("menuSecurelevel", 3));
    QCOMPARE(ui->read("aroma1_1", "shownOn").toBool(), true);
    tapAt(item3_1);
    QCOMPARE(ui->read("aroma1_1", "shownOn").toBool(), false);
    QCOMPARE(ui->window("settingsValueChanged").toBool(), true);

    const QPointF reset = item3_2 + resetButton;
    QVERIFY(holdUntilHeld(QStringLiteral("aroma1_2"), reset));
    QCOMPARE(text("aroma1_2", "valueText"), QStringLiteral("0"));
}

void tst_SettingsDemo::actionButtonBlocksNavigationWhileOn()
{
    QVERIFY(show("aquaMenu", 1));
    QVERIFY(ui->setSession("menuSecurelevel", 3));
    const QPointF init = item3_3 + actionButton;
    // The button toggles on a completed hold: the first switches it on and blocks navigation, the
    // second switches it off and frees it. The second is needed for the tests that follow, which
    // share this window.
    QVERIFY(holdUntilHeld(QStringLiteral("aqua2_3"), init));
    QCOMPARE(ui->read("aqua2_3", "buttonOn").toBool(), true);
    QCOMPARE(ui->window("blockNavigation").toBool(), true);
    QCOMPARE(ui->window("settingsValueChanged").toBool(), true);
    ui->screenshot("settings-demo-initialization-running");

    tapAt(rightArrow);
    // Gives a sub-page change time to happen, so that the unchanged index means the arrow was
    // refused.
    QTest::qWait(700);
    QCOMPARE(ui->read("aquaSettings", "currentIndex").toInt(), 1);

    QVERIFY(holdUntilHeld(QStringLiteral("aqua2_3"), init));
    QCOMPARE(ui->read("aqua2_3", "buttonOn").toBool(), false);
    QCOMPARE(ui->window("blockNavigation").toBool(), false);
}

void tst_SettingsDemo::eventlogKeepsItsSample()
{
    QVERIFY(show("eventLogMenu", 0));
    // The model is read anew on each call, because leaving and reopening the page may replace it.
    // Columns are roles, found by their name.
    const auto cell = [this](int row, const char *column) {
        auto *model =
            qobject_cast<QAbstractItemModel *>(ui->read("eventlog1_1", "rows").value<QObject *>());
        return model ? model->data(model->index(row, 0), model->roleNames().key(column)).toString()
                     : QString();
    };
    const QStringList sample {cell(0, "col1"), cell(0, "col2"), cell(0, "col3"), cell(0, "col4"),
                              cell(0, "col5")};
    QCOMPARE(sample, (QStringList {"01", "00:00", "01.01.1970", "019", "00:00"}));
    // Leaves the page and returns, since the sample line has to survive the log being hidden.
    QVERIFY(show("dateTimeMenu", 0));
    QVERIFY(show("eventLogMenu", 0));
    QCOMPARE(cell(0, "col4"), QStringLiteral("019"));
}

QTEST_MAIN(tst_SettingsDemo)
#include "tst_settingsdemo.moc"
