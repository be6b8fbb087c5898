// A settings page builds its sub-pages and quick-view tiles the first time
// it is shown, not at start-up: until then a language change must not build
// it, and the first show must build it in the language then current. Values
// the controller sent before are not lost: the controls show the latest,
// also when a language change builds them anew; but only the values the
// controller sends act beyond a control (the navigation block).

#include "displayruntime.h"
#include "servicemenupoints.h"
#include "settingspoints.h"
#include "testport.h"
#include "uiharness.h"
#include "valuedispatch.h"

#include <QPointer>
#include <QQuickItem>
#include <QtTest>

#include <memory>

class tst_SettingsDeferred : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsPageRightAfterConnect();
    void builtOnFirstShowOnly();
    void valuesSentBeforeFirstShowAppear();
    void rebuiltControlsShowKeptValues();
    void keptRunningValueDoesNotBlockNavigation();

private:
    QQuickItem *aroma() const
    {
        return qobject_cast<QQuickItem *>(ui->item(QStringLiteral("aromaSettings")));
    }

    std::unique_ptr<UiHarness> ui;
};

void tst_SettingsDeferred::initTestCase()
{
    ui = std::make_unique<UiHarness>(testCanPort());
    QVERIFY(ui->start(QString(), UiHarness::Pages::OnDemand));
}

// The controller's first message, as soon as the link is up, names a
// settings page the display has not made yet: it is made at once, shown,
// reported back and operable.
void tst_SettingsDeferred::settingsPageRightAfterConnect()
{
    const int audio = ui->key("audioMenu");
    QVERIFY(!ui->item(QStringLiteral("audioMenu")));
    QVERIFY(ui->sendMenu(audio, 0, 1));
    QVERIFY(ui->waitForPage(audio));
    QVERIFY(ui->isShown(QStringLiteral("audioMenu")));
    // The keep-alive reports the page the controller commanded.
    QVERIFY(ui->expectFrame(ui->menuFrame(audio, 0)));
    QTRY_VERIFY(ui->item(QStringLiteral("audio1_1")));
    ui->tap(SettingsPoints::item3_1.x(), SettingsPoints::item3_1.y());
    QVERIFY(ui->expectInteraction("audio_mp3internal_switch"));
    QVERIFY(!ui->window("pagesMade").toBool());

    // The rest follow in the background; the next stories read them before
    // their first showing.
    QVERIFY(ui->setWindow("makePagesInBackground", true));
    QTRY_VERIFY_WITH_TIMEOUT(ui->window("pagesMade").toBool(), 10000);
}

void tst_SettingsDeferred::builtOnFirstShowOnly()
{
    QVERIFY(aroma());
    QVERIFY(!aroma()->property("built").toBool());
    QVERIFY(!ui->item(QStringLiteral("subPage_aroma1")));
    // The list is there from the start: arrows and quick view depend on it.
    QCOMPARE(aroma()->property("subPageCount").toInt(), 10);

    // German arrives while another page is shown: only that page rebuilds.
    QVERIFY(ui->sendMenu(ui->key("maxTanningMenu"), 0, 3, 0));
    QVERIFY(ui->waitForPage(ui->key("maxTanningMenu")));
    QTRY_COMPARE(ui->read(QStringLiteral("subPage_maxTanning1"), "headingLabel").toString(),
                 QStringLiteral("Maximale Besonnungszeit"));
    QVERIFY(!aroma()->property("built").toBool());
    QVERIFY(!ui->item(QStringLiteral("subPage_aroma1")));

    QVERIFY(ui->sendMenu(ui->key("aromaMenu"), 0, 3, 0));
    QVERIFY(ui->waitForPage(ui->key("aromaMenu")));
    QVERIFY(aroma()->property("built").toBool());
    QTRY_VERIFY(ui->item(QStringLiteral("subPage_aroma1")));
    QCOMPARE(ui->read(QStringLiteral("subPage_aroma1"), "positionLabel").toString(),
             QStringLiteral("1/10"));
    QCOMPARE(ui->read(QStringLiteral("aroma1_2"), "titel").toString(),
             QString::fromUtf8("Aromastatus"));
    QCOMPARE(aroma()->property("currentIndex").toInt(), 0);
    // No value yet: a Reset shows the layout's placeholder, not an empty box.
    QCOMPARE(ui->read(QStringLiteral("aroma1_2"), "valueText").toString(), QStringLiteral("Text"));
    QVERIFY(ui->sendVariable("aroma_reset_value", 40));
    QCOMPARE(ui->read(QStringLiteral("aroma1_2"), "valueText").toString(), QStringLiteral("40 %"));
}

void tst_SettingsDeferred::valuesSentBeforeFirstShowAppear()
{
    QVERIFY(!ui->item(QStringLiteral("subPage_bzh1")));
    // Minutes, shown as hours; the total changes twice before anyone looks.
    QVERIFY(ui->sendVariable("stundenzaehler_total_value", 60));
    QVERIFY(ui->sendVariable("stundenzaehler_total_value", 1200));
    QVERIFY(ui->sendVariable("stundenzaehler_tubes_value", 600));

    QVERIFY(ui->sendMenu(ui->key("bzhMenu"), 0, 3));
    QVERIFY(ui->waitForPage(ui->key("bzhMenu")));
    QTRY_VERIFY(ui->item(QStringLiteral("bzh1_1")));
    QTRY_COMPARE(ui->read(QStringLiteral("bzh1_1"), "valueText").toString(), QStringLiteral("20"));
    // The neighbour sub-page, built with it, too.
    QTRY_COMPARE(ui->read(QStringLiteral("bzh2_1"), "valueText").toString(), QStringLiteral("10"));
}

// A language change creates every built page's controls anew. The new ones
// show at once what the controller sent before; the old ones are forgotten,
// so the registrations do not pile up with every change of language.
void tst_SettingsDeferred::rebuiltControlsShowKeptValues()
{
    const int aroma = ui->key("aromaMenu");
    // Shown in a language once its controls carry that language's titles.
    const auto showAroma = [&](int language, const QString &titel) {
        if (!ui->sendMenu(aroma, 0, 3, language) || !ui->waitForPage(aroma))
            return false;
        return QTest::qWaitFor(
            [&] { return ui->read(QStringLiteral("aroma1_2"), "titel").toString() == titel; });
    };
    QVERIFY(showAroma(0, QStringLiteral("Aromastatus")));
    QVERIFY(ui->sendVariable("aroma_reset_value", 55));
    QPointer<QObject> old = ui->item(QStringLiteral("aroma1_2"));
    const ValueDispatch &dispatch = ui->runtime().valueDispatch();
    const int watchers = dispatch.watcherCount();

    QVERIFY(showAroma(1, QStringLiteral("aroma status")));
    QCOMPARE(ui->read(QStringLiteral("aroma1_2"), "valueText").toString(), QStringLiteral("55 %"));
    QTRY_VERIFY(old.isNull());
    QTRY_COMPARE(dispatch.watcherCount(), watchers);

    // The new control is the one the controller's next value reaches.
    QVERIFY(ui->sendVariable("aroma_reset_value", 60));
    QCOMPARE(ui->read(QStringLiteral("aroma1_2"), "valueText").toString(), QStringLiteral("60 %"));
}

// The aqua page's initialisation blocks leaving the page while it runs; the
// controller then shows the main menu (which lifts the block) and switches
// to German, which builds the aqua page's controls anew. The new button
// shows the run, but the main menu's header must still work.
void tst_SettingsDeferred::keptRunningValueDoesNotBlockNavigation()
{
    const int aqua = ui->key("aquaMenu");
    const int mainMenu = ui->key("mainMenu");
    QVERIFY(ui->sendMenu(aqua, 0, 1, 1));
    QVERIFY(ui->waitForPage(aqua));
    QTRY_VERIFY(ui->item(QStringLiteral("aqua2_3")));
    QVERIFY(ui->sendVariable("ruriRavo_initialization_value", 1));
    QVERIFY(ui->window("blockNavigation").toBool());

    QVERIFY(ui->sendMenu(mainMenu, 0, 1, 1));
    QVERIFY(ui->waitForPage(mainMenu));
    QVERIFY(!ui->window("blockNavigation").toBool());
    QPointer<QObject> old = ui->item(QStringLiteral("aqua2_3"));
    QVERIFY(ui->sendMenu(mainMenu, 0, 1, 0));
    QTRY_VERIFY(old.isNull());
    QTRY_VERIFY(ui->item(QStringLiteral("aqua2_3")));
    QVERIFY(ui->read(QStringLiteral("aqua2_3"), "buttonOn").toBool());
    QVERIFY(!ui->window("blockNavigation").toBool());
    ui->screenshot("main-menu-german-after-aqua-run");

    (void)ui->drain();
    ui->tap(ServicemenuPoints::backButton.x(), ServicemenuPoints::backButton.y());
    QVERIFY(ui->expectPageRequest(ui->key("pinMenu"), 0));
    ui->tap(ServicemenuPoints::exitButton.x(), ServicemenuPoints::exitButton.y());
    QVERIFY(ui->expectFrame(
        UiHarness::withChecksum(QByteArray(1, char(ui->key("messageIDoperation"))))));

    // The controller's next report of the run blocks again, from any page.
    QVERIFY(ui->sendVariable("ruriRavo_initialization_value", 1));
    QVERIFY(ui->window("blockNavigation").toBool());
    QVERIFY(ui->sendVariable("ruriRavo_initialization_value", 2));
    QVERIFY(!ui->window("blockNavigation").toBool());
}

QTEST_MAIN(tst_SettingsDeferred)
#include "tst_settingsdeferred.moc"
