// The operation screen driven like a customer and a controller would: cards
// and switches send operation frames, the carousel follows the configuration,
// the logo and the service-mode notice need their 2-second holds.

#include "testport.h"
#include "uiharness.h"

#include <QAbstractItemModel>
#include <QCanBusFrame>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// Operation message bytes 1-6: every component present. Sun "Sensitiv" on,
// audio "Solarium" on, voice on, aircon off, aroma on, aqua off; English.
const QByteArray allSix = QByteArray::fromHex("966506000001");
// Laid out like allSix. The carousel shows two cards for this one and a single card for the next.
const QByteArray sunAndAudio = QByteArray::fromHex("960500000001");
const QByteArray sunOnly = QByteArray::fromHex("160000000001");

// Scene coordinates of the middle of the current card once the carousel has come to rest;
// settled() measures against it.
constexpr QPointF carouselCentre(640, 313);
// Card-local centres of the program buttons 1-4 and the switch.
QPointF programButton(int n)
{
    // The buttons are 98 pixels apart: button 1 is centred on (576, 107) and button 3 on (576,
    // 303).
    return QPointF(424 + 152, 64 + 98 * (n - 1) + 43);
}
// The same point as programButton(4), since 64 + 98 * 3 + 43 = 401. What a touch there does
// depends on the card.
constexpr QPointF cardSwitch(576, 401);
constexpr QPointF cardPicture(200, 250);
QPointF quickStartTile(int position)
{
    // Tiles are 213 pixels apart, so position 2 gives (533, 713). The offsets 106 and 15 + 72 lead
    // to the centre of the 144 x 144 touch area that starts at (34, 15) in the tile.
    return QPointF(1 + 213 * position + 106, 626 + 15 + 72);
}

} // namespace

// The test functions share one harness, so the display keeps its state from one to the next. They
// therefore send the configuration they need before touching anything, and restore settings they
// changed. The order of the slots matters at the end: the demo-mode test replaces the harness with
// one started in demo mode, which the other tests could not use.
class tst_Operation : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot once, before the tests.
    void initTestCase();

    void touchSendsOperation_data();
    void touchSendsOperation();
    void touchesThatSendNothing();
    void sideCardOnlyTurns();
    void carouselFollowsConfiguration();
    void quickStartTiles();
    void quickStartTouchAreaIsFullSizeOnSmallTiles_data();
    void quickStartTouchAreaIsFullSizeOnSmallTiles();
    void logoHold();
    void serviceModeEnd();
    void demoModeChangesOnlyTheCard();

private:
    QQuickItem *card(const QString &name) const;
    QPointF onCard(const QString &name, QPointF local) const;
    int carouselIndex() const { return ui->read("operationCarousel", "currentIndex").toInt(); }
    QVariant role(const char *model, int row, const QByteArray &roleName) const;
    bool bringToCentre(const QString &name, int quickStartPosition);
    bool settled(const QString &name) const;
    QByteArray operationFrame(const char *key, int value) const;
    QVector<QByteArray> operationFrames();

    // Created in initTestCase() and replaced in demoModeChangesOnlyTheCard(). The helpers
    // dereference it without a check.
    std::unique_ptr<UiHarness> ui;
};

QQuickItem *tst_Operation::card(const QString &name) const
{
    return qobject_cast<QQuickItem *>(ui->item(QStringLiteral("operationCard_") + name));
}

QPointF tst_Operation::onCard(const QString &name, QPointF local) const
{
    // The position is taken at the moment of the call, so a card that is still moving gives a
    // point that is soon out of date. Without a card the result is (-1, -1), outside the window,
    // where a tap hits nothing.
    QQuickItem *item = card(name);
    return item ? item->mapToScene(local) : QPointF(-1, -1);
}

QVariant tst_Operation::role(const char *model, int row, const QByteArray &roleName) const
{
    auto *itemModel = qobject_cast<QAbstractItemModel *>(ui->item(QLatin1String(model)));
    if (!itemModel)
        return {};
    // Models are read by role number, so the name is looked up backwards in roleNames(). A name
    // the model does not have gives role 0, the key's default value.
    return itemModel->data(itemModel->index(row, 0), itemModel->roleNames().key(roleName));
}

bool tst_Operation::settled(const QString &name) const
{
    // Returns false while the card does not exist, so it can be polled during a rebuild of the
    // carousel.
    QQuickItem *item = card(name);
    if (!item)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // The position is a floating-point value, so less than one pixel of deviation on either axis
    // counts as at rest.
    return qAbs(centre.x() - carouselCentre.x()) < 1 && qAbs(centre.y() - carouselCentre.y()) < 1;
}

// The way a customer picks a component: its quick-start tile.
bool tst_Operation::bringToCentre(const QString &name, int quickStartPosition)
{
    const QPointF tile = quickStartTile(quickStartPosition);
    ui->tap(tile.x(), tile.y());
    // Keeps the event loop running so that the carousel can move, and gives up with false after 3
    // seconds. A card already in the middle returns true at once.
    return QTest::qWaitFor([&] { return settled(name); }, 3000);
}

QByteArray tst_Operation::operationFrame(const char *key, int value) const
{
    // Builds the frame the display must send for a touch. The key's number and the value are 16
    // bits wide with the high byte first, so number 1 with value 1 fills bytes 3 to 6 with 00 01
    // 00 01. Byte 7 stays free for the checksum.
    const int id = ui->key(key);
    QByteArray bytes(8, 0);
    bytes[0] = char(ui->key("messageIDoperation"));
    bytes[1] = char(ui->key("operationMenu"));
    bytes[2] = char(ui->key("operationIndex"));
    bytes[3] = char(id >> 8);
    bytes[4] = char(id);
    bytes[5] = char(value >> 8);
    bytes[6] = char(value);
    return UiHarness::withChecksum(bytes);
}

// Operation frames sent since the last expect/drain, keep-alives left out.
QVector<QByteArray> tst_Operation::operationFrames()
{
    QVector<QByteArray> frames;
    // Draining removes everything recorded, so frames of other kinds are lost to later checks and
    // a second call reports just what was sent since.
    const auto all = ui->drain();
    for (const QCanBusFrame &frame : all) {
        if (!ui->isKeepAlive(frame) && frame.payload().at(0) == char(ui->key("messageIDoperation")))
            frames << frame.payload();
    }
    return frames;
}

void tst_Operation::initTestCase()
{
    ui = std::make_unique<UiHarness>(testCanPort());
    QVERIFY(ui->start());
    // The carousel needs a moment after the start; tests that measure positions must not begin
    // before it rests on the first card.
    QTRY_VERIFY(settled(QStringLiteral("sun")));
}

void tst_Operation::touchSendsOperation_data()
{
    // The tile is the component's position in the quick-start row, the touch point is local to the
    // card, and key and value describe the frame expected.
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QPointF>("touch");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("value");

    // A program button sends the key of its program with value 1.
    QTest::newRow("sun basic") << "sun" << 0 << programButton(1) << QByteArray("sunBasicOperation")
                               << 1;
    QTest::newRow("sun mediterran")
        << "sun" << 0 << programButton(2) << QByteArray("sunMediterranOperation") << 1;
    QTest::newRow("sun caribic") << "sun" << 0 << programButton(3)
                                 << QByteArray("sunCaribicOperation") << 1;
    QTest::newRow("audio solarium")
        << "audio" << 1 << programButton(1) << QByteArray("musicSolariumOperation") << 1;
    QTest::newRow("audio salon") << "audio" << 1 << programButton(2)
                                 << QByteArray("musicSalonOperation") << 1;
    QTest::newRow("audio bluetooth")
        << "audio" << 1 << programButton(3) << QByteArray("musicBluetoothOperation") << 1;
    // Off is a program like the others here: the fourth button sends its own key, also with value
    // 1, not a 0 for the running program.
    QTest::newRow("audio off") << "audio" << 1 << programButton(4)
                               << QByteArray("musicOffOperation") << 1;
    // For the components with a switch, the row name gives the state before the touch, as set by
    // allSix. The value sent is the opposite: voice is on, so 0 is expected, and the aircon is
    // off, so 1 is. Switch and picture are both used as touch points.
    QTest::newRow("voice switch, on")
        << "vocara" << 2 << cardSwitch << QByteArray("vocaraOperation") << 0;
    QTest::newRow("aircon picture, off")
        << "aircon" << 3 << cardPicture << QByteArray("airconOperation") << 1;
    QTest::newRow("aroma picture, on")
        << "aroma" << 4 << cardPicture << QByteArray("aromaOperation") << 0;
    QTest::newRow("aqua switch, off")
        << "ruriRavo" << 5 << cardSwitch << QByteArray("ruriRavoOperation") << 1;
}

void tst_Operation::touchSendsOperation()
{
    QFETCH(QString, component);
    QFETCH(int, tile);
    QFETCH(QPointF, touch);
    QFETCH(QByteArray, key);
    QFETCH(int, value);

    // Puts the states back before each row. Without it, the values expected from the switches
    // would depend on the rows that ran before.
    QVERIFY(ui->sendOperation(allSix));
    QVERIFY(bringToCentre(component, tile));
    // Drops what was sent while the card was brought to the centre, so the frame expected below
    // must come from the touch itself.
    ui->drain();

    // Computed after the card has settled; an earlier position would put the tap somewhere else.
    const QPointF at = onCard(component, touch);
    ui->tap(at.x(), at.y());
    QVERIFY(ui->expectFrame(operationFrame(key.constData(), value)));
}

void tst_Operation::touchesThatSendNothing()
{
    QVERIFY(ui->sendOperation(allSix));
    QVERIFY(bringToCentre(QStringLiteral("sun"), 0));
    // The worked example of the wire format: sunBasicOperation with value 1.
    QCOMPARE(operationFrame("sunBasicOperation", 1), QByteArray::fromHex("0200000001000104"));
    ui->drain();

    // Sun has no fourth program; its picture and the audio picture do nothing.
    for (QPointF local : {programButton(4), cardPicture}) {
        const QPointF at = onCard(QStringLiteral("sun"), local);
        ui->tap(at.x(), at.y());
    }
    // There is no drain before this step, so the final check also proves that picking a card by
    // its tile sends no operation frame.
    QVERIFY(bringToCentre(QStringLiteral("audio"), 1));
    const QPointF at = onCard(QStringLiteral("audio"), cardPicture);
    ui->tap(at.x(), at.y());
    QCOMPARE(operationFrames(), QVector<QByteArray>());
}

void tst_Operation::sideCardOnlyTurns()
{
    QVERIFY(ui->sendOperation(allSix));
    QVERIFY(bringToCentre(QStringLiteral("sun"), 0));
    ui->drain();

    // The audio card lies right of the sun card; touch its "Solarium" button.
    const QPointF at = onCard(QStringLiteral("audio"), programButton(1));
    // Makes sure that the tap can reach the side card at all. The centred card ends at 640 + 375 =
    // 1015 and the window at 1280; a point outside that range would make the test pass or fail for
    // the wrong reason.
    QVERIFY2(at.x() > 1015 && at.x() < 1280, "the button of the side card is not in view");
    ui->tap(at.x(), at.y());

    QTRY_VERIFY(settled(QStringLiteral("audio")));
    QCOMPARE(ui->read("quickStartRow", "currentIndex").toInt(), 1);
    // On a centred audio card this same button sends a frame. On a side card the touch is used up
    // by turning the carousel.
    QCOMPARE(operationFrames(), QVector<QByteArray>());
}

void tst_Operation::carouselFollowsConfiguration()
{
    QVERIFY(ui->sendOperation(allSix));
    QVERIFY(bringToCentre(QStringLiteral("vocara"), 2));
    ui->screenshot(QStringLiteral("operation-six-components"));

    // The same configuration again: no rebuild, the carousel stays put.
    QVERIFY(ui->sendOperation(allSix));
    // Read without waiting: a rebuild would have put the index back to the first card.
    QCOMPARE(carouselIndex(), 2);
    QVERIFY(settled(QStringLiteral("vocara")));

    // Two components: both cards in view, the current one in the middle.
    QVERIFY(ui->sendOperation(sunAndAudio));
    QCOMPARE(ui->read("operationCarousel", "count").toInt(), 2);
    QTRY_VERIFY(settled(QStringLiteral("sun")));
    // (375, 277) is the middle of a card in its own coordinates. With just two cards the second
    // one must still lie beside the first and not outside the window.
    const QPointF audio = onCard(QStringLiteral("audio"), QPointF(375, 277));
    QVERIFY2(audio.x() > 0 && audio.x() < 1280 - 1, qPrintable(QString::number(audio.x())));
    QVERIFY(card(QStringLiteral("audio"))->isVisible());
    QCOMPARE(ui->read("quickStartRow", "currentIndex").toInt(), 0);
    ui->screenshot(QStringLiteral("operation-two-components"));

    QVERIFY(ui->sendOperation(sunOnly));
    QCOMPARE(ui->read("operationCarousel", "count").toInt(), 1);
    QTRY_VERIFY(settled(QStringLiteral("sun")));
    ui->screenshot(QStringLiteral("operation-one-component"));

    // A rebuild keeps the states last received.
    QVERIFY(ui->sendOperation(allSix));
    QCOMPARE(ui->read("operationCarousel", "count").toInt(), 6);
    // State 2 marks the program that is on, here the first one of the sun. Row 3 is the aircon,
    // which allSix reports as off.
    QCOMPARE(role("operationSelectModel", 0, "compSubmenu1State").toInt(), 2);
    QCOMPARE(role("operationSelectModel", 3, "setting").toBool(), false);
}

void tst_Operation::quickStartTiles()
{
    QVERIFY(ui->sendOperation(sunAndAudio));
    // The configuration left by the test before may differ, so wait until the sun card is in the
    // middle.
    QTRY_VERIFY(settled(QStringLiteral("sun")));

    // Voice is not available (state 0) and has no card: nothing happens.
    QCOMPARE(role("operationDefaultModel", 2, "qsState").toInt(), 0);
    const QPointF voice = quickStartTile(2);
    ui->tap(voice.x(), voice.y());
    // Compared straight after the tap: neither the row nor the carousel may react to a tile
    // without a card.
    QCOMPARE(ui->read("quickStartRow", "currentIndex").toInt(), 0);
    QCOMPARE(carouselIndex(), 0);

    QVERIFY(bringToCentre(QStringLiteral("audio"), 1));
    QCOMPARE(ui->read("quickStartRow", "currentIndex").toInt(), 1);
    QCOMPARE(carouselIndex(), 1);

    // The carousel's arrows move the row along.
    ui->tap(33, 305);
    QTRY_VERIFY(settled(QStringLiteral("sun")));
    QCOMPARE(ui->read("quickStartRow", "currentIndex").toInt(), 0);
}

void tst_Operation::quickStartTouchAreaIsFullSizeOnSmallTiles_data()
{
    // Tile-local points 4 pixels inside the corners of the 144 x 144 touch
    // area at (34, 15), outside the icon drawn at 0.7 on tiles not current.
    QTest::addColumn<QPointF>("local");
    // A 144-pixel square drawn at 0.7 about its centre is 100.8 pixels wide and leaves 21.6 free
    // on each side. A point 4 pixels in therefore misses the icon but not the touch area.
    QTest::newRow("top left") << QPointF(34 + 4, 15 + 4);
    QTest::newRow("top right") << QPointF(34 + 140, 15 + 4);
    QTest::newRow("bottom left") << QPointF(34 + 4, 15 + 140);
    QTest::newRow("bottom right") << QPointF(34 + 140, 15 + 140);
}

void tst_Operation::quickStartTouchAreaIsFullSizeOnSmallTiles()
{
    QFETCH(QPointF, local);
    QVERIFY(ui->sendOperation(allSix));
    // Makes another tile current first, because the current one is drawn at full size and would
    // not test the small icon.
    QVERIFY(bringToCentre(QStringLiteral("sun"), 0));

    // Voice, position 2, is not current: its icon is drawn small.
    ui->tap(1 + 213 * 2 + local.x(), 626 + local.y());
    QTRY_VERIFY(settled(QStringLiteral("vocara")));
    QCOMPARE(ui->read("quickStartRow", "currentIndex").toInt(), 2);
}

void tst_Operation::logoHold()
{
    const int pinMenu = ui->key("pinMenu");
    // Counts the requests for the PIN page since the last drain. It empties the record itself, so
    // successive calls do not count a frame twice.
    auto pinRequests = [&] {
        int count = 0;
        const auto frames = ui->drain();
        for (const QCanBusFrame &frame : frames)
            count += frame.payload() == ui->menuFrame(pinMenu, 0);
        return count;
    };
    // With this setting at 0 a short tap on the logo must do nothing; at 1, tested at the end, the
    // tap is enough.
    ui->setRegistry("quickMenuEntrance", 0);
    ui->drain();

    ui->tap(120, 30);
    QCOMPARE(pinRequests(), 0);
    // Released before the hold time: nothing. The time is made long for
    // this, so a loaded machine cannot stretch the short hold past it.
    QCOMPARE(ui->read("logoHold", "interval").toInt(), 2000);
    // Ten minutes instead of two seconds.
    QVERIFY(ui->write("logoHold", "interval", 600000));
    ui->hold(120, 30, 300);
    // The release must stop the timer. If it kept running, the request would still come, long
    // after the finger had left.
    QVERIFY(!ui->read("logoHold", "running").toBool());
    QCOMPARE(pinRequests(), 0);
    QVERIFY(ui->write("logoHold", "interval", 2000));

    // The hold ends only on release: a finger that slid off the logo still
    // opens the PIN page, after two seconds.
    QSignalSpy held(ui->item("logoHold"), SIGNAL(held()));
    qint64 heldMs = 0;
    // Presses on the logo, slides to a point well away from it and keeps the finger down until the
    // condition is true. The time held is returned in heldMs.
    QVERIFY(ui->holdUntil(
        QPointF(120, 30), QPointF(640, 400), [&] { return !held.isEmpty(); }, &heldMs));
    QVERIFY(heldMs >= 2000);
    // Exactly one request, so the hold does not repeat it while the finger stays down.
    QCOMPARE(pinRequests(), 1);

    ui->setRegistry("quickMenuEntrance", 1);
    ui->tap(120, 30);
    QCOMPARE(pinRequests(), 1);
    // The harness is shared, so the setting is put back for the tests that follow.
    ui->setRegistry("quickMenuEntrance", 0);
}

void tst_Operation::serviceModeEnd()
{
    QByteArray serviceMode = allSix;
    // The service-mode flag is the one byte that differs from allSix, so the components stay as
    // they were and the notice is the change being tested.
    serviceMode[3] = 1;
    QVERIFY(ui->sendOperation(serviceMode));
    QVERIFY(ui->isShown(QStringLiteral("serviceModeText")));
    QVERIFY(ui->isShown(QStringLiteral("serviceModeArea")));
    QCOMPARE(ui->read("serviceModeText", "text").toString(),
             QStringLiteral("service mode without tanning"));
    ui->screenshot(QStringLiteral("operation-service-mode"));
    ui->drain();

    QCOMPARE(ui->read("serviceModeHold", "interval").toInt(), 2000);
    // Lengthened for the short hold and set back afterwards, for the same reason as in logoHold().
    QVERIFY(ui->write("serviceModeHold", "interval", 600000));
    ui->hold(1165, 91, 300);
    QVERIFY(!ui->read("serviceModeHold", "running").toBool());
    QCOMPARE(operationFrames(), QVector<QByteArray>());
    QVERIFY(ui->write("serviceModeHold", "interval", 2000));

    // Held, even with the finger slid off the area, until the two seconds end.
    QSignalSpy held(ui->item("serviceModeHold"), SIGNAL(held()));
    qint64 heldMs = 0;
    QVERIFY(ui->holdUntil(
        QPointF(1165, 91), QPointF(900, 300), [&] { return !held.isEmpty(); }, &heldMs));
    QVERIFY(heldMs >= 2000);
    // Comparing the whole list proves that the hold sent this one operation frame and no second
    // one.
    QCOMPARE(operationFrames(),
             QVector<QByteArray> {operationFrame("operation_serviceMode_off", 0)});

    // Answers as the controller with the flag cleared; text and touch area must both disappear.
    QVERIFY(ui->sendOperation(allSix));
    QVERIFY(!ui->isShown(QStringLiteral("serviceModeText")));
    QVERIFY(!ui->isShown(QStringLiteral("serviceModeArea")));
}

void tst_Operation::demoModeChangesOnlyTheCard()
{
    // The old harness has to go first. Assigning the new one directly would construct it while the
    // old one still existed on the same port.
    ui.reset();
    ui = std::make_unique<UiHarness>(testCanPort());
    QVERIFY(ui->start(QStringLiteral("demoMode=1")));
    QTRY_VERIFY(settled(QStringLiteral("sun")));

    QPointF at = onCard(QStringLiteral("sun"), programButton(2));
    ui->tap(at.x(), at.y());
    // No controller message follows the tap, so the card must have changed by the touch itself.
    // The second program goes to 2 (on), the first drops from 2 to 1 (offered but off), and the
    // fourth stays 0 because the sun has none.
    QCOMPARE(role("operationSelectModel", 0, "config").toInt(), 2);
    QCOMPARE(role("operationSelectModel", 0, "compSubmenu1State").toInt(), 1);
    QCOMPARE(role("operationSelectModel", 0, "compSubmenu2State").toInt(), 2);
    QCOMPARE(role("operationSelectModel", 0, "compSubmenu3State").toInt(), 1);
    QCOMPARE(role("operationSelectModel", 0, "compSubmenu4State").toInt(), 0);

    QVERIFY(bringToCentre(QStringLiteral("aroma"), 4));
    at = onCard(QStringLiteral("aroma"), cardSwitch);
    ui->tap(at.x(), at.y());
    // Aroma is on at the start, as the default record below still shows, so one touch on the
    // switch turns it off.
    QCOMPARE(role("operationSelectModel", 4, "setting").toBool(), false);

    // The quick-start row and the default records stay as they were.
    QCOMPARE(role("operationDefaultModel", 0, "config").toInt(), 1);
    QCOMPARE(role("operationDefaultModel", 0, "compSubmenu1State").toInt(), 2);
    QCOMPARE(role("operationDefaultModel", 4, "setting").toBool(), true);
    QCOMPARE(role("operationDefaultModel", 4, "qsState").toInt(), 2);
}

// Creates main(). The moc output included below supplies the meta-object of the class declared in
// this source file.
QTEST_MAIN(tst_Operation)
#include "tst_operation.moc"
