// The operation message (component states, service mode, backlight) and the
// audio module's voice table transfer, over a virtualcan bus.

#include "linkfixture.h"
#include "testport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <algorithm>

// The peer and each link fixture use this one port, which puts them on the same virtual bus.
static const quint16 busPort = testCanPort();

using Bytes = QByteArray;
using Frames = QVector<QByteArray>;
static Bytes b(std::initializer_list<int> values)
{
    return CanPeer::bytes(values);
}

// The audio module's side of a voice table transfer.
struct VoiceTransfer
{
    // Frames in sending order. start() leaves earlier ones in place, so a second start() on the
    // same object appends a retry behind a failed transfer.
    Frames frames;
    // Sum of the row bytes modulo 256, without the leading 70 of each data frame. end() puts it
    // into the closing frame.
    quint8 sum = 0;
    int rows = 0;

    // Opens a transfer with the announced number of rows in byte 2. Resetting sum and rows makes a
    // later end() describe the new transfer alone, even if frames of an older one are still in the
    // list.
    VoiceTransfer &start(int announced)
    {
        frames << b({71, 1, announced, 0, 0, 0, 0, 0});
        sum = 0;
        rows = 0;
        return *this;
    }
    // One row of 21 bytes in three data frames, zero-filled after the text.
    VoiceTransfer &row(const QByteArray &text)
    {
        // Cutting first keeps the fill length below from going negative: 26 letters become 21 and
        // need no fill, "English" has 7 and gets 14 zeros.
        QByteArray bytes = text.left(21);
        bytes.append(QByteArray(21 - bytes.size(), '\0'));
        // Frame 0 carries bytes 0-6, frame 1 bytes 7-13 and frame 2 bytes 14-20, each behind the
        // 70, which makes the full eight bytes of a CAN frame.
        for (int f = 0; f < 3; ++f) {
            QByteArray frame(1, char(70));
            frame.append(bytes.mid(f * 7, 7));
            // mid(1) leaves the 70 out of the sum. The zero fill is included but adds nothing.
            for (char c : frame.mid(1))
                sum = quint8(sum + quint8(c));
            frames << frame;
        }
        ++rows;
        return *this;
    }
    // Closes the transfer with matching values. The row is a zero-based index, so two rows are
    // closed with 1.
    VoiceTransfer &end() { return endWith(rows - 1, sum); }
    // Closes the transfer with freely chosen values, for a row index or sum that does not match
    // the rows sent.
    VoiceTransfer &endWith(int lastRow, int byteSum)
    {
        frames << b({71, 1, lastRow, 1, byteSum, 0, 0, 0});
        return *this;
    }
    // Byte 1 is 0 here and 1 in the other control frames: the module no longer offers a table.
    VoiceTransfer &off()
    {
        frames << b({71, 0, 0, 0, 0, 0, 0, 0});
        return *this;
    }
};

// Makes the frame list a meta type, so that it can be a test data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Frames)

class tst_CanMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void operationMessageInOrder();
    void operationComponents_data();
    void operationComponents();
    void backlight();
    void backlightNotWrittenIsTriedAgain_data();
    void backlightNotWrittenIsTriedAgain();

    void voiceTransfer_data();
    void voiceTransfer();

private:
    // Sends an operation message with these bytes 1 to 6 and returns the signals it caused as text
    // lines.
    QStringList operation(std::initializer_list<int> bytes1to6);

    // Shared by the fixtures of all rows, and also the source of the value identifier in
    // voiceTransfer(). As the first member it is destroyed last, after the fixture that was given
    // it.
    Defines m_registry;
    // One peer for the whole run, while the fixture is replaced for each test row.
    std::unique_ptr<CanPeer> m_peer;
    std::unique_ptr<LinkFixture> m_fixture;
};

// The peer connects before any fixture exists. The first on a virtualcan port holds the bus
// server, so the server outlives the links that come and go.
void tst_CanMessages::initTestCase()
{
    m_peer = std::make_unique<CanPeer>(busPort);
    QVERIFY(m_peer->connect());
}

// Qt Test calls this before each data row too, so a row does not inherit the page, brightness or
// voice table of the row before it.
void tst_CanMessages::init()
{
    m_fixture = std::make_unique<LinkFixture>(m_registry, busPort);
    QVERIFY(m_fixture->connect(*m_peer));
}

// The fixture is settled while the peer is still there, then destroyed. Clearing the peer comes
// last, so that frames of this row are not counted in the next one.
void tst_CanMessages::cleanup()
{
    m_fixture->settle(*m_peer);
    m_fixture.reset();
    m_peer->clear();
}

// Adds the leading 2 and a zero byte 7, then waits for ten signals: six components, visible,
// serviceMode, tanningEnd and menu. Without them it returns a single line, so that a size check
// against 10 fails and last() still has an element to read.
QStringList tst_CanMessages::operation(std::initializer_list<int> bytes1to6)
{
    QByteArray payload(1, char(2));
    payload += b(bytes1to6);
    payload.append(char(0));
    if (!m_fixture->fromController(*m_peer, payload, 10))
        return {QStringLiteral("(no answer)")};
    return m_fixture->events;
}

void tst_CanMessages::operationMessageInOrder()
{
    // The lists are compared whole, so the order of the signals is checked as well as their
    // content.
    const QStringList expected = {
        "comp sun 0 0 0 0 0 0 0",
        "comp audio 0 0 0 0 0 0 0",
        "comp vocara 0 0 0 0 0 0 0",
        "comp aircon 0 0 0 0 0 0 0",
        "comp aroma 0 0 0 0 0 0 0",
        "comp ruriRavo 0 0 0 0 0 0 0",
        "visible 0 0 0 0 0 0",
        "serviceMode ",
        "tanningEnd 0",
        "menu 0 0 0 0",
    };
    // Leave the operation page first: the message must bring it back.
    QVERIFY(m_fixture->fromController(*m_peer, b({4, 9, 0, 0, 0, 0, 0, 0}), 2));
    QCOMPARE(operation({0, 0, 0, 0, 0, 0}), expected);
    QCOMPARE(m_fixture->link().commandedPage(), 0);
    // The link starts from brightness 100 and an idle message asks for 100 again, so nothing is
    // written and no file appears.
    QVERIFY(!QFile::exists(m_fixture->backlightFile()));
}

// Bytes 1-6 of an operation message, and lines that must be among its signals.
void tst_CanMessages::operationComponents_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<QStringList>("expected");

    const auto row = [](const char *name, std::initializer_list<int> bytes, QStringList expected) {
        QTest::newRow(name) << b(bytes) << expected;
    };
    // Byte 1 holds the three sun fields, two bits each from the low end: 2 is binary 10, so the
    // first field is 2 and the others are 0. The fifth number names the field that is on.
    row("sun 1 on", {2, 0, 0, 0, 0, 0}, {"comp sun 2 0 0 0 1 1 2", "visible 1 0 0 0 0 0"});
    // 0x3F sets all three fields to 3. The component stays visible, but no field counts as the one
    // that is on, so the fifth number is 0.
    row("sun all 3", {0x3F, 0, 0, 0, 0, 0}, {"comp sun 3 3 3 0 0 1 2", "visible 1 0 0 0 0 0"});
    // 0x2A is binary 10 10 10: all three fields are on and the highest one is reported.
    row("sun 3 wins", {0x2A, 0, 0, 0, 0, 0}, {"comp sun 2 2 2 0 3 1 2"});
    row("sun 2 over 1", {0x0A, 0, 0, 0, 0, 0}, {"comp sun 2 2 0 0 2 1 2"});
    row("sun present off", {0x01, 0, 0, 0, 0, 0}, {"comp sun 1 0 0 0 0 1 2"});
    // The audio fields are spread over two bytes: the first is bits 6-7 of byte 1, the second bits
    // 2-3 of byte 2, the third bits 0-1 of byte 2.
    row("audio solarium on", {0x80, 0, 0, 0, 0, 0},
        {"comp audio 2 0 0 1 1 1 2", "visible 0 1 0 0 0 0"});
    // With audio present but nothing on, the fourth and fifth numbers are 2 and 4, not the zeros
    // of an absent component.
    row("audio present off", {0x40, 0, 0, 0, 0, 0},
        {"comp audio 1 0 0 2 4 0 1", "visible 0 1 0 0 0 0"});
    row("audio salon on", {0x40, 0x08, 0, 0, 0, 0}, {"comp audio 1 2 0 1 2 1 2"});
    row("audio bluetooth on", {0, 0x02, 0, 0, 0, 0}, {"comp audio 0 0 2 1 3 1 2"});
    // All three audio fields are 2. The second wins, over the first as well as the third.
    row("audio salon over bluetooth", {0x80, 0x0A, 0, 0, 0, 0}, {"comp audio 2 2 2 1 2 1 2"});
    row("audio field 3 present", {0xC0, 0, 0, 0, 0, 0},
        {"comp audio 3 0 0 2 4 0 1", "visible 0 1 0 0 0 0"});
    // Vocara is bits 4-5 of byte 2, so 0x30 is the value 3. Unlike sun and audio, a 3 hides this
    // component.
    row("vocara 3 hidden", {0, 0x30, 0, 0, 0, 0},
        {"comp vocara 0 0 0 0 0 0 3", "visible 0 0 0 0 0 0"});
    row("vocara on", {0, 0x20, 0, 0, 0, 0}, {"comp vocara 0 0 0 0 0 1 2", "visible 0 0 1 0 0 0"});
    // Aircon is bits 6-7 of byte 2: 0x40 gives 1, which is visible but off.
    row("aircon off", {0, 0x40, 0, 0, 0, 0}, {"comp aircon 0 0 0 0 0 0 1", "visible 0 0 0 1 0 0"});
    row("aroma on", {0, 0, 0x02, 0, 0, 0}, {"comp aroma 0 0 0 0 0 1 2", "visible 0 0 0 0 1 0"});
    // Bits 2-3 of byte 3, so 0x04 gives 1. Aroma has bits 0-1 of the same byte.
    row("aqua off", {0, 0, 0x04, 0, 0, 0}, {"comp ruriRavo 0 0 0 0 0 0 1", "visible 0 0 0 0 0 1"});
    row("byte 3 high bits ignored", {0, 0, 0xF0, 0, 0, 0}, {"visible 0 0 0 0 0 0"});
    // With every field at 3, sun and audio stay visible and the other four are hidden.
    row("everything", {0xFF, 0xFF, 0xFF, 0, 0, 0},
        {"comp sun 3 3 3 0 0 1 2", "comp audio 3 3 3 2 4 0 1", "comp vocara 0 0 0 0 0 0 3",
         "comp ruriRavo 0 0 0 0 0 0 3", "visible 1 1 0 0 0 0"});
    row("service mode without tanning", {0, 0, 0, 1, 0, 0},
        {"serviceMode service mode without tanning"});
    row("service mode with tanning", {0, 0, 0, 2, 0, 0}, {"serviceMode service mode with tanning"});
    row("service mode 3 is none", {0, 0, 0, 3, 0, 0}, {"serviceMode "});
    // Bit 1 of byte 5 decides tanningEnd, so 2 and 3 both give 1. Bit 0 alone, tanning active,
    // gives 0.
    row("tanning end", {0, 0, 0, 0, 2, 0}, {"tanningEnd 1"});
    row("tanning active and end", {0, 0, 0, 0, 3, 0}, {"tanningEnd 1"});
    row("tanning active only", {0, 0, 0, 0, 1, 0}, {"tanningEnd 0"});
    row("language English", {0, 0, 0, 0, 0, 1}, {"menu 0 0 0 1"});
}

void tst_CanMessages::operationComponents()
{
    QFETCH(Bytes, bytes);
    QFETCH(QStringList, expected);

    QByteArray payload(1, char(2));
    payload += bytes;
    payload.append(char(0x55)); // byte 7 is not evaluated
    QVERIFY(m_fixture->fromController(*m_peer, payload, 10));
    // Looks for each expected line anywhere among the signals; the order is left to
    // operationMessageInOrder(). A failure prints all lines received.
    for (const QString &line : qAsConst(expected))
        QVERIFY2(m_fixture->events.contains(line),
                 qPrintable(m_fixture->events.join(QLatin1String("\n"))));
}

// Dimmed to 30 while tanning runs outside service mode; written only on change.
void tst_CanMessages::backlight()
{
    const QString file = m_fixture->backlightFile();
    // "(none)" tells a missing file from an empty one, so a write that did not happen can be
    // checked for.
    const auto content = [&file]() -> QByteArray {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };

    QCOMPARE(operation({0, 0, 0, 0, 1, 0}).size(), 10);
    QCOMPARE(content(), QByteArray("30"));
    // Once the file is gone, a new one would prove another write. The same message again must not
    // create it.
    QFile::remove(file);
    QCOMPARE(operation({0, 0, 0, 0, 1, 0}).size(), 10);
    QCOMPARE(content(), QByteArray("(none)"));
    QCOMPARE(operation({0, 0, 0, 0, 0, 0}).size(), 10);
    QCOMPARE(content(), QByteArray("100"));
    QFile::remove(file);
    // The 3 gives no service mode text, yet it counts as service mode for the brightness: the
    // value stays at 100 and nothing is written.
    QCOMPARE(operation({0, 0, 0, 3, 1, 0}).size(), 10); // service mode: full brightness
    QCOMPARE(content(), QByteArray("(none)"));
    // Tanning active and end together still dim the display.
    QCOMPARE(operation({0, 0, 0, 0, 3, 0}).last(), QStringLiteral("menu 0 0 0 0"));
    QCOMPARE(content(), QByteArray("30"));
    QCOMPARE(m_fixture->link().lastBacklight(), 30);
}

// A brightness that does not reach the backlight is not taken as applied:
// the next operation message writes it again. /dev/full refuses every write
// (ENOSPC) the way a backlight driver refuses a value it rejects (EINVAL):
// the file opens, the write fails.
void tst_CanMessages::backlightNotWrittenIsTriedAgain_data()
{
    QTest::addColumn<QString>("failing");
    QTest::newRow("file cannot be opened") << QStringLiteral("missing/brightness");
    QTest::newRow("value refused by the driver") << QStringLiteral("/dev/full");
}

void tst_CanMessages::backlightNotWrittenIsTriedAgain()
{
    QFETCH(QString, failing);
    QTemporaryDir dir;
    // The directory "missing" is never created, so opening fails. filePath() returns an absolute
    // path unchanged, which lets /dev/full through as it is.
    m_fixture->setBacklightFile(QDir(dir.path()).filePath(failing));
    QCOMPARE(operation({0, 0, 0, 0, 1, 0}).size(), 10); // decoding goes on
    QCOMPARE(m_fixture->link().lastBacklight(), 100);
    // The second message fails as well, and the value reported must still be the 100 from before.
    QCOMPARE(operation({0, 0, 0, 0, 1, 0}).size(), 10);
    QCOMPARE(m_fixture->link().lastBacklight(), 100);

    const QString working = dir.filePath(QStringLiteral("brightness"));
    m_fixture->setBacklightFile(working);
    // The same message for the third time. It is written only because the failures left 100 as the
    // applied value; had 30 been remembered, it would look unchanged.
    QCOMPARE(operation({0, 0, 0, 0, 1, 0}).size(), 10);
    QCOMPARE(m_fixture->link().lastBacklight(), 30);
    QFile file(working);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("30"));
}

// Frames of the audio module, then the controller asks for audio_language_value
// with a row number; the re-send requests the display sent on the way.
void tst_CanMessages::voiceTransfer_data()
{
    QTest::addColumn<Frames>("audio");
    QTest::addColumn<int>("resends");
    QTest::addColumn<quint32>("row");
    QTest::addColumn<QString>("text");

    // The deduced return type is a value, so the chain's reference to the temporary is copied
    // before the temporary ends.
    const auto two = [] { return VoiceTransfer().start(2).row("Deutsch").row("English"); };
    // The letters add up to 720 and 714, together 1434, which is 154 modulo 256. Closing with 155
    // or 0 is therefore a wrong sum.
    const int goodSum = two().sum;

    QTest::newRow("two rows, row 1") << two().end().frames << 0 << 1u << "English";
    QTest::newRow("two rows, row 0") << two().end().frames << 0 << 0u << "Deutsch";
    QTest::newRow("row without data") << two().end().frames << 0 << 2u << "";
    QTest::newRow("last row 29") << two().end().frames << 0 << 29u << "";
    QTest::newRow("row 30 is outside") << two().end().frames << 0 << 30u << "";
    // As a signed 32-bit number this row would be -1, so it also covers a row below the table.
    QTest::newRow("largest row number") << two().end().frames << 0 << 0xFFFFFFFFu << "";
    // One failure asks for the table again but keeps the rows already received readable.
    QTest::newRow("wrong sum") << two().endWith(1, goodSum + 1).frames << 1 << 1u << "English";
    QTest::newRow("wrong row count") << two().endWith(2, goodSum).frames << 1 << 0u << "Deutsch";
    // Each wrong closing frame counts as a failure, even without a new start. After the third, the
    // placeholder replaces the rows.
    QTest::newRow("three failures")
        << two().endWith(1, 0).endWith(1, 0).endWith(1, 0).frames << 3 << 0u << "language...";
    // The fourth failure sends no further request, so the count stays at 3.
    QTest::newRow("four failures, three requests")
        << two().endWith(1, 0).endWith(1, 0).endWith(1, 0).endWith(1, 0).frames << 3 << 0u
        << "language...";
    VoiceTransfer retry = two().endWith(1, 0).endWith(1, 0);
    retry.start(2).row("Deutsch").row("Francais").end();
    QTest::newRow("good transfer after two failures") << retry.frames << 2 << 1u << "Francais";
    // After the three failures a good transfer brings the texts back without another request.
    VoiceTransfer failedAgain = two().endWith(1, 0).endWith(1, 0).endWith(1, 0);
    failedAgain.start(2).row("Deutsch").row("English").end();
    QTest::newRow("good transfer ends the failures") << failedAgain.frames << 3 << 1u << "English";
    QTest::newRow("no table offered") << two().end().off().frames << 0 << 1u << "no selection";
    QTest::newRow("full 21 bytes")
        << VoiceTransfer().start(1).row("ABCDEFGHIJKLMNOPQRSTUVWXYZ").end().frames << 0 << 0u
        << "ABCDEFGHIJKLMNOPQRSTU";
    // The literal is split because the hex escape would otherwise take in the following "a" as
    // another digit.
    QTest::newRow("Latin-1") << VoiceTransfer()
                                    .start(1)
                                    .row("Fran\xe7"
                                         "ais")
                                    .end()
                                    .frames
                             << 0 << 0u
                             << QString::fromLatin1("Fran\xe7"
                                                    "ais");
    VoiceTransfer noStart;
    noStart.frames << b({71, 1, 0, 0, 0, 0, 0, 0}); // offered, but data come without a new start
    noStart.row("Dansk");
    // Must follow row(), which computes the sum passed here.
    noStart.endWith(0, noStart.sum);
    QTest::newRow("data kept without start frame") << noStart.frames << 0 << 0u << "Dansk";
}

void tst_CanMessages::voiceTransfer()
{
    QFETCH(Frames, audio);
    QFETCH(int, resends);
    QFETCH(quint32, row);
    QFETCH(QString, text);

    for (const QByteArray &frame : qAsConst(audio))
        m_peer->send(16, frame);
    // The identifier comes from the registry and goes into bytes 1 and 2, high byte first. The row
    // follows in bytes 3 to 6, also high byte first.
    const int id = int(m_registry.value(QStringLiteral("audio_language_value")));
    QVERIFY(
        m_fixture->fromController(*m_peer,
                                  b({5, id >> 8, id & 0xff, int(row >> 24), int(row >> 16 & 0xff),
                                     int(row >> 8 & 0xff), int(row & 0xff), 0}),
                                  1));
    QCOMPARE(m_fixture->events, QStringList {QStringLiteral("value %1 %2").arg(id).arg(text)});

    // A marker command: every re-send request was sent before it.
    m_fixture->link().menuInteraction(1);
    QVERIFY(m_peer->waitForFrames(1));
    // Waiting for the marker gives the re-send requests time to arrive; counting earlier could
    // miss some.
    QVERIFY(QTest::qWaitFor([&] {
        return std::any_of(m_peer->frames().cbegin(), m_peer->frames().cend(),
                           [](const QCanBusFrame &f) {
                               return f.payload() == CanPeer::sealed({5, 0, 1, 0, 0, 0, 0});
                           });
    }));
    int requests = 0;
    for (const QCanBusFrame &frame : m_peer->frames()) {
        if (frame.frameId() == 29) {
            QCOMPARE(frame.payload(), b({72, 0, 0, 0, 0, 0, 0, 72}));
            ++requests;
        }
    }
    // An exact comparison, so a surplus request fails as much as a missing one.
    QCOMPARE(requests, resends);
}

QTEST_GUILESS_MAIN(tst_CanMessages)
#include "tst_canmessages.moc"
