/*
 * Drives the display's service menu as a controller would and checks what comes back. A test
 * starts its own UiHarness, sends a menu frame to bring up a page, taps fixed points on the
 * screen, then compares the frames or interactions sent and the item properties shown. Outside
 * demo mode a tap mostly just asks: the page, the language and the pending flag change when the
 * next menu frame says so. The two demo mode tests send no menu frames and expect the same taps to
 * take effect locally. Tests share nothing but the port, so each can run alone.
 */
#include "servicemenupoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QtTest>

using namespace ServicemenuPoints;

// The service-menu frame: header buttons, main menu, save page, language
// page and the notification.
class tst_Servicemenu : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is no test
    // of its own: it fills the table of rows for the test with the same name, which then runs once
    // per row.
    void headerLeavesThroughTheSavePage_data();
    void headerLeavesThroughTheSavePage();
    void headerIsInertWhileNavigationIsBlocked();
    void storeAsksTheController();
    void tileNamesFollowTheFirstLanguageChange();
    void mainMenuMadeAfterGermanIsGerman();
    void tileRequestsItsPage_data();
    void tileRequestsItsPage();
    void arrowsMoveTheCurrentTile();
    void savePageCountsDownAndDiscards();
    void savePageSaves();
    void savePageInDemoMode();
    void languagePageShowsTheControllersLanguage();
    void notificationShowsTheLastMessage();
    void demoModeActsLocally();
};

// Fetched once for the whole program. Each test's harness is a local variable, so it is destroyed,
// even after a failed QVERIFY, before the next test opens one on this port.
static const quint16 port = testCanPort();

// Makes a tile current and waits until the list has come to rest with it under the fixed point
// mainMenuCurrentTile; a tap before that could hit a neighbour. Returns false if the index cannot
// be written or the list does not settle within qWaitFor's default time.
static bool scrollToTile(UiHarness &ui, int position)
{
    if (!ui.write(QStringLiteral("mainMenuList"), "currentIndex", position))
        return false;
    const QString tile = QStringLiteral("mainMenuTile%1").arg(position);
    // The tile's y is its place in the list's content, so subtracting contentY gives its place in
    // the visible part. A tile at y 1125 passes once contentY reaches 900. The comparison is
    // exact, so positions passed while still scrolling do not count unless they hit 225 precisely.
    return QTest::qWaitFor([&] {
        return ui.read(tile, "y").toReal() -
                   ui.read(QStringLiteral("mainMenuList"), "contentY").toReal() ==
               225.0;
    });
}

// Back from a settings page leads to the main menu even with changes pending; the save page comes
// in only when the service menu itself is left, by back on the main menu or by exit. Without
// pending changes, exit goes straight to the operation page and back on the main menu to the PIN
// page.
void tst_Servicemenu::headerLeavesThroughTheSavePage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QPointF>("button");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("back on a settings page")
        << QByteArray("audioMenu") << 1 << backButton << QByteArray("mainMenu");
    QTest::newRow("back on the main menu")
        << QByteArray("mainMenu") << 0 << backButton << QByteArray("pinMenu");
    QTest::newRow("back on the main menu, changes pending")
        << QByteArray("mainMenu") << 1 << backButton << QByteArray("saveChangesMenu");
    QTest::newRow("exit") << QByteArray("audioMenu") << 0 << exitButton
                          << QByteArray("operationMenu");
    QTest::newRow("exit, changes pending")
        << QByteArray("languageMenu") << 1 << exitButton << QByteArray("saveChangesMenu");
    QTest::newRow("exit from the PIN page")
        << QByteArray("pinMenu") << 0 << exitButton << QByteArray("operationMenu");
}

void tst_Servicemenu::headerLeavesThroughTheSavePage()
{
    QFETCH(QByteArray, page);
    QFETCH(int, pending);
    QFETCH(QPointF, button);
    QFETCH(QByteArray, expected);

    UiHarness ui(port);
    QVERIFY(ui.start());
    // The arguments after the page are the pending flag and the security level; a fourth, where
    // given, is the language, 0 for German and 1 for English.
    QVERIFY(ui.sendMenu(ui.key(page.constData()), pending, 1));
    ui.tap(button.x(), button.y());
    // The operation page is requested in another form than the menu pages: a payload of one byte,
    // its message ID, plus checksum, instead of a menu frame.
    const QByteArray request =
        expected == "operationMenu"
            ? UiHarness::withChecksum(QByteArray(1, char(ui.key("messageIDoperation"))))
            : ui.menuFrame(ui.key(expected.constData()), 0);
    QVERIFY(ui.expectFrame(request));
}

void tst_Servicemenu::headerIsInertWhileNavigationIsBlocked()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    // Without a visible button the taps below would send nothing anyway, and the test would prove
    // nothing about the block.
    QVERIFY(ui.read("audioMenu/backButton", "visible").toBool());
    QVERIFY(ui.setSession("blockNavigation", true));
    ui.tap(backButton.x(), backButton.y());
    ui.tap(exitButton.x(), exitButton.y());
    // Keep-alives go on during the block, so the queue need not be empty; it just must not hold
    // any other frame. The payload is printed in hex if one turns up.
    for (const QCanBusFrame &frame : ui.drain())
        QVERIFY2(ui.isKeepAlive(frame), frame.payload().toHex(' ').constData());

    // The next page shown lifts the block.
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QCOMPARE(ui.window("blockNavigation").toBool(), false);
}

// The PIN page offers exit alone. On a settings page the store button depends on the pending flag,
// and its tap sends the same interaction as the save button on the save page.
void tst_Servicemenu::storeAsksTheController()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    QVERIFY(!ui.isShown("pinMenu/storeButton"));
    QVERIFY(!ui.isShown("pinMenu/backButton"));
    QVERIFY(ui.isShown("pinMenu/exitButton"));

    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    QVERIFY(!ui.isShown("audioMenu/storeButton"));
    // The same page again, now with the pending flag set: the button has to appear without a page
    // change.
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 1, 1));
    QVERIFY(ui.isShown("audioMenu/storeButton"));
    ui.tap(storeButton.x(), storeButton.y());
    QVERIFY(ui.expectInteraction("saveChangesPage_save"));
}

// The names before any language change are not the ones the English translation gives: tile 1
// starts as "Videos / Images" but comes back from German as "Video", and tile 12 starts as "UV "
// with a trailing space. Comparing the exact strings therefore tells whether a change has reached
// the tiles.
void tst_Servicemenu::tileNamesFollowTheFirstLanguageChange()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QCOMPARE(ui.read("mainMenuTile1", "name").toString(), QStringLiteral("Videos / Images"));
    QCOMPARE(ui.read("mainMenuTile12", "name").toString(), QStringLiteral("UV "));
    ui.screenshot("main-menu");

    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1, 0));
    QTRY_COMPARE(ui.read("mainMenuTile12", "name").toString(), QStringLiteral("UV"));
    QVERIFY(ui.read("mainMenuTile1", "name").toString() != QStringLiteral("Videos / Images"));
    ui.screenshot("main-menu-german");
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1, 1));
    QTRY_COMPARE(ui.read("mainMenuTile1", "name").toString(), QStringLiteral("Video"));
}

// The main menu is made when it is first needed; the controller may have
// switched to German long before. Its tiles are then German at once.
void tst_Servicemenu::mainMenuMadeAfterGermanIsGerman()
{
    UiHarness ui(port);
    // Pages are made on demand here, so the main menu does not exist yet when the language
    // changes.
    QVERIFY(ui.start(QString(), UiHarness::Pages::OnDemand));
    QVERIFY(ui.sendMenu(ui.key("pinMenu"), 0, 0, 0));
    QObject *trans = ui.backend("trans");
    // If the call fails, the string stays empty and the comparison with "de" fails too.
    const auto language = [trans] {
        QString current;
        QMetaObject::invokeMethod(trans, "getCurrentLanguage", Q_RETURN_ARG(QString, current));
        return current;
    };
    // German must be in force before the main menu is made. Otherwise the tiles could be made in
    // English and translated afterwards, which is the case the previous test covers.
    QTRY_COMPARE(language(), QStringLiteral("de"));
    QVERIFY(!ui.item(QStringLiteral("mainMenu")));

    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1, 0));
    QVERIFY(ui.waitForPage(ui.key("mainMenu")));
    // Tile 14 is the last one, so the names are read only once the list has got that far.
    QTRY_VERIFY(ui.item(QStringLiteral("mainMenuTile14")));
    QCOMPARE(ui.read("mainMenuTile0", "name").toString(), QStringLiteral("Sprache"));
    QCOMPARE(ui.read("mainMenuTile1", "name").toString(), QStringLiteral("Video"));
    QCOMPARE(ui.read("mainMenuTile12", "name").toString(), QStringLiteral("UV"));
    QCOMPARE(ui.read("mainMenuTile14", "name").toString(), QStringLiteral("Ereignisprotokoll"));
    ui.screenshot("main-menu-made-in-german");

    // And they follow the next change, back to English.
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1, 1));
    QTRY_COMPARE(ui.read("mainMenuTile0", "name").toString(), QStringLiteral("Language"));
    QCOMPARE(ui.read("mainMenuTile14", "name").toString(), QStringLiteral("Eventlog"));
}

// "settings" names the item whose currentIndex holds a page's sub-page and is empty where none is
// set; "index" is the sub-page the page was left on, which the request should name again. "level"
// is the security level the page needs: 2 for maximum tanning time, bluetooth and UV, 1 for the
// others.
void tst_Servicemenu::tileRequestsItsPage_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("index");

    QTest::newRow("language") << 0 << 1 << QByteArray("languageMenu") << QByteArray() << 0;
    QTest::newRow("video, on its last sub-page")
        << 1 << 1 << QByteArray("videoMenu") << QByteArray("videoSettings") << 5;
    QTest::newRow("date and time") << 2 << 1 << QByteArray("dateTimeMenu") << QByteArray() << 0;
    QTest::newRow("decorative light")
        << 3 << 1 << QByteArray("timerLightMenu") << QByteArray("timerLightSettings") << 16;
    QTest::newRow("maximum tanning time")
        << 4 << 2 << QByteArray("maxTanningMenu") << QByteArray() << 0;
    QTest::newRow("operating hours")
        << 5 << 1 << QByteArray("bzhMenu") << QByteArray("bzhSettings") << 3;
    QTest::newRow("preselection") << 6 << 1 << QByteArray("preselectionMenu")
                                  << QByteArray("preselectionSettings") << 1;
    QTest::newRow("audio, left on its fifth sub-page")
        << 7 << 1 << QByteArray("audioMenu") << QByteArray("audioSettings") << 4;
    QTest::newRow("bluetooth") << 8 << 2 << QByteArray("bluetoothMenu") << QByteArray() << 0;
    QTest::newRow("aqua") << 9 << 1 << QByteArray("aquaMenu") << QByteArray("aquaSettings") << 1;
    QTest::newRow("aroma") << 10 << 1 << QByteArray("aromaMenu") << QByteArray() << 0;
    QTest::newRow("air conditioning") << 11 << 1 << QByteArray("airConMenu") << QByteArray() << 0;
    QTest::newRow("UV always on its first sub-page")
        << 12 << 2 << QByteArray("uvMenu") << QByteArray("uvSettings") << 0;
    QTest::newRow("service") << 13 << 1 << QByteArray("serviceMenu")
                             << QByteArray("serviceSettings") << 9;
    QTest::newRow("event log") << 14 << 1 << QByteArray("eventLogMenu") << QByteArray() << 0;
}

// For the audio row, audioSettings is set to 4, tile 7 is scrolled into place and tapped, and the
// request must name audioMenu with index 4.
void tst_Servicemenu::tileRequestsItsPage()
{
    QFETCH(int, position);
    QFETCH(int, level);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, settings);
    QFETCH(int, index);

    UiHarness ui(port);
    QVERIFY(ui.start());
    if (!settings.isEmpty()) // the page was left on this sub-page
        QVERIFY(ui.write(QLatin1String(settings), "currentIndex", index));
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, level));
    QVERIFY(scrollToTile(ui, position));
    ui.tap(mainMenuCurrentTile.x(), mainMenuCurrentTile.y());
    QVERIFY(ui.expectPageRequest(ui.key(page.constData()), page == "uvMenu" ? 0 : index));

    // Below the page's level the tile leads to the security-level PIN page.
    if (level > 1) {
        // Only the level drops; the tile is still the current one, so the same point can be tapped
        // without scrolling again.
        QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
        ui.tap(mainMenuCurrentTile.x(), mainMenuCurrentTile.y());
        QVERIFY(ui.expectPageRequest(ui.key("securelevelPinMenu"), 0));
        // The PIN page must remember which page was wanted. The objects themselves are compared,
        // not their names.
        QCOMPARE(ui.read("securelevelPinMenu", "targetPage").value<QObject *>(),
                 ui.item(QLatin1String(page)));
    }
}

// The list stops at both ends. Sixteen taps down from tile 0 are more than the 14 steps to the
// last tile; a list that wrapped around its 15 tiles would end on 1 instead of 14.
void tst_Servicemenu::arrowsMoveTheCurrentTile()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QCOMPARE(ui.read("mainMenuList", "currentIndex").toInt(), 0);
    ui.tap(mainMenuUp.x(), mainMenuUp.y());
    QCOMPARE(ui.read("mainMenuList", "currentIndex").toInt(), 0);
    for (int i = 0; i < 16; ++i)
        ui.tap(mainMenuDown.x(), mainMenuDown.y());
    QCOMPARE(ui.read("mainMenuList", "currentIndex").toInt(), 14);
    ui.tap(mainMenuUp.x(), mainMenuUp.y());
    QCOMPARE(ui.read("mainMenuList", "currentIndex").toInt(), 13);
    // Index 13 is already set, so this merely waits for the scrolling to finish.
    QVERIFY(scrollToTile(ui, 13));
    QCOMPARE(ui.read("mainMenuTile13", "current").toBool(), true);
}

void tst_Servicemenu::savePageCountsDownAndDiscards()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    // At 40 ms a tick the countdown from 30 takes about 1.2 seconds.
    QVERIFY(ui.write("saveChangesMenu", "tickInterval", 40));
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 1, 1));
    QVERIFY(ui.sendMenu(ui.key("saveChangesMenu"), 1, 1));
    QCOMPARE(ui.read("saveCountdownText", "text").toString(), QStringLiteral("30"));
    QVERIFY(!ui.isShown("saveResultText"));
    ui.screenshot("save-page");

    // At 0 the discard goes out every tick until the controller answers.
    QVERIFY(ui.expectInteraction("saveChangesPage_discard"));
    QCOMPARE(ui.read("saveChangesMenu", "countdownValue").toInt(), 0);
    QVERIFY(ui.expectInteraction("saveChangesPage_discard"));
    QVERIFY(ui.expectInteraction("saveChangesPage_discard"));
    QVERIFY(!ui.isShown("saveResultText"));

    // The cleared pending flag is the controller's answer, and only now does the result appear.
    // The page then asks for the operation page by itself.
    QVERIFY(ui.sendMenu(ui.key("saveChangesMenu"), 0, 1));
    QVERIFY(ui.isShown("saveResultText"));
    QCOMPARE(ui.read("saveResultText", "text").toString(), QStringLiteral("Discarded"));
    QVERIFY(
        ui.expectFrame(UiHarness::withChecksum(QByteArray(1, char(ui.key("messageIDoperation"))))));
    QVERIFY(ui.sendMenu(ui.key("operationMenu")));
    QVERIFY(!ui.isShown("saveChangesMenu"));

    // The next visit starts afresh.
    QVERIFY(ui.write("saveChangesMenu", "tickInterval", 1000));
    QVERIFY(ui.sendMenu(ui.key("saveChangesMenu"), 1, 1));
    QCOMPARE(ui.read("saveChangesMenu", "countdownValue").toInt(), 30);
    QVERIFY(!ui.isShown("saveResultText"));
}

void tst_Servicemenu::savePageSaves()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    // The countdown lasts about 3 seconds at this rate, which leaves time to tap save before the
    // discard would go out.
    QVERIFY(ui.write("saveChangesMenu", "tickInterval", 100));
    QVERIFY(ui.sendMenu(ui.key("saveChangesMenu"), 1, 1));
    ui.tap(saveButton.x(), saveButton.y());
    QVERIFY(ui.expectInteraction("saveChangesPage_save"));
    // The countdown stops; nothing more is sent while the flag is pending.
    const int stoppedAt = ui.read("saveChangesMenu", "countdownValue").toInt();
    // A frame with the flag still set is no answer yet: no result text, no further interaction,
    // and the countdown stays where the tap stopped it.
    QVERIFY(ui.sendMenu(ui.key("saveChangesMenu"), 1, 1));
    QVERIFY(!ui.isShown("saveResultText"));
    QVERIFY(ui.drainInteractions().isEmpty());
    QCOMPARE(ui.read("saveChangesMenu", "countdownValue").toInt(), stoppedAt);

    QVERIFY(ui.sendMenu(ui.key("saveChangesMenu"), 0, 1));
    QCOMPARE(ui.read("saveResultText", "text").toString(), QStringLiteral("Saved"));
    QVERIFY(ui.isShown("saveResultText"));
    ui.screenshot("save-page-saved");
    QVERIFY(
        ui.expectFrame(UiHarness::withChecksum(QByteArray(1, char(ui.key("messageIDoperation"))))));
}

// With no controller to answer, the tap on discard must clear the flag and show the result at
// once; the page then changes to the operation page without any frame.
void tst_Servicemenu::savePageInDemoMode()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("demoMode=1")));
    QVERIFY(ui.write("saveChangesMenu", "tickInterval", 100));
    // Set by hand, as no menu frame brings the pending flag here.
    QVERIFY(ui.setSession("settingsValueChanged", true));
    ui.call("switchView", {ui.key("saveChangesMenu")});
    ui.tap(discardButton.x(), discardButton.y());
    QCOMPARE(ui.window("settingsValueChanged").toBool(), false);
    QVERIFY(ui.isShown("saveResultText"));
    QVERIFY(ui.waitForPage(ui.key("operationMenu")));
    QVERIFY(ui.isShown("operationMenu"));
}

// The flag of the language in use has scale 1.0, the other 0.7. A tap sends the wish but leaves
// the scales alone; they swap when the controller reports the new language.
void tst_Servicemenu::languagePageShowsTheControllersLanguage()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("languageMenu"), 0, 1, 1));
    QCOMPARE(ui.read("germanFlagImage", "scale").toReal(), 0.7);
    QCOMPARE(ui.read("britishFlagImage", "scale").toReal(), 1.0);

    ui.tap(germanFlag.x(), germanFlag.y());
    QVERIFY(ui.expectInteraction("languagePage_language_de"));
    // Still small: the controller has not confirmed German yet.
    QCOMPARE(ui.read("germanFlagImage", "scale").toReal(), 0.7);

    QVERIFY(ui.sendMenu(ui.key("languageMenu"), 0, 1, 0));
    QCOMPARE(ui.read("germanFlagImage", "scale").toReal(), 1.0);
    QCOMPARE(ui.read("britishFlagImage", "scale").toReal(), 0.7);
    QTest::qWait(50); // let the translated texts render before the picture
    ui.screenshot("language-page");

    ui.tap(britishFlag.x(), britishFlag.y());
    QVERIFY(ui.expectInteraction("languagePage_language_gb"));
}

void tst_Servicemenu::notificationShowsTheLastMessage()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    QObject *notification = ui.item(QStringLiteral("notificationID"));
    // Functions written in QML take their arguments as QVariant, so the texts are wrapped; with
    // plain strings the call would not find the function.
    QMetaObject::invokeMethod(notification, "showNotification", Q_ARG(QVariant, "first"),
                              Q_ARG(QVariant, "first text"));
    // Sent while the first is still open: the new message replaces it and does not queue behind
    // it.
    QMetaObject::invokeMethod(notification, "showNotification", Q_ARG(QVariant, "Error 42"),
                              Q_ARG(QVariant, "The lamp fan does not turn."));
    QVERIFY(ui.isShown("notificationID"));
    QCOMPARE(ui.read("notificationTitle", "text").toString(), QStringLiteral("Error 42"));
    QCOMPARE(ui.read("notificationText", "text").toString(),
             QStringLiteral("The lamp fan does not turn."));
    ui.screenshot("notification");

    // Touches outside the box reach nothing.
    ui.tap(exitButton.x(), exitButton.y());
    QVERIFY(ui.isShown("notificationID"));
    for (const QCanBusFrame &frame : ui.drain())
        QVERIFY2(ui.isKeepAlive(frame), frame.payload().toHex(' ').constData());

    // One touch on OK closes the box for good, which also shows that the first message was not
    // kept waiting.
    QVERIFY(ui.tapItem(QStringLiteral("notificationOk")));
    QVERIFY(!ui.isShown("notificationID"));

    // A page change hides it too.
    QMetaObject::invokeMethod(notification, "showNotification", Q_ARG(QVariant, "again"),
                              Q_ARG(QVariant, "text"));
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QVERIFY(!ui.isShown("notificationID"));
}

void tst_Servicemenu::demoModeActsLocally()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("demoMode=1")));
    // Shortens the time the notice stays up to 300 ms, so that the wait for its end below is
    // brief.
    QVERIFY(ui.setSession("settingsChangedInterval", 300));
    // Stands in for the level a menu frame would carry; the language tile needs level 1.
    QVERIFY(ui.setSession("menuSecurelevel", 1));
    ui.call("switchView", {ui.key("mainMenu")});
    QVERIFY(ui.isShown("mainMenu/demoModeText"));

    // The first tile opens the language page at once; the flags switch the UI.
    ui.tap(mainMenuCurrentTile.x(), mainMenuCurrentTile.y());
    // Compared without waiting, since in demo mode the page changes within the tap.
    QCOMPARE(ui.currentPage(), ui.key("languageMenu"));
    ui.tap(germanFlag.x(), germanFlag.y());
    QCOMPARE(ui.read("germanFlagImage", "scale").toReal(), 1.0);
    QString language;
    QMetaObject::invokeMethod(ui.backend("trans"), "getCurrentLanguage",
                              Q_RETURN_ARG(QString, language));
    QCOMPARE(language, QStringLiteral("de"));

    // Store only shows the notice.
    QVERIFY(ui.setSession("settingsValueChanged", true));
    QVERIFY(ui.isShown("languageMenu/storeButton"));
    ui.tap(storeButton.x(), storeButton.y());
    // The pending flag is cleared locally, and the notice takes the place of the controller's
    // answer.
    QCOMPARE(ui.window("settingsValueChanged").toBool(), false);
    QCOMPARE(ui.window("displaySettingsChangedText").toBool(), true);
    ui.screenshot("demo-language-page");
    QTRY_COMPARE(ui.window("displaySettingsChangedText").toBool(), false);

    // Back and exit switch directly.
    ui.tap(backButton.x(), backButton.y());
    QCOMPARE(ui.currentPage(), ui.key("mainMenu"));
    ui.tap(exitButton.x(), exitButton.y());
    QCOMPARE(ui.currentPage(), ui.key("operationMenu"));
    // Leaving for the operation page also gives up the security level.
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 0);
}

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it; without that include the program would not link.
QTEST_MAIN(tst_Servicemenu)
#include "tst_servicemenu.moc"
