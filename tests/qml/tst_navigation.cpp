/*
 * Plays the controller to a running display and checks how the main window reacts to menu
 * messages, to time-outs and to silence on the link. A menu message carries a page, a pending
 * flag, a security level and a language, and the tests compare what the window then reports with
 * the pages really visible. The display requests a page and the controller's message shows it, so
 * a request is checked as a CAN frame and a page change as window state. Each test starts its own
 * UiHarness on the shared port. Long intervals are shortened through setSession() to keep the run
 * quick.
 */
#include "caninterface.h"
#include "displayruntime.h"
#include "servicemenupoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace ServicemenuPoints;

// The main window as the controller drives it: which page is shown, level,
// pending flag and language of menu messages, the service-menu time-out and
// the page requests of the header.
class tst_Navigation : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheOperationPage();
    void messageForThePageShownSwitchesNothing();
    void unknownPageLeavesOnlyTheOverlays();
    void pendingFlagFallingShowsSavedForAWhile();
    void securityLevelPageLiesOverThePageBeneath();
    // The _data slots fill the table for the test of the same name, which QtTest then runs once
    // per row.
    void timeoutRequestsUntilThePageIsShown_data();
    void timeoutRequestsUntilThePageIsShown();
    void noTimeoutOnOperationScreensaverOrSavePage_data();
    void noTimeoutOnOperationScreensaverOrSavePage();
    void languageFollowsTheLatestMessage();
    void leavingTheVideoPageTellsTheMediaLibrary();
    void linkErrorIsShownOverThePage();
};

static const quint16 port = testCanPort();

// The names serve as object names and, apart from touchTest and screenTest, as keys for the page
// numbers. shownPages() reports in this order, so expected lists must keep to it as well.
static const char *const pages[] = {"operationMenu",
                                    "screensaverMenu",
                                    "pinMenu",
                                    "mainMenu",
                                    "languageMenu",
                                    "videoMenu",
                                    "dateTimeMenu",
                                    "timerLightMenu",
                                    "maxTanningMenu",
                                    "bzhMenu",
                                    "audioMenu",
                                    "bluetoothMenu",
                                    "aquaMenu",
                                    "aromaMenu",
                                    "kivaroMenu",
                                    "uvMenu",
                                    "serviceMenu",
                                    "eventLogMenu",
                                    "airConMenu",
                                    "preselectionMenu",
                                    "saveChangesMenu",
                                    "touchTest",
                                    "screenTest",
                                    "securelevelPinMenu",
                                    "securelevelPersonalPinMenu"};

// Asks the translation backend rather than the window, because the window's mLanguage changes with
// the message while the translation follows later. The codes seen here are "de" for language 0 and
// "gb" for language 1.
static QString language(const UiHarness &ui)
{
    QString code;
    QMetaObject::invokeMethod(ui.backend("trans"), "getCurrentLanguage",
                              Q_RETURN_ARG(QString, code));
    return code;
}

// Goes through the whole page list instead of asking for one page, so a page that wrongly stayed
// visible beneath another makes the comparison fail too. Overlays such as the debug panel are not
// in the list and do not count.
static QStringList shownPages(const UiHarness &ui)
{
    QStringList shown;
    for (const char *page : pages) {
        if (ui.isShown(QLatin1String(page)))
            shown << QLatin1String(page);
    }
    return shown;
}

void tst_Navigation::startsOnTheOperationPage()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    // With braces around a single string there is no comma for the macro to split on, so no extra
    // parentheses are needed.
    QCOMPARE(shownPages(ui), QStringList {"operationMenu"});
    QCOMPARE(ui.currentPage(), ui.key("operationMenu"));
    QCOMPARE(ui.window("lastPage").toInt(), ui.key("operationMenu"));
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 0);
    QCOMPARE(ui.window("settingsValueChanged").toBool(), false);
    QCOMPARE(ui.window("title").toString(), QStringLiteral("brevanto"));

    // Every page answers to its number, in the order of the window.
    for (const char *page : pages) {
        // The two test pages have fixed numbers and are not looked up by key.
        const int number = QByteArray(page) == "touchTest"    ? 199
                           : QByteArray(page) == "screenTest" ? 198
                                                              : ui.key(page);
        QCOMPARE(ui.call("getPage", {number}).value<QObject *>(), ui.item(QLatin1String(page)));
    }
    // This number has a key but no page of its own in the window, so the lookup must give null.
    QVERIFY(!ui.call("getPage", {ui.key("kivaroSubMenu")}).value<QObject *>());
}

void tst_Navigation::messageForThePageShownSwitchesNothing()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QCOMPARE(ui.window("lastPage").toInt(), ui.key("operationMenu"));

    // Pending flag 1, level 2, language 0, for the page already on screen. The three values are
    // taken over, but lastPage stays on the operation page because no switch took place.
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 1, 2, 0));
    QCOMPARE(ui.currentPage(), ui.key("mainMenu"));
    QCOMPARE(ui.window("lastPage").toInt(), ui.key("operationMenu"));
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 2);
    QCOMPARE(ui.window("settingsValueChanged").toBool(), true);
    QCOMPARE(ui.window("mLanguage").toInt(), 0);
    // mLanguage is set with the message; the translation is switched after an interval, so it has
    // to be polled.
    QTRY_COMPARE(language(ui), QStringLiteral("de"));
    QCOMPARE(shownPages(ui), QStringList {"mainMenu"});

    // Showing the operation page drops the level, even if the message grants one.
    QVERIFY(ui.sendMenu(ui.key("operationMenu"), 0, 2));
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 0);
    // The first message switched from the main menu to the operation page and so reset the level
    // to 0. This one finds the page already shown, no switch happens, and its level 2 is kept.
    QVERIFY(ui.sendMenu(ui.key("operationMenu"), 0, 2));
    QCOMPARE(ui.window("menuSecurelevel").toInt(), 2);
}

void tst_Navigation::unknownPageLeavesOnlyTheOverlays()
{
    UiHarness ui(port);
    // Both overlays are switched on so that the test can tell hiding the pages from hiding
    // everything.
    QVERIFY(ui.start(QStringLiteral("debugMode=1,showFramesPerSecond=1")));
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));

    QVERIFY(ui.sendMenu(77, 0, 1));
    QVERIFY(ui.log().contains(QStringLiteral("Page 77 doesnt exist")));
    QCOMPARE(shownPages(ui), QStringList());
    QVERIFY(ui.isShown("debugMenu"));
    QVERIFY(ui.isShown("fpsItem"));
    // The failed switch hides the old page but does not change the current page number. That is
    // why the next message for the audio page counts as a message for the page shown and makes
    // nothing visible.
    QCOMPARE(ui.currentPage(), ui.key("audioMenu"));

    // The old number equals the current page: it does not come back ...
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    QCOMPARE(shownPages(ui), QStringList());
    // ... any other page does.
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QCOMPARE(shownPages(ui), QStringList {"mainMenu"});
    // The number 77 left no trace here either: the previous page is the audio page.
    QCOMPARE(ui.window("lastPage").toInt(), ui.key("audioMenu"));
}

void tst_Navigation::pendingFlagFallingShowsSavedForAWhile()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    // Short enough for the notice to vanish within the polling time at the end, yet long enough to
    // be still up when it is read and photographed.
    QVERIFY(ui.setSession("settingsChangedInterval", 400));
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));

    // Nothing was pending: no notice.
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    QCOMPARE(ui.window("displaySettingsChangedText").toBool(), false);

    // Setting the flag shows no notice; the change from 1 to 0 in the next message does. The
    // earlier pair of messages went from 0 to 0 and must stay without one.
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 1, 1));
    QVERIFY(ui.isShown("audioMenu"));
    QCOMPARE(ui.window("displaySettingsChangedText").toBool(), false);
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 0, 1));
    QCOMPARE(ui.window("displaySettingsChangedText").toBool(), true);
    QCOMPARE(ui.window("settingsValueChanged").toBool(), false);
    ui.screenshot("header-saved");
    QTRY_COMPARE(ui.window("displaySettingsChangedText").toBool(), false);
}

void tst_Navigation::securityLevelPageLiesOverThePageBeneath()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QVERIFY(ui.sendMenu(ui.key("securelevelPersonalPinMenu"), 0, 1));
    // The parentheses are needed because the preprocessor would take the comma inside the braces
    // as a separator between macro arguments.
    QCOMPARE(shownPages(ui), (QStringList {"mainMenu", "securelevelPersonalPinMenu"}));
    QCOMPARE(ui.window("lastPage").toInt(), ui.key("mainMenu"));
    QCOMPARE(ui.currentPage(), ui.key("securelevelPersonalPinMenu"));

    // Touches on the page beneath do not get through.
    ui.drain();
    ui.tap(exitButton.x(), exitButton.y());
    QCOMPARE(ui.currentPage(), ui.key("securelevelPersonalPinMenu"));
    // A touch that got through would show up as a page request on the bus, not as a page change,
    // so the page number alone is not enough. Keep-alives go out by themselves and are let pass.
    for (const QCanBusFrame &frame : ui.drain())
        QVERIFY2(ui.isKeepAlive(frame), frame.payload().toHex(' ').constData());
}

void tst_Navigation::timeoutRequestsUntilThePageIsShown_data()
{
    // The pending flag decides the target: unsaved changes lead to the save page, otherwise the
    // display returns to the operation page.
    QTest::addColumn<int>("pending");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("changes pending: save page") << 1 << QByteArray("saveChangesMenu");
    QTest::newRow("nothing pending: operation page") << 0 << QByteArray("operationMenu");
}

void tst_Navigation::timeoutRequestsUntilThePageIsShown()
{
    QFETCH(int, pending);
    QFETCH(QByteArray, target);

    UiHarness ui(port);
    QVERIFY(ui.start());
    // The first interval is the idle time before a request, the second the pause between repeats.
    // Both are set before the message that opens the page.
    QVERIFY(ui.setSession("menuTimeoutInterval", 300));
    QVERIFY(ui.setSession("secureRequestInterval", 100));
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), pending, 1));

    // The operation page is requested with an operation message, the save page with a menu
    // message.
    const QByteArray request =
        target == "operationMenu"
            ? UiHarness::withChecksum(QByteArray(1, char(ui.key("messageIDoperation"))))
            : ui.menuFrame(ui.key(target.constData()), 0);
    // Repeated until the controller shows the page.
    QVERIFY(ui.expectFrame(request));
    // One matching frame would also come from a display that asks once and gives up; the further
    // ones prove the repetition.
    QVERIFY(ui.expectFrame(request));
    QVERIFY(ui.expectFrame(request));
    // Answering as the controller must end the repetition, seen by the request timer stopping.
    QVERIFY(ui.sendMenu(ui.key(target.constData()), pending, 0));
    QTRY_VERIFY(!ui.read("secureRequestPageChangeTimer", "running").toBool());
}

void tst_Navigation::noTimeoutOnOperationScreensaverOrSavePage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("operation") << QByteArray("operationMenu");
    QTest::newRow("screensaver") << QByteArray("screensaverMenu");
    QTest::newRow("save") << QByteArray("saveChangesMenu");
}

void tst_Navigation::noTimeoutOnOperationScreensaverOrSavePage()
{
    QFETCH(QByteArray, page);

    UiHarness ui(port);
    QVERIFY(ui.start());
    // Starts from the audio page with changes pending, the state in which a time-out would
    // otherwise ask for the save page.
    QVERIFY(ui.sendMenu(ui.key("audioMenu"), 1, 1));
    QVERIFY(ui.sendMenu(ui.key(page.constData()), 1, 1));
    // Checked while the interval is still long. If it were shortened first, the timer could run
    // out before this line sees it running.
    QVERIFY(ui.read("menuTimeoutTimer", "running").toBool());
    QVERIFY(ui.setSession("menuTimeoutInterval", 100));
    QTRY_VERIFY(!ui.read("menuTimeoutTimer", "running").toBool());
    // The menu timer does run out on these pages, but it must not start the request timer.
    QVERIFY(!ui.read("secureRequestPageChangeTimer", "running").toBool());
    QCOMPARE(ui.currentPage(), ui.key(page.constData()));
}

void tst_Navigation::languageFollowsTheLatestMessage()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QVERIFY(ui.setSession("languageInterval", 300));
    QObject *trans = ui.backend("trans");
    // Created before the first message so that no switch is missed. The string-based SIGNAL form
    // is used because trans is known here just as a QObject.
    QSignalSpy changes(trans, SIGNAL(languageChanged()));

    // A burst inside one interval switches once, to the last language.
    QVERIFY(ui.sendMenu(ui.key("operationMenu"), 0, 0, 0));
    QVERIFY(ui.sendMenu(ui.key("operationMenu"), 0, 0, 1));
    QVERIFY(ui.sendMenu(ui.key("operationMenu"), 0, 0, 0));
    // The burst asks for languages 0, 1 and 0 again. A display that switched on each message would
    // report three changes instead of one.
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(language(ui), QStringLiteral("de"));

    // The same language again changes nothing.
    QVERIFY(ui.sendMenu(ui.key("operationMenu"), 0, 0, 0));
    QVERIFY(ui.sendMenu(ui.key("operationMenu"), 0, 0, 1));
    QTRY_COMPARE(language(ui), QStringLiteral("gb"));
    // Two changes in total: the burst to "de" and this switch to "gb". The repeated request for
    // language 0 added none.
    QCOMPARE(changes.count(), 2);
}

void tst_Navigation::leavingTheVideoPageTellsTheMediaLibrary()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QSignalSpy left(ui.window(), SIGNAL(switchVideoMenuSignal()));
    QVERIFY(ui.sendMenu(ui.key("videoMenu"), 0, 1));
    // Entering the video page must not give the signal; it belongs to leaving it.
    QCOMPARE(left.count(), 0);
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    QCOMPARE(left.count(), 1);
}

void tst_Navigation::linkErrorIsShownOverThePage()
{
    UiHarness ui(port);
    QVERIFY(ui.start(QStringLiteral("canTimeoutError=1")));
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));
    ui.runtime().canInterface().setConnectionTimeout(200);
    // No message follows this one, so the link falls silent and the shortened timeout can expire.
    // The notice lies over the page: the main menu stays current and visible.
    QVERIFY(ui.sendMenu(ui.key("mainMenu"), 0, 1));

    QTRY_VERIFY(ui.isShown("notificationID"));
    QCOMPARE(ui.read("notificationTitle", "text").toString(), QStringLiteral("CAN Bus"));
    QCOMPARE(ui.read("notificationText", "text").toString(), QStringLiteral("connection timeout"));
    QCOMPARE(ui.currentPage(), ui.key("mainMenu"));
    QVERIFY(ui.isShown("mainMenu"));
}

// As the class is declared in this source file, its moc output is included after the main() that
// this macro creates.
QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
