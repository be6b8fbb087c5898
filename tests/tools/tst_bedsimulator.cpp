// The simulated bed on its own: its codec, its controller logic, the candump
// log and the console, driven without a bus, and its replay onto a bus
// peer. What it says to a real display link is the end-to-end test's
// business (tests/e2e).

#include "audiomodule.h"
#include "bedcontroller.h"
#include "bedsimulator.h"
#include "candumplog.h"
#include "simconsole.h"
#include "simframes.h"
#include "simidentifiers.h"

#include "builtprogram.h"
#include "canpeer.h"
#include "testport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// Takes ints so that values above 127, such as 0x96, can be written without a cast. char(v) keeps
// the low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(char(v));
    return data;
}

// Bytes 0-6 and their sum, as the display seals its frames.
QByteArray sealed(std::initializer_list<int> values)
{
    // The sum is taken over the seven bytes given: {4, 15, 2, 0, 0, 0, 0} gets 21 as its eighth
    // byte. Call it with exactly seven values, as a frame of another length is malformed.
    QByteArray data = bytes(values);
    data.append(char(SimFrames::checksum(data)));
    return data;
}

int id(const char *key)
{
    return SimIdentifiers::id(key);
}

// Goes through the real decoder, so a wrongly built payload reaches the controller as a malformed
// frame and not as the intended one.
SimFrames::DisplayFrame fromDisplay(const QByteArray &payload)
{
    return SimFrames::readDisplayFrame(SimBus::displayToBase, payload);
}

SimFrames::DisplayFrame touch(const char *element, quint32 value = 0)
{
    // Number and value are sent with the high byte first. 417 is 0x01A1 and becomes 1, 161; the
    // value 12345 is 0x3039 and fills the last two bytes with 0x30, 0x39.
    const int e = id(element);
    return fromDisplay(sealed({5, e >> 8, e & 0xff, int(value >> 24), int((value >> 16) & 0xff),
                               int((value >> 8) & 0xff), int(value & 0xff)}));
}

// Reports a page and its sub-page as the display does; index 0 is used for a page without a
// sub-page.
SimFrames::DisplayFrame menuFrame(int page, int index)
{
    return fromDisplay(sealed({4, page, index, 0, 0, 0, 0}));
}

// A controller with every frame it sends written down.
struct Bed
{
    BedController bed;
    // In sending order, oldest first. The search functions below run from the end to find the
    // latest.
    QVector<QByteArray> sent;

    Bed()
    {
        // Frames with other identifiers are left out, so the checks see what is meant for the
        // display. The lambda holds this, which is fine as the connection ends with the member
        // bed.
        QObject::connect(&bed, &BedController::send, [this](quint32 canId, const QByteArray &p) {
            if (canId == SimBus::baseToDisplay)
                sent << p;
        });
    }

    // Hands over the frames and empties the list. After it lastMenu() and lastValue() see just
    // what is sent from then on, which is how a test ties an answer to one frame.
    QVector<QByteArray> take()
    {
        QVector<QByteArray> out;
        out.swap(sent);
        return out;
    }

    // The last menu message sent: page, flag, level.
    QByteArray lastMenu() const
    {
        for (int i = sent.size() - 1; i >= 0; --i)
            if (quint8(sent.at(i).at(0)) == SimBus::msgMenu)
                return sent.at(i);
        // An empty array makes a comparison fail in the ordinary way when no menu message was
        // sent.
        return {};
    }

    // The value last sent for a variable, or -1.
    qint64 lastValue(const char *key) const
    {
        // Matches the message type and the two number bytes, then puts four value bytes together.
        // The result is 64 bits wide, so even 0xFFFFFFFF stays positive and differs from -1.
        const int v = id(key);
        for (int i = sent.size() - 1; i >= 0; --i) {
            const QByteArray &p = sent.at(i);
            if (quint8(p.at(0)) == SimBus::msgVariable &&
                (quint8(p.at(1)) << 8 | quint8(p.at(2))) == v)
                return qint64(quint8(p.at(3))) << 24 | quint8(p.at(4)) << 16 |
                       quint8(p.at(5)) << 8 | quint8(p.at(6));
        }
        // Means that the variable was not sent since the last take(), which some tests expect.
        return -1;
    }

    // Takes the way a user would: open the PIN page, then report levels 1 up to the wanted one.
    // The bed is left on the PIN page and the frames sent meanwhile stay in the list.
    void grantLevelThroughPin(int level)
    {
        bed.receive(menuFrame(SimBus::PinPage, 0));
        for (int l = 1; l <= level; ++l)
            bed.receive(
                touch(QStringLiteral("securelevel_set_level%1").arg(l).toLatin1().constData()));
    }
};

} // namespace

// The controller tests feed decoded display frames into a Bed and look at its answers, with no bus
// involved. Frame, log-line and voice tests work on those parts directly. The console and flood
// tests need a whole BedSimulator, and the replay test also a bus with a peer on it.
class TestBedSimulator : public QObject
{
    Q_OBJECT

private slots:
    void identifiersMatchTheSharedNumbering_data();
    void identifiersMatchTheSharedNumbering();
    void readsDisplayFrames_data();
    void readsDisplayFrames();
    void buildsControllerMessages();
    void voiceTransferSum();
    void candumpLines_data();
    void candumpLines();
    void pageAboveGrantedLevelIsRefused();
    void staleKeepAliveDoesNotBounceThePage();
    void subPageReportSendsItsValues();
    void interactionSetsPendingUntilSaveOrDiscard_data();
    void interactionSetsPendingUntilSaveOrDiscard();
    void clockStepsWrapAndResetUnsets();
    void serviceCodeIsStoredAndReported();
    void serviceCodeEqualToLevel3IsRefused();
    void operationFramesChangeComponents();
    void tanningCycleRunsThroughItsStates();
    void eventLogResetSendsEmptyLines();
    void consoleCommands_data();
    void consoleCommands();
    void floodSendsValuesAtItsPace();
    void replayEndsOnlyWhenTheLastFrameIsOnTheBus();
};

void TestBedSimulator::identifiersMatchTheSharedNumbering_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("first") << "operation_serviceMode_off" << 100;
    QTest::newRow("volume up") << "audio_volumeTanning_up" << 417;
    // The week grids are pinned at both ends. Monday's first number is 166 and Sunday's last 361,
    // which makes 196 numbers or 7 times 28; an entry too many or too few in between would shift
    // the end.
    QTest::newRow("light grid B") << "timerDekoLight_monSun_bOn_hourUp" << 152;
    QTest::newRow("light grid Monday") << "timerDekoLight_mon_aOn_hourUp" << 166;
    QTest::newRow("light grid last") << "timerDekoLight_sun_bOff_minute" << 361;
    QTest::newRow("aroma grid Monday") << "aroma_mon_on_hourUp" << 507;
    QTest::newRow("aroma grid last") << "aroma_sun_off_minute" << 604;
    // The numbering jumps from 604 to 698 between these rows, so it cannot be derived by counting
    // on from the aroma grid.
    QTest::newRow("after the gap") << "eventlog_reset" << 698;
    QTest::newRow("last") << "securelevel_set_level3" << 704;
    QTest::newRow("unknown") << "no_such_key" << -1;
}

void TestBedSimulator::identifiersMatchTheSharedNumbering()
{
    QFETCH(QString, key);
    QFETCH(int, value);
    QCOMPARE(SimIdentifiers::value(key), value);
    // Known keys are checked in both directions. The -1 of an unknown key has no name to look up.
    if (value > 0)
        QCOMPARE(SimIdentifiers::name(value), key);
}

void TestBedSimulator::readsDisplayFrames_data()
{
    using F = SimFrames::DisplayFrame;
    // The kind is passed as int, since an enum would have to be declared as a metatype before it
    // could be a column.
    QTest::addColumn<quint32>("canId");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("ident");
    QTest::addColumn<quint32>("value");

    QTest::newRow("operation keep-alive")
        << 64u << bytes({2, 0, 0, 0, 0, 0, 0, 2}) << int(F::Operation) << 0 << 0 << 0u << 0u;
    // Byte 4 carries the element and byte 6 its new state; the sum is 2 + 1 + 1 = 4.
    QTest::newRow("sun basic on") << 64u << bytes({2, 0, 0, 0, 1, 0, 1, 4}) << int(F::Operation)
                                  << 0 << 0 << 1u << 1u;
    QTest::newRow("screensaver") << 64u << bytes({3, 1, 0, 0, 0, 0, 0, 4}) << int(F::Screensaver)
                                 << 0 << 0 << 0u << 0u;
    // Page and index sit in bytes 1 and 2, and 4 + 15 + 2 gives the sum 21.
    QTest::newRow("menu 15/2") << 64u << bytes({4, 15, 2, 0, 0, 0, 0, 21}) << int(F::Menu) << 15
                               << 2 << 0u << 0u;
    // The number is 1 * 256 + 161 = 417, and the sum is 5 + 1 + 161 = 167.
    QTest::newRow("volume up") << 64u << bytes({5, 1, 161, 0, 0, 0, 0, 167}) << int(F::Variable)
                               << 0 << 0 << 417u << 0u;
    // 0x0293 is 659 and 0x3039 is 12345, so both fields are read high byte first.
    QTest::newRow("service code") << 64u << sealed({5, 2, 0x93, 0, 0, 0x30, 0x39})
                                  << int(F::Variable) << 0 << 0 << 659u << 12345u;
    // Comes under identifier 29 and not 64: the kind depends on the identifier as well as on the
    // first byte.
    QTest::newRow("voice re-send")
        << 29u << bytes({72, 0, 0, 0, 0, 0, 0, 72}) << int(F::VoiceResend) << 0 << 0 << 0u << 0u;
    // The menu frame from above with a sum one too low. It must be dropped as a whole, so page and
    // index stay 0.
    QTest::newRow("wrong sum") << 64u << bytes({4, 15, 2, 0, 0, 0, 0, 20}) << int(F::Malformed) << 0
                               << 0 << 0u << 0u;
    QTest::newRow("short") << 64u << bytes({2, 0, 0, 0, 0, 0, 2}) << int(F::Malformed) << 0 << 0
                           << 0u << 0u;
    // The sum is right, but a byte that a menu frame does not use is set. A correct sum alone is
    // not enough.
    QTest::newRow("menu spare byte set")
        << 64u << sealed({4, 15, 2, 0, 1, 0, 0}) << int(F::Malformed) << 0 << 0 << 0u << 0u;
    QTest::newRow("operation on a page")
        << 64u << sealed({2, 3, 0, 0, 0, 0, 0}) << int(F::Malformed) << 0 << 0 << 0u << 0u;
    // Correctly sealed but with a first byte that has no meaning here, so it is unknown and not
    // malformed.
    QTest::newRow("unknown message")
        << 64u << sealed({9, 0, 0, 0, 0, 0, 0}) << int(F::Unknown) << 0 << 0 << 0u << 0u;
    // A valid payload under another identifier is not the display's and must not be read as if it
    // were.
    QTest::newRow("other identifier")
        << 65u << bytes({2, 0, 0, 0, 0, 0, 0, 2}) << int(F::Unknown) << 0 << 0 << 0u << 0u;
}

void TestBedSimulator::readsDisplayFrames()
{
    QFETCH(quint32, canId);
    QFETCH(QByteArray, payload);
    QFETCH(int, kind);
    const SimFrames::DisplayFrame f = SimFrames::readDisplayFrame(canId, payload);
    QCOMPARE(int(f.kind), kind);
    // QTEST compares with the column of that name directly, so these columns need no QFETCH.
    QTEST(int(f.page), "page");
    QTEST(int(f.index), "index");
    QTEST(quint32(f.id), "ident");
    QTEST(f.value, "value");
}

// Log dates are packed into bytes 4 and 5. Byte 4 is the year times two plus the month's top bit,
// byte 5 the month's lower three bits followed by five bits for the day. Year 21, month 1, day 15
// give 42 and 32 + 15 = 0x2F; year 26, month 12, day 31 give 53 and 128 + 31 = 0x9F.
void TestBedSimulator::buildsControllerMessages()
{
    // Controller messages are not sealed with a sum: the eighth byte is 0 here, and in log
    // messages it carries data.
    QCOMPARE(SimFrames::menuMessage(15, true, 2, 2, 1), bytes({4, 15, 0, 1, 2, 2, 1, 0}));
    QCOMPARE(SimFrames::screensaverMessage(2, 0), bytes({3, 1, 0, 0, 0, 2, 0, 0}));
    // A value close to the 32-bit limit shows that all four bytes are sent and that none is cut or
    // sign-extended.
    QCOMPARE(SimFrames::variableValue(0x1a2, 0xfffffffe),
             bytes({5, 1, 0xa2, 0xff, 0xff, 0xff, 0xfe, 0}));
    // 08:05 on 15.01.2021, code 42: the packed date bytes 0x2A 0x2F.
    QCOMPARE(SimFrames::eventlog1(3, 8, 5, 21, 1, 15, 42), bytes({6, 3, 8, 5, 0x2a, 0x2f, 0, 42}));
    // December sets the month's top bit in byte 4.
    QCOMPARE(SimFrames::eventlog1(0, 0, 0, 26, 12, 31, 1), bytes({6, 0, 0, 0, 53, 0x9f, 0, 1}));
    QCOMPARE(SimFrames::eventlog2(3, 12, 7, true), bytes({7, 3, 12, 7, 0, 0, 0, 1}));

    BedController bed;
    // All components present: sun 1 on, solarium on, aircon on, the others off.
    QCOMPARE(bed.operationMessage(), bytes({2, 0x96, 0x95, 0x05, 0, 0, 1, 0}));
    // Removing components changes their own bits alone: byte 1 goes from 0x96 to 0x80, byte 3 from
    // 0x05 to 0x01, and the other bytes stay.
    bed.setComponentPresent(BedController::Sun, false);
    bed.setComponentPresent(BedController::RuriRavoComp, false);
    QCOMPARE(bed.operationMessage(), bytes({2, 0x80, 0x95, 0x01, 0, 0, 1, 0}));
}

void TestBedSimulator::voiceTransferSum()
{
    const QStringList rows = {QStringLiteral("Deutsch"), QStringLiteral("Français")};
    const QVector<QByteArray> good = AudioModule::transferFrames(rows, false);
    // One start frame, three data frames for each of the two rows, one end frame. Three frames
    // with seven text bytes give a row 21 bytes.
    QCOMPARE(good.size(), 1 + 6 + 1);
    QCOMPARE(good.first(), bytes({71, 1, 2, 0, 0, 0, 0, 0}));
    // Kept in eight bits, so it wraps at 256 as the transferred sum does. The type byte of the
    // frames is not part of it.
    quint8 sum = 0;
    QByteArray table;
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(quint8(good.at(i).at(0)), SimBus::msgVoiceData);
        table += good.at(i).mid(1);
        for (char c : good.at(i).mid(1))
            sum = quint8(sum + quint8(c));
    }
    // The second row starts at byte 21. The cedilla is the single ISO 8859-1 byte 0xE7, and the
    // literal is split after it so that the following "a" is not read as a hex digit.
    QCOMPARE(table.mid(21, 8), QByteArray("Fran\xe7"
                                          "ais\0",
                                          8));
    // The end frame carries the sum in byte 4, where the start frame has 0.
    QCOMPARE(good.last(), bytes({71, 1, 1, 1, sum, 0, 0, 0}));

    const QVector<QByteArray> bad = AudioModule::transferFrames(rows, true);
    // Start and data frames are the same as in the good transfer. Only the sum at the end is
    // wrong, so the receiver cannot notice before the last frame.
    QCOMPARE(bad.mid(0, 7), good.mid(0, 7));
    QVERIFY(bad.last().at(4) != good.last().at(4));

    AudioModule audio;
    QSignalSpy sent(&audio, &AudioModule::send);
    // Spoils one transfer. The repetition that the display asks for must then be correct.
    audio.corruptNext(1);
    audio.transfer();
    audio.resendRequested();
    // Start and end frame plus three data frames per language, computed from the module's own list
    // so that the list may grow.
    const int perTransfer = 2 + 3 * audio.languages().size();
    QCOMPARE(sent.size(), 2 * perTransfer);
    // Compares the end frames of both transfers, the last of the first half and the last of the
    // second. Argument 1 of the signal is the payload.
    QVERIFY(sent.at(perTransfer - 1).at(1).toByteArray() !=
            sent.at(2 * perTransfer - 1).at(1).toByteArray());
    // The counter is used up by the first transfer and must not go below zero through the second.
    QCOMPARE(audio.corruptTransfers(), 0);
}

void TestBedSimulator::candumpLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("canId");
    QTest::addColumn<QByteArray>("payload");
    // The identifier is hexadecimal: 041 is 65.
    QTest::newRow("menu") << "(1607868245.123456) can0 041#040F000102020100" << true << 65u
                          << bytes({4, 15, 0, 1, 2, 2, 1, 0});
    QTest::newRow("lower case") << "(1607868245.000001) vcan0 01d#4800000000000048" << true << 29u
                                << bytes({72, 0, 0, 0, 0, 0, 0, 72});
    // A frame without data is valid; nothing after the # means a length of zero.
    QTest::newRow("empty data") << "(1607868245.000001) can0 040#" << true << 64u << QByteArray();
    QTest::newRow("remote frame") << "(1607868245.000001) can0 040#R" << false << 0u
                                  << QByteArray();
    // Three digits do not make whole bytes, so the line is refused and not cut to one byte.
    QTest::newRow("odd digits") << "(1607868245.000001) can0 040#123" << false << 0u
                                << QByteArray();
    QTest::newRow("no time") << "can0 040#1122" << false << 0u << QByteArray();
    QTest::newRow("comment") << "# recorded on the bench" << false << 0u << QByteArray();
}

void TestBedSimulator::candumpLines()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    CanDumpLog::Entry e;
    // Refused lines come back as false, and the entry is then not looked at.
    QCOMPARE(CanDumpLog::parseLine(line, &e), valid);
    if (!valid)
        return;
    QTEST(e.frame.frameId(), "canId");
    QTEST(e.frame.payload(), "payload");
    // What is written reads back the same, in the line format of candump -l.
    const QString written = CanDumpLog::formatLine(e.frame, e.interface, e.microseconds);
    // The written line has upper-case hex digits. The expected one is therefore put in upper case,
    // with the interface name turned back: "vcan0 01d#" becomes "vcan0 01D#".
    QCOMPARE(written,
             line.toUpper().replace(e.interface.toUpper(), e.interface) + QLatin1Char('\n'));
}

void TestBedSimulator::pageAboveGrantedLevelIsRefused()
{
    Bed b;
    // The PIN page opens without a level, as it is the place where a level is obtained.
    b.bed.receive(menuFrame(SimBus::PinPage, 0));
    QCOMPARE(b.bed.page(), 2);
    b.take();
    b.bed.receive(menuFrame(SimBus::MainMenuPage, 0));
    QCOMPARE(b.bed.page(), 2);
    // A refusal is answered with a menu message naming the page that stays, here 2 with level 0 in
    // byte 4, so the display can go back to it.
    QCOMPARE(b.lastMenu(), bytes({4, 2, 0, 0, 0, 0, 1, 0}));

    b.bed.receive(touch("securelevel_set_level1"));
    // The granted level is reported, and values follow for the PIN page to move on.
    QCOMPARE(b.lastMenu(), bytes({4, 2, 0, 0, 1, 0, 1, 0}));
    QCOMPARE(b.lastValue("pinPage_menuPinL1_value"), 12345);

    b.bed.receive(menuFrame(SimBus::MainMenuPage, 0));
    QCOMPARE(b.bed.page(), 3);
    // Level 1 is enough for the main menu but not for this page, so the bed stays on 3.
    b.bed.receive(menuFrame(SimBus::UvPage, 0));
    QCOMPARE(b.bed.page(), 3);
    // The level can also be raised from a page other than the PIN page.
    b.bed.receive(touch("securelevel_set_level2"));
    b.bed.receive(menuFrame(SimBus::UvPage, 0));
    QCOMPARE(b.bed.page(), 14);
    QCOMPARE(b.lastMenu(), bytes({4, 14, 0, 0, 2, 0, 1, 0}));

    // Pages that do not exist are refused at every level.
    b.bed.receive(menuFrame(SimBus::SkinSensorSubPage, 0));
    // Both pages are asked for at level 2, which was enough for page 14 a moment ago, so it is not
    // the level that stops them.
    b.bed.receive(menuFrame(99, 0));
    QCOMPARE(b.bed.page(), 14);

    // The operation page takes the level back.
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 0, 0, 0})));
    QCOMPARE(b.bed.page(), 0);
    QCOMPARE(b.bed.level(), 0);
}

void TestBedSimulator::staleKeepAliveDoesNotBounceThePage()
{
    Bed b;
    // Changed from the bed's side. The display does not know yet and may still report the old
    // page.
    b.bed.showPage(SimBus::PinPage);
    // The display's keep-alive for the operation page was already on its way.
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 0, 0, 0})));
    QCOMPARE(b.bed.page(), 2);
    // Later, the same frame is a request.
    QTest::qWait(BedController::staleReportWindow + 50);
    // The same bytes as before, now sent after the window has passed. What they mean depends on
    // the time since the bed changed the page.
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 0, 0, 0})));
    QCOMPARE(b.bed.page(), 0);
}

void TestBedSimulator::subPageReportSendsItsValues()
{
    Bed b;
    // The audio page needs a level. Without it the reports below would be refused and no values
    // sent.
    b.grantLevelThroughPin(1);
    b.bed.receive(menuFrame(SimBus::AudioPage, 4));
    QCOMPARE(b.lastValue("audio_volumeTanning_value"), 6);
    // The value belongs to sub-page 6, and -1 shows that sub-page 4 does not send it along.
    QCOMPARE(b.lastValue("audio_volumeVocara_value"), -1);
    b.take();
    b.bed.receive(menuFrame(SimBus::AudioPage, 6));
    QCOMPARE(b.lastValue("audio_volumeVocara_value"), 10);
    QCOMPARE(b.lastValue("audio_volumeStudio_value"), 30);
    QCOMPARE(b.lastValue("audio_dynamic_vol_adjustment_value"), 1);
    // The same report again is a keep-alive: nothing is resent.
    b.take();
    b.bed.receive(menuFrame(SimBus::AudioPage, 6));
    // The display repeats its report regularly. Answering each one with all values would fill the
    // bus.
    QVERIFY(b.sent.isEmpty());
}

void TestBedSimulator::interactionSetsPendingUntilSaveOrDiscard_data()
{
    // before is the start value of a fresh controller, after the one that a single touch leads to.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("save");
    QTest::newRow("up, saved") << "audio_volumeTanning_up"
                               << "audio_volumeTanning_value" << 6 << 7 << true;
    QTest::newRow("down, discarded") << "audio_volumeTanning_down"
                                     << "audio_volumeTanning_value" << 6 << 5 << false;
    QTest::newRow("switch, discarded") << "audio_musicNonstop_switch"
                                       << "audio_musicNonstop_value" << 0 << 1 << false;
    // A reset gives hour 24, which stands for "not set" and is outside the clock's 0 to 23.
    QTest::newRow("clock reset, saved") << "timerDekoLight_monSun_aOn_reset"
                                        << "timerDekoLight_monSun_aOn_hour" << 8 << 24 << true;
}

void TestBedSimulator::interactionSetsPendingUntilSaveOrDiscard()
{
    QFETCH(QString, element);
    QFETCH(QString, variable);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, save);
    // The Latin-1 copies are kept in variables because constData() points into them and is used
    // further down.
    const QByteArray e = element.toLatin1();
    const QByteArray v = variable.toLatin1();

    Bed b;
    b.grantLevelThroughPin(1);
    b.bed.receive(menuFrame(SimBus::AudioPage, 0));
    QCOMPARE(qint64(b.bed.value(id(v.constData()))), before);
    b.take();
    b.bed.receive(touch(e.constData()));
    // The new value is sent at once, before it is saved, so the display can show it. Byte 3 of the
    // menu message is 1 while something is unsaved.
    QCOMPARE(b.lastValue(v.constData()), after);
    QCOMPARE(b.lastMenu(), bytes({4, 10, 0, 1, 1, 0, 1, 0}));

    // Other pages report the flag too, until save or discard.
    b.bed.receive(menuFrame(SimBus::SaveChangesPage, 0));
    // Still 1 in byte 3 although the page is now 20: the flag belongs to the bed and not to the
    // page.
    QCOMPARE(b.lastMenu(), bytes({4, 20, 0, 1, 1, 0, 1, 0}));
    b.take();
    b.bed.receive(touch(save ? "saveChangesPage_save" : "saveChangesPage_discard"));
    // Saving and discarding both clear the flag, and the bed stays on page 20 until the display
    // reports another.
    QCOMPARE(b.lastMenu(), bytes({4, 20, 0, 0, 1, 0, 1, 0}));
    // After a discard the old value is back and is sent again, since the display still shows the
    // changed one.
    QCOMPARE(qint64(b.bed.value(id(v.constData()))), save ? after : before);
    if (!save)
        QCOMPARE(b.lastValue(v.constData()), before);
}

void TestBedSimulator::clockStepsWrapAndResetUnsets()
{
    Bed b;
    // No page is opened and no level granted in this test; the bed takes touches without them.
    const int hour = id("timerDekoLight_mon_aOn_hour");
    QCOMPARE(b.bed.value(hour), 24u); // not set
    // From "not set" a step down lands on 23, the largest real hour.
    b.bed.receive(touch("timerDekoLight_mon_aOn_hourDown"));
    QCOMPARE(b.bed.value(hour), 23u);
    // A step up from 23 goes to 0 and skips 24, so stepping never leads back to "not set". Only
    // the reset does.
    b.bed.receive(touch("timerDekoLight_mon_aOn_hourUp"));
    QCOMPARE(b.bed.value(hour), 0u);
    b.bed.receive(touch("timerDekoLight_mon_aOn_reset"));
    QCOMPARE(b.bed.value(hour), 24u);
    // The reset of the hour also unsets the minute, for which 60 is the value outside the range.
    QCOMPARE(b.bed.value(id("timerDekoLight_mon_aOn_minute")), 60u);
    // An up-down at its limit stays there and changes nothing.
    const int max = id("audio_volumeMax_value");
    b.bed.receive(touch("audio_volumeMax_up"));
    b.bed.receive(touch("audio_volumeMax_up"));
    QCOMPARE(b.bed.value(max), 9u);
}

void TestBedSimulator::serviceCodeIsStoredAndReported()
{
    Bed b;
    b.grantLevelThroughPin(2);
    b.bed.receive(menuFrame(SimBus::MainMenuPage, 0));
    b.bed.receive(menuFrame(SimBus::ServicePage, 1));
    QCOMPARE(b.lastValue("service_ServiceCodeL1_value"), 12345);
    // State 0 is what the page starts with, so the 3 below comes from the new code.
    QCOMPARE(b.lastValue("service_ServiceCodeL1_state"), 0);
    b.take();
    // The code travels as the value of the touch and is not stepped up or down.
    b.bed.receive(touch("service_ServiceCodeL1_value", 1234));
    QCOMPARE(b.lastValue("service_ServiceCodeL1_value"), 1234);
    // The stored code and the state are both sent back, and the controller's own copy is checked
    // after them.
    QCOMPARE(b.lastValue("service_ServiceCodeL1_state"), 3);
    QCOMPARE(b.bed.serviceCodes().level1, 1234u);
    // The service-code page asks with the new code from now on.
    b.bed.receive(menuFrame(SimBus::PinPage, 0));
    QCOMPARE(b.lastValue("pinPage_menuPinL1_value"), 1234);
    // The state is back at 0 once the PIN page has been opened, so the 3 is not shown again later.
    QCOMPARE(b.bed.value(id("service_ServiceCodeL1_state")), 0u);
}

void TestBedSimulator::serviceCodeEqualToLevel3IsRefused()
{
    Bed b;
    // Takes the level 3 code from the controller and not a literal, so the test holds if the
    // default changes.
    b.bed.receive(touch("service_ServiceCodeL2_1_value", b.bed.serviceCodes().level3));
    QCOMPARE(b.bed.serviceCodes().level2, 23456u);
    // The old code is sent again after the refusal, because the display may already show the
    // rejected one. The state stays 0, unlike after a stored code.
    QCOMPARE(b.lastValue("service_ServiceCodeL2_1_value"), 23456);
    QCOMPARE(b.lastValue("service_ServiceCodeL2_state"), 0);
    // A second reason for a refusal: 123456 has six digits, while the codes accepted here have
    // four or five.
    b.bed.receive(touch("service_ServiceCodeL2_1_value", 123456));
    QCOMPARE(b.bed.serviceCodes().level2, 23456u);
}

void TestBedSimulator::operationFramesChangeComponents()
{
    Bed b;
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 3, 0, 1})));  // caribic
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 7, 0, 1})));  // music off
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 10, 0, 1}))); // aroma on
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 9, 0, 0})));  // aircon off
    // One message reports the state of all components, so the last one contains the result of the
    // four frames together. Byte 1 went from 0x96 to 0x65.
    QCOMPARE(b.sent.last(), bytes({2, 0x65, 0x55, 0x06, 0, 0, 1, 0}));

    b.bed.setComponentPresent(BedController::Vocara, false);
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 8, 0, 1})));
    // Asking for an absent component to be switched on has no effect.
    QVERIFY(!b.bed.componentOn(BedController::Vocara));

    b.bed.receive(touch("service_servicemodeWithoutTubes_button"));
    // Service mode is reported in byte 4 of the operation message. It is entered by a touch and
    // left by an operation frame with element 100.
    QCOMPARE(quint8(b.sent.last().at(4)), 1);
    b.bed.receive(fromDisplay(sealed({2, 0, 0, 0, 100, 0, 0})));
    QCOMPARE(quint8(b.sent.last().at(4)), 0);
}

void TestBedSimulator::tanningCycleRunsThroughItsStates()
{
    Bed b;
    // Read before the start, so that the test does not depend on the counter's default.
    const quint32 sunbaths = b.bed.value(id("stundenzaehler_sunbaths_value"));
    // Starts from another page, so that the check for page 0 shows that tanning brings the
    // operation page up.
    b.bed.showPage(SimBus::ServicePage);
    QVERIFY(b.bed.startTanning(1));
    // A second start is refused while the first is running and does not restart the time.
    QVERIFY(!b.bed.startTanning(1));
    QCOMPARE(b.bed.page(), 0);
    QCOMPARE(quint8(b.sent.last().at(5)), SimBus::statusTanningActive);
    // The run lasts one second. The controller's timer needs the event loop, which this macro
    // keeps going while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(int(b.bed.tanning()), int(BedController::Tanning::Ended), 3000);
    QCOMPARE(quint8(b.sent.last().at(5)), SimBus::statusTanningEnd);
    // Counted once by the time the run has ended.
    QCOMPARE(b.bed.value(id("stundenzaehler_sunbaths_value")), sunbaths + 1);
    // The screensaver waits while tanning has not been cleared.
    b.bed.receive(fromDisplay(sealed({3, 1, 0, 0, 0, 0, 0})));
    QCOMPARE(b.bed.page(), 0);
    // The end state clears itself after tanningEndHold seconds. Two more are allowed for a slow
    // machine.
    QTRY_COMPARE_WITH_TIMEOUT(int(b.bed.tanning()), int(BedController::Tanning::Idle),
                              (BedController::tanningEndHold + 2) * 1000);
    QCOMPARE(quint8(b.sent.last().at(5)), 0);
}

void TestBedSimulator::eventLogResetSendsEmptyLines()
{
    Bed b;
    b.grantLevelThroughPin(1);
    b.bed.receive(menuFrame(SimBus::MainMenuPage, 0));
    // Raised before the log page is opened, so it is sent with the page and not as a change to it.
    b.bed.raiseEvent(77);
    b.bed.receive(menuFrame(SimBus::EventLogPage, 0));
    const int rows = b.bed.events().size();
    // The new event and three that the controller has from the start.
    QCOMPARE(rows, 4);
    QVector<QByteArray> lines = b.take();
    // Opening the page sends other frames too. The two log types are kept and the rest is taken
    // out before counting.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QByteArray &p) {
                                   return quint8(p.at(0)) != SimBus::msgEventlog1 &&
                                          quint8(p.at(0)) != SimBus::msgEventlog2;
                               }),
                lines.end());
    // A row needs two frames, one of each type.
    QCOMPARE(lines.size(), 2 * rows);
    QCOMPARE(quint8(lines.at(0).at(7)), 77); // newest first, in row 0

    b.bed.receive(touch("eventlog_reset"));
    const QVector<QByteArray> cleared = b.take();
    // The list is not filtered this time, so the reset must send the emptied rows and nothing
    // else.
    QCOMPARE(cleared.size(), 2 * rows);
    for (const QByteArray &p : cleared)
        QCOMPARE(quint8(p.at(7)), 0);
}

void TestBedSimulator::consoleCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    // A row passes if the reply starts with or contains this text, so a fragment is enough. An
    // empty expectation means that the command has to stay silent.
    QTest::newRow("help names every command") << "help"
                                              << "corrupt [N]";
    QTest::newRow("page by name") << "page serviceMenu 3"
                                  << "";
    // 300 does not fit into the one byte that a page has in a frame.
    QTest::newRow("page out of range") << "page 300"
                                       << "usage: page PAGE [INDEX]";
    QTest::newRow("page unknown name") << "page cellar"
                                       << "usage: page PAGE [INDEX]";
    QTest::newRow("level too high") << "level 4"
                                    << "usage: level 0-3";
    // The code has one byte as well, and 0 is what an emptied log row carries.
    QTest::newRow("event zero") << "event 0"
                                << "usage: event CODE (1-255)";
    QTest::newRow("component unknown") << "component lamp off"
                                       << "usage: component";
    QTest::newRow("set by key") << "set audio_volumeTanning_value 9"
                                << "";
    // Keys and numbers are interchangeable, and the reply names both. The 6 is the start value.
    QTest::newRow("get by number") << "get 419"
                                   << "audio_volumeTanning_value (419) = 6";
    QTest::newRow("set unknown key") << "set nothing 1"
                                     << "usage: set KEY|ID VALUE";
    QTest::newRow("codes") << "codes"
                           << "level 1: 12345";
    QTest::newRow("corrupt") << "corrupt 4"
                             << "the next 4 voice transfer(s) carry a wrong sum";
    QTest::newRow("tan bad") << "tan soon"
                             << "usage: tan [SECONDS]";
    QTest::newRow("unknown") << "dance"
                             << "unknown command 'dance'; type help";
    QTest::newRow("flood without frames") << "flood 0"
                                          << "usage: flood [FRAMES [RATE]]";
    // Works without a connected bus and counts nothing as sent.
    QTest::newRow("sent without a bus") << "sent"
                                        << "sent 0";
}

void TestBedSimulator::consoleCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, reply);
    // New for each row, so the value set in one row does not change the start value that another
    // expects.
    BedSimulator sim;
    SimConsole console(sim);
    const QString out = console.execute(command);
    if (reply.isEmpty())
        QCOMPARE(out, QString());
    else
        QVERIFY2(out.startsWith(reply) || out.contains(reply), qPrintable(out));
    // A silent command says nothing about its effect, so the controller is asked directly.
    if (command.startsWith(QLatin1String("page serviceMenu"))) {
        QCOMPARE(sim.controller().page(), 15);
        QCOMPARE(sim.controller().subPage(), 3);
    }
    if (command.startsWith(QLatin1String("set audio")))
        QCOMPARE(sim.controller().value(id("audio_volumeTanning_value")), 9u);
}

// The flood is the soak benchmark's full bus: value frames of the base
// controller only, as many as asked, spread over the time the rate gives.
void TestBedSimulator::floodSendsValuesAtItsPace()
{
    BedSimulator sim;
    QSignalSpy sent(&sim.controller(), &BedController::send);
    QSignalSpy finished(&sim, &BedSimulator::floodFinished);
    QElapsedTimer clock;
    clock.start();
    // 300 frames at 2000 a second take 150 ms. The lower bound of 140 ms below leaves a little
    // room for timer rounding and still catches a flood sent in one go.
    sim.flood(300, 2000);
    QVERIFY(finished.wait(5000));
    QVERIFY2(clock.elapsed() >= 140, qPrintable(QString::number(clock.elapsed())));
    // Counted exactly: rounding in the pacing must not add or lose a frame.
    QCOMPARE(sent.size(), 300);
    for (const QList<QVariant> &frame : qAsConst(sent)) {
        QCOMPARE(frame.at(0).toUInt(), 65u);
        QCOMPARE(quint8(frame.at(1).toByteArray().at(0)), SimBus::msgVariable);
    }
}

void TestBedSimulator::replayEndsOnlyWhenTheLastFrameIsOnTheBus()
{
    // The program quits on replayFinished and its device goes with it: a
    // frame still on its way then never reaches the bus. On a loaded machine
    // the event loop runs late and the last frames fall due together with
    // the end; stalling the loop here gets there every time.
    CanPeer peer(testCanPort());
    QVERIFY(peer.connect());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bus.log"));
    QFile log(path);
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Text));
    // The second and third frame share a time two seconds after the first, so they fall due
    // together at the very end of the replay.
    log.write("(1700000000.000000) can0 041#0409000000000100\n"
              "(1700000002.000000) can0 041#0501880000000500\n"
              "(1700000002.000000) can0 010#4700000000000000\n");
    // Writes the buffered lines out before the simulator opens the same file.
    log.close();

    // On the heap, so that it can be destroyed in the middle of the test, as it is when a program
    // ends.
    auto sim = std::make_unique<BedSimulator>();
    QString error;
    QVERIFY2(
        sim->connectBus(QStringLiteral("virtualcan"), CanPeer::interfaceFor(testCanPort()), &error),
        qPrintable(error));
    // Plays the part of the program's main loop, which ends on replayFinished.
    QEventLoop program;
    bool finished = false;
    connect(sim.get(), &BedSimulator::replayFinished, &program, [&] {
        finished = true;
        program.quit();
    });
    QVERIFY2(sim->replay(path, true, &error), qPrintable(error));
    // Waits until the first frame has arrived, which shows that the replay is running before the
    // loop is stalled.
    QTRY_COMPARE_WITH_TIMEOUT(peer.frames().size(), 1, timeLimit(20000));
    // Blocks the thread for 2.5 seconds, longer than the two seconds to the last frames, so both
    // are overdue when the loop runs again.
    QThread::msleep(2500);
    // Ends the loop if replayFinished does not come. The test then fails at the check of finished
    // and does not hang.
    QTimer::singleShot(timeLimit(30000), &program, &QEventLoop::quit);
    program.exec();
    // Takes the device away right after the loop has ended and before anything is checked, so a
    // frame still waiting inside it would be lost.
    sim.reset();
    QVERIFY(finished);

    // Three frames at the peer mean that the last two had left the simulator before it reported
    // the end.
    QTRY_COMPARE_WITH_TIMEOUT(peer.frames().size(), 3, timeLimit(10000));
    const QCanBusFrame last = peer.frames().last();
    // The log's identifier 010 is hexadecimal, hence 16.
    QCOMPARE(last.frameId(), 16u);
    QCOMPARE(last.payload(), CanPeer::bytes({0x47, 0, 0, 0, 0, 0, 0, 0}));
}

QTEST_GUILESS_MAIN(TestBedSimulator)
#include "tst_bedsimulator.moc"
