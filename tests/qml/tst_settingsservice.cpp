// Service-code change and the event log on the real service and event-log
// pages: the code is typed twice on the keypad, checked and stored through
// the controller; event-log lines fill the table row by row and a touch
// shows the event's description.

#include "settingspoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// The keypad fills the wide placement area, whose top left is (169, 336) on
// the screen; the event log (925 x 300) sits centred in the same area.
constexpr QPointF keypad(169, 336);
// The digits stand in two rows of five, 107 pixels apart, and 40 leads from a key's corner to its
// centre. Digit 7 is column 2, row 1: (386 + 40 + 214, 78 + 40 + 107) = (640, 225) in the keypad,
// which is (809, 561) on the screen.
QPointF digitKey(int digit)
{
    return keypad + QPointF(386 + 40 + 107 * (digit % 5), 78 + 40 + 107 * (digit / 5));
}
// These points are a key's top left corner plus half its size, here (491.5, 508.5) on the screen.
constexpr QPointF backspace = keypad + QPointF(295 + 27.5, 145 + 27.5);
constexpr QPointF store = keypad + QPointF(50 + 55, 217 + 24);
constexpr QPointF resetKey = keypad + QPointF(295 + 27.5, 217 + 24);
// Centre of the first column of table row r (under the 50-pixel header).
QPointF eventRow(int r)
{
    // Row 0 is touched at y 454 and row 1 at y 504. The table is taken to be unscrolled.
    return QPointF(179 + 18 + 50, 346 + 33 + 50 + 25 + 50 * r);
}

} // namespace

using namespace SettingsPoints;

// The tests play the controller: they send menu, variable and event-log frames to one display
// shared by all of them, and compare what the page shows and which frames it sends back. The
// keypad tests start with showKeypad(), the event-log tests with showEventlog(). Values the
// display has received can outlive a test, so the order of the functions matters.
class tst_SettingsService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void typingFillsEntryThenRepeat();
    void matchingCodesOfferStore();
    void forbiddenCodeCannotBeStored();
    void storeSendsTheCode_data();
    void storeSendsTheCode();
    void resetFillsTheDefaultCode();

    void linesFillARow();
    void secondLineKeepsTheTanningTime();
    void rowsOutsideTheTableAreIgnored();
    void hiddenLogIsEmptied();
    void touchShowsTheDescription();

private:
    bool showKeypad(int position, int level = 3);
    void type(const QString &digits);
    // Needs showKeypad() first, which sets the name of the keypad to read.
    QString field(const char *property) const { return ui->read(m_keypad, property).toString(); }
    bool showEventlog();
    void sendLine1(int row, int hour, int minute, int day, int month, int year, int code);
    void sendLine2(int row, int hours, int minutes);
    QString cell(int row, const char *column) const;
    QString notification(const char *text) const;
    void closeNotification();

    std::unique_ptr<UiHarness> ui;
    QString m_keypad;
};

// Shows the service page afresh (coming from the main menu, so the keypad
// starts empty) at a sub-page position.
bool tst_SettingsService::showKeypad(int position, int level)
{
    if (!ui->sendMenu(ui->key("mainMenu"), 0, level) || !ui->waitForPage(ui->key("mainMenu")))
        return false;
    if (!ui->sendMenu(ui->key("serviceMenu"), 0, level) || !ui->waitForPage(ui->key("serviceMenu")))
        return false;
    QQuickItem *view = findItem(qobject_cast<QQuickItem *>(ui->item("serviceSettings")),
                                QStringLiteral("settingsCompPathView"));
    if (!view)
        return false;
    const auto settled = [view] { return subPageSettled(view); };
    // The right arrow wraps around, so ten taps reach any of the nine sub-pages from any start.
    for (int taps = 0; taps < 10 && view->property("currentIndex").toInt() != position; ++taps) {
        ui->tap(rightArrow.x(), rightArrow.y());
        if (!QTest::qWaitFor(settled, 3000))
            return false;
    }
    // Positions count from 0 and names from 1, so position 1 is service2_1. This fits the
    // positions used here, 1 and 2, but not the last one, whose sub-page is named service10.
    m_keypad = QStringLiteral("service%1_1").arg(position + 1);
    // Drops the frames caused by getting here, so that a test sees what its own taps send.
    ui->drain();
    return view->property("currentIndex").toInt() == position && ui->item(m_keypad);
}

// Takes decimal digits only, as any other character has no key. Ten digits fill both fields, five
// each.
void tst_SettingsService::type(const QString &digits)
{
    for (QChar c : digits) {
        const QPointF p = digitKey(c.digitValue());
        ui->tap(p.x(), p.y());
    }
}

void tst_SettingsService::initTestCase()
{
    ui = std::make_unique<UiHarness>(testCanPort());
    QVERIFY(ui->start());
}

void tst_SettingsService::init()
{
    // Frames left by the test before must not be counted in this one.
    ui->drain();
}

void tst_SettingsService::typingFillsEntryThenRepeat()
{
    QVERIFY(showKeypad(1));
    type(QStringLiteral("12345"));
    QCOMPARE(field("entryText"), QStringLiteral("12345"));
    QCOMPARE(field("repeatText"), QString());
    // The entry field is full after five digits, so the next five go to the repeat field without a
    // touch in between. The two are compared once both are full.
    type(QStringLiteral("67890"));
    QCOMPARE(field("repeatText"), QStringLiteral("67890"));
    QCOMPARE(field("stateMessage"), QStringLiteral("misentry, not identical"));
    type(QStringLiteral("1")); // a sixth digit goes nowhere
    QCOMPARE(field("entryText"), QStringLiteral("12345"));
    QCOMPARE(field("repeatText"), QStringLiteral("67890"));
    ui->screenshot("settings-pinkeypad-mismatch");

    // Backspace empties the repeat field first, then the entry field.
    for (int i = 0; i < 6; ++i)
        ui->tap(backspace.x(), backspace.y());
    // Five of the six taps empty the repeat field and the sixth takes the 5 from the entry, which
    // leaves 1234. The message goes too, as there is no full pair to compare.
    QCOMPARE(field("repeatText"), QString());
    QCOMPARE(field("entryText"), QStringLiteral("1234"));
    QCOMPARE(field("stateMessage"), QString());
    // Typing and deleting stay inside the display and send nothing to the controller.
    QCOMPARE(ui->drainInteractions(), QVector<QByteArray> {});
}

void tst_SettingsService::matchingCodesOfferStore()
{
    QVERIFY(showKeypad(1));
    // This is 24680 twice, so both fields match.
    type(QStringLiteral("2468024680"));
    QCOMPARE(ui->read(m_keypad, "storeVisable").toBool(), true);
    QCOMPARE(field("stateMessage"), QString());
    // The repeat field now holds 2468, and an incomplete code withdraws the store key. The 1 typed
    // next makes it 24681, full again but different.
    ui->tap(backspace.x(), backspace.y());
    QCOMPARE(ui->read(m_keypad, "storeVisable").toBool(), false);
    type(QStringLiteral("1"));
    QCOMPARE(field("stateMessage"), QStringLiteral("misentry, not identical"));
    QCOMPARE(ui->read(m_keypad, "storeVisable").toBool(), false);
}

void tst_SettingsService::forbiddenCodeCannotBeStored()
{
    QVERIFY(showKeypad(1));
    // Sent before typing, so the value is known when the tenth digit sets off the check. The two
    // entries match, yet the code is refused.
    QVERIFY(ui->sendVariable("service_ServiceCodeL3_value", 11111));
    type(QStringLiteral("1111111111"));
    QCOMPARE(field("stateMessage"), QStringLiteral("this choice is not possible"));
    QCOMPARE(ui->read(m_keypad, "storeVisable").toBool(), false);
    // Touches the place of the store key although it is not offered, to show that no frame leaves
    // from there either.
    ui->tap(store.x(), store.y());
    QCOMPARE(ui->drainInteractions(), QVector<QByteArray> {});
}

void tst_SettingsService::storeSendsTheCode_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("storeKey");
    QTest::addColumn<QString>("stateKey");

    // The position selects the keypad, service2_1 or service3_1. The level 2 code is stored under
    // a key with _1 in its name, while its state key has none.
    QTest::newRow("level 1") << 1 << "service_ServiceCodeL1_value"
                             << "service_ServiceCodeL1_state";
    QTest::newRow("level 2") << 2 << "service_ServiceCodeL2_1_value"
                             << "service_ServiceCodeL2_state";
}

void tst_SettingsService::storeSendsTheCode()
{
    QFETCH(int, position);
    QFETCH(QString, storeKey);
    QFETCH(QString, stateKey);

    QVERIFY(showKeypad(position));
    type(QStringLiteral("2468024680"));
    // Two taps must give two equal frames: the key stays usable after the first, and neither tap
    // is lost or sent twice.
    ui->tap(store.x(), store.y());
    ui->tap(store.x(), store.y());
    const QByteArray frame = ui->variableFrame(ui->key(storeKey.toLatin1().constData()), 24680);
    QCOMPARE(ui->drainInteractions(), (QVector<QByteArray> {frame, frame}));
    QCOMPARE(field("stateMessage"), QString()); // storing does not change the state text

    // The controller reports the stored code.
    QVERIFY(ui->sendVariable(stateKey.toLatin1().constData(), 3));
    QCOMPARE(ui->read(m_keypad, "storeState").toString(), QStringLiteral("code changed"));
}

void tst_SettingsService::resetFillsTheDefaultCode()
{
    // Dashes stand for a default code that has not arrived. This holds as long as no earlier test
    // sends service_ServiceCodeL2_2_value, because the display is shared.
    QVERIFY(showKeypad(2));
    ui->tap(resetKey.x(), resetKey.y());
    QCOMPARE(field("entryText"), QStringLiteral("-----"));
    QCOMPARE(field("repeatText"), QStringLiteral("-----"));
    // No code has come from the controller yet: nothing to store.
    ui->tap(store.x(), store.y());
    QCOMPARE(ui->drainInteractions(), QVector<QByteArray> {});

    QVERIFY(ui->sendVariable("service_ServiceCodeL2_2_value", 4321));
    ui->tap(resetKey.x(), resetKey.y());
    // The code travels as a number and is padded to five digits for display, so 4321 appears as
    // 04321. Reset fills both fields, which makes them match and offers the store key.
    QCOMPARE(field("entryText"), QStringLiteral("04321"));
    QCOMPARE(field("repeatText"), QStringLiteral("04321"));
    QCOMPARE(ui->read(m_keypad, "storeVisable").toBool(), true);
    ui->tap(store.x(), store.y());
    // The default arrives under the L2_2 key but is stored under the L2_1 key, as the plain number
    // 4321.
    QCOMPARE(ui->drainInteractions(), QVector<QByteArray> {ui->variableFrame(
                                          ui->key("service_ServiceCodeL2_1_value"), 4321)});

    // Leaving and coming back starts with empty fields.
    QVERIFY(ui->sendMenu(ui->key("mainMenu"), 0, 3));
    QVERIFY(ui->sendMenu(ui->key("serviceMenu"), 0, 3));
    QVERIFY(ui->waitForPage(ui->key("serviceMenu")));
    QCOMPARE(field("entryText"), QString());
    QCOMPARE(ui->read(m_keypad, "storeVisable").toBool(), false);
}

// --- event log -----------------------------------------------------------------

bool tst_SettingsService::showEventlog()
{
    // Stops at the first step that fails, so the item is not looked up before the page is there.
    return ui->sendMenu(ui->key("eventLogMenu"), 0, 1) &&
           ui->waitForPage(ui->key("eventLogMenu")) && ui->item("eventlog1_1");
}

// Packs the date into two bytes: seven bits of year, four of month, five of day, with the month
// split across both. For 9.11.26, byte 4 is 26 * 2 + 1 = 53 and byte 5 is 3 * 32 + 9 = 105. The
// year is given without its century, and the values are not checked for range.
void tst_SettingsService::sendLine1(int row, int hour, int minute, int day, int month, int year,
                                    int code)
{
    QByteArray p(8, 0);
    p[0] = char(ui->key("messageEventlog1"));
    p[1] = char(row);
    p[2] = char(hour);
    p[3] = char(minute);
    p[4] = char((year << 1) | (month >> 3));
    p[5] = char(((month & 7) << 5) | day);
    p[7] = char(code);
    ui->sendFrame(quint32(ui->key("Basis_ADisplayTFT_CAN_ID")), p);
}

// Carries the tanning time, which shares its row with the first line through the row number alone.
// Either line can be sent without the other.
void tst_SettingsService::sendLine2(int row, int hours, int minutes)
{
    QByteArray p(8, 0);
    p[0] = char(ui->key("messageEventlog2"));
    p[1] = char(row);
    p[2] = char(hours);
    p[3] = char(minutes);
    p[7] = 1;
    ui->sendFrame(quint32(ui->key("Basis_ADisplayTFT_CAN_ID")), p);
}

QString tst_SettingsService::cell(int row, const char *column) const
{
    auto *model =
        qobject_cast<QAbstractItemModel *>(ui->read("eventlog1_1", "rows").value<QObject *>());
    // A text of its own keeps a missing model apart from an empty cell. With an empty string,
    // hiddenLogIsEmptied() would pass without a table.
    if (!model)
        return QStringLiteral("<no model>");
    return model->data(model->index(row, 0), model->roleNames().key(column)).toString();
}

// The argument names the property that holds the label, and the text is then taken from that
// label.
QString tst_SettingsService::notification(const char *text) const
{
    QObject *label = ui->read("notificationID", text).value<QObject *>();
    return label ? label->property("text").toString() : QString();
}

void tst_SettingsService::closeNotification()
{
    auto *ok =
        qobject_cast<QQuickItem *>(ui->read("notificationID", "okButton").value<QObject *>());
    // A failed check here leaves this helper but not the test that called it, which runs on and is
    // still reported as failed.
    QVERIFY(ok);
    const QPointF centre = centreOf(ok);
    ui->tap(centre.x(), centre.y());
    QTRY_VERIFY(!ui->isShown(QStringLiteral("notificationID")));
}

void tst_SettingsService::linesFillARow()
{
    QVERIFY(showEventlog());
    sendLine1(3, 14, 5, 9, 11, 26, 19);
    // Waiting for one column is enough, as the same frame fills columns 1 to 4. The fifth stays
    // empty until the second line comes.
    QTRY_COMPARE(cell(3, "col4"), QStringLiteral("019"));
    QCOMPARE(cell(3, "col1"), QStringLiteral("3"));
    QCOMPARE(cell(3, "col2"), QStringLiteral("14:05"));
    QCOMPARE(cell(3, "col3"), QStringLiteral("09.11.2026"));
    QCOMPARE(cell(3, "col5"), QString());
    sendLine2(3, 0, 12);
    QTRY_COMPARE(cell(3, "col5"), QStringLiteral("00:12"));

    sendLine1(0, 8, 0, 1, 2, 25, 2);
    QTRY_COMPARE(cell(0, "col1"), QStringLiteral("0"));
    ui->screenshot("settings-eventlog-lines");
}

void tst_SettingsService::secondLineKeepsTheTanningTime()
{
    QVERIFY(showEventlog());
    sendLine1(5, 10, 0, 1, 1, 26, 1);
    sendLine2(5, 0, 20);
    QTRY_COMPARE(cell(5, "col5"), QStringLiteral("00:20"));
    // A new first line for a used row replaces the time, date and code but must leave the tanning
    // time of 00:20 alone.
    sendLine1(5, 11, 30, 2, 1, 26, 3);
    QTRY_COMPARE(cell(5, "col4"), QStringLiteral("003"));
    QCOMPARE(cell(5, "col2"), QStringLiteral("11:30"));
    QCOMPARE(cell(5, "col3"), QStringLiteral("02.01.2026"));
    QCOMPARE(cell(5, "col5"), QStringLiteral("00:20"));
}

void tst_SettingsService::rowsOutsideTheTableAreIgnored()
{
    QVERIFY(showEventlog());
    // Empties the log first, so that messages found below come from these three lines.
    ui->clearLog();
    sendLine1(100, 10, 0, 1, 1, 26, 7);
    sendLine2(150, 0, 9);
    // Row 99 is the last valid one, and its line is sent last on purpose: once it shows, the two
    // before it have been handled, and the row count and the log can be judged.
    sendLine1(99, 23, 59, 31, 12, 25, 42);
    QTRY_COMPARE(cell(99, "col4"), QStringLiteral("042"));
    auto *model =
        qobject_cast<QAbstractItemModel *>(ui->read("eventlog1_1", "rows").value<QObject *>());
    QCOMPARE(model->rowCount(), 100);
    for (const QString &line : ui->log())
        QVERIFY2(!line.contains(QLatin1String("qrc:/custom/Eventlog")), qPrintable(line));
}

void tst_SettingsService::hiddenLogIsEmptied()
{
    QVERIFY(showEventlog());
    sendLine1(2, 10, 0, 1, 1, 26, 5);
    QTRY_COMPARE(cell(2, "col4"), QStringLiteral("005"));
    QVERIFY(ui->sendMenu(ui->key("mainMenu"), 0, 1));
    QVERIFY(ui->waitForPage(ui->key("mainMenu")));
    QVERIFY(showEventlog());
    // Looks at all 100 rows, not just the one filled, so that no remains elsewhere go unnoticed.
    for (int row = 0; row < 100; ++row)
        QVERIFY2(cell(row, "col4").isEmpty() && cell(row, "col5").isEmpty(),
                 qPrintable(QString::number(row)));
}

void tst_SettingsService::touchShowsTheDescription()
{
    QObject *errors = ui->backend("errorDescription");
    QVERIFY(errors);
    // Asks the display's own table for the expected text, so the test does not depend on its
    // wording. If the call fails, the text stays empty.
    const auto describe = [errors](const QString &code, const QString &language) {
        QString text;
        QMetaObject::invokeMethod(errors, "getErrorDescription", Q_RETURN_ARG(QString, text),
                                  Q_ARG(QString, code), Q_ARG(QString, language));
        return text;
    };

    QVERIFY(showEventlog());
    sendLine1(0, 9, 15, 3, 4, 26, 19);
    QTRY_COMPARE(cell(0, "col4"), QStringLiteral("019"));
    ui->tap(eventRow(0).x(), eventRow(0).y());
    QTRY_VERIFY(ui->isShown(QStringLiteral("notificationID")));
    QCOMPARE(notification("titleText"), QStringLiteral("Event: 019"));
    QCOMPARE(notification("bodyText"), describe(QStringLiteral("019"), QStringLiteral("gb")));
    // Two empty texts would also be equal, so the comparison above needs this to mean anything.
    QVERIFY(!notification("bodyText").isEmpty());
    ui->screenshot("settings-eventlog-description");

    // An empty row: the title alone.
    closeNotification();
    // No test here sends a line for row 1, so it is empty whatever ran before.
    ui->tap(eventRow(1).x(), eventRow(1).y());
    QCOMPARE(notification("titleText"), QStringLiteral("Event: "));
    QCOMPARE(notification("bodyText"), QString());
    closeNotification();

    // In German the description comes from the German table.
    const auto language = [this] {
        QString code;
        QMetaObject::invokeMethod(ui->backend("trans"), "getCurrentLanguage",
                                  Q_RETURN_ARG(QString, code));
        return code;
    };
    // The last argument is the language, 0 for German and 1 for English.
    QVERIFY(ui->sendMenu(ui->key("eventLogMenu"), 0, 1, 0));
    QTRY_COMPARE(language(), QStringLiteral("de"));
    // The language change built the sub-page anew: the controller resends.
    sendLine1(0, 9, 15, 3, 4, 26, 19);
    QTRY_COMPARE(cell(0, "col4"), QStringLiteral("019"));
    ui->tap(eventRow(0).x(), eventRow(0).y());
    QTRY_COMPARE(notification("bodyText"), describe(QStringLiteral("019"), QStringLiteral("de")));
    // Unless the two texts differ, the comparison above could not tell which table was used.
    QVERIFY(describe(QStringLiteral("019"), QStringLiteral("de")) !=
            describe(QStringLiteral("019"), QStringLiteral("gb")));
    closeNotification();
    // Puts the shared display back to English, the language the other tests expect.
    QVERIFY(ui->sendMenu(ui->key("eventLogMenu"), 0, 1, 1));
    QTRY_COMPARE(language(), QStringLiteral("gb"));
}

QTEST_MAIN(tst_SettingsService)
#include "tst_settingsservice.moc"
