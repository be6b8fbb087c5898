#include "bustrace.h"
#include "caninterface.h"
#include "canframes.h"
#include "defines.h"
#include "memorycandevice.h"
#include "registrykeys.h"

#include <QtTest>

#include <sys/mman.h>
#include <unistd.h>

// The bus trace of the service report: a ring of the last frames, bounded by
// count and by time, that never holds a code.
class tst_BusTrace : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheNewestFramesInOrder();
    void keepsOnlyTheLastWindow();
    void takesThePlugInsTimeOfReception();
    void masksCodes_data();
    void masksCodes();
    void masksCodesInShortFrames_data();
    void masksCodesInShortFrames();
    void followsTheRegistry();
    void ringIsResidentFromTheStart();
    void linkRecordsBothDirections();

private:
    static QCanBusFrame frame(quint32 id, std::initializer_list<int> bytes)
    {
        QByteArray data;
        for (int b : bytes)
            data.append(char(b));
        return QCanBusFrame(id, data);
    }
    static QByteArray bytesOf(const BusTrace::Entry &e)
    {
        return QByteArray(reinterpret_cast<const char *>(e.data), e.length);
    }

    Defines m_registry;
};

void tst_BusTrace::keepsTheNewestFramesInOrder()
{
    qint64 now = 1000;
    BusTrace trace(m_registry, {5, [&now] { return now; }});

    for (int i = 0; i < 3; ++i, now += 10)
        trace.record(frame(65, {4, i}), BusTrace::Received);
    BusTrace::Snapshot s = trace.snapshot();
    QCOMPARE(s.entries.size(), 3);
    QCOMPARE(s.entries.first().data[1], quint8(0));

    // Twelve in a ring of five: the last five, oldest first, across the seam.
    for (int i = 3; i < 12; ++i, now += 10)
        trace.record(frame(65, {4, i}), i % 2 ? BusTrace::Sent : BusTrace::Received);
    s = trace.snapshot();
    QCOMPARE(trace.recordedCount(), quint64(12));
    QCOMPARE(s.entries.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(s.entries.at(i).data[1], quint8(7 + i));
        QCOMPARE(s.entries.at(i).time, 1000 + 10 * (7 + i));
        QCOMPARE(s.entries.at(i).isSent(), (7 + i) % 2 == 1);
    }
}

void tst_BusTrace::keepsOnlyTheLastWindow()
{
    constexpr qint64 minute = 60 * qint64(1000000);
    const qint64 epoch = qint64(1765000000) * 1000000;
    qint64 now = epoch;
    BusTrace trace(m_registry, {100, [&now] { return now; }});
    QCOMPARE(trace.window(), 10 * minute);

    // One frame a minute for 25 minutes.
    for (int m = 0; m < 25; ++m) {
        now = epoch + m * minute;
        trace.record(frame(65, {4, m}), BusTrace::Received);
    }
    now = epoch + 25 * minute;
    BusTrace::Snapshot s = trace.snapshot();
    // Minutes 15 to 24: the ten minutes up to now.
    QCOMPARE(s.entries.size(), 10);
    QCOMPARE(s.entries.first().data[1], quint8(15));
    QCOMPARE(s.entries.last().data[1], quint8(24));
    QCOMPARE(s.entries.last().time, epoch + 24 * minute);

    // Nothing for a quarter of an hour: nothing is left.
    now = epoch + 40 * minute;
    QVERIFY(trace.snapshot().entries.isEmpty());

    // The count bounds it when frames come faster than the window.
    for (int i = 0; i < 250; ++i) {
        now += 1000;
        trace.record(frame(65, {4, i & 0xff}), BusTrace::Received);
    }
    s = trace.snapshot();
    QCOMPARE(s.entries.size(), 100);
    QCOMPARE(s.entries.first().data[1], quint8(150));
}

void tst_BusTrace::takesThePlugInsTimeOfReception()
{
    const qint64 clock = qint64(1765000000) * 1000000;
    BusTrace trace(m_registry, {8, [clock] { return clock; }});
    const auto stamped = [](qint64 microseconds) {
        QCanBusFrame f(65, QByteArray(8, 4));
        f.setTimeStamp(QCanBusFrame::TimeStamp::fromMicroSeconds(microseconds));
        return f;
    };
    trace.record(stamped(clock - 1500), BusTrace::Received);
    // A stamp on a time base of its own (seconds since the adapter started),
    // none at all, and a sent frame: the clock's time.
    trace.record(stamped(12 * 1000000), BusTrace::Received);
    trace.record(stamped(0), BusTrace::Received);
    trace.record(stamped(clock - 1500), BusTrace::Sent);
    const BusTrace::Snapshot s = trace.snapshot();
    QCOMPARE(s.entries.size(), 4);
    QCOMPARE(s.entries.at(0).time, clock - 1500);
    QCOMPARE(s.entries.at(1).time, clock);
    QCOMPARE(s.entries.at(2).time, clock);
    QCOMPARE(s.entries.at(3).time, clock);
}

void tst_BusTrace::masksCodes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("sealed");
    for (const QString &name : codeKeys()) {
        const QByteArray key = name.toLatin1();
        QTest::addRow("%s received", key.constData()) << name << int(BusTrace::Received) << false;
        QTest::addRow("%s received sealed", key.constData())
            << name << int(BusTrace::Received) << true;
        QTest::addRow("%s sent", key.constData()) << name << int(BusTrace::Sent) << true;
    }
}

void tst_BusTrace::masksCodes()
{
    QFETCH(QString, key);
    QFETCH(int, direction);
    QFETCH(bool, sealed);

    BusTrace trace(m_registry, {16, {}});
    const quint16 variable = quint16(m_registry.value(key));
    const quint32 code = 24680;
    QByteArray payload = CanFrames::variableFrame(
        quint8(m_registry.value("messageIDvariableValue")), variable, code);
    if (!sealed)
        payload[7] = 0; // the controller's frames carry no checksum
    trace.record(QCanBusFrame(65, payload), BusTrace::Direction(direction));
    // A plain value beside it stays as it is.
    const QByteArray plain =
        CanFrames::variableFrame(5, quint16(m_registry.value("audio_volumeTanning_value")), code);
    trace.record(QCanBusFrame(65, plain), BusTrace::Received);

    const BusTrace::Snapshot s = trace.snapshot();
    QCOMPARE(s.entries.size(), 2);
    const BusTrace::Entry &masked = s.entries.at(0);
    QVERIFY(masked.isMasked());
    QCOMPARE(masked.id, 65u);
    QCOMPARE(masked.length, quint8(8));
    QByteArray expected = payload.left(3) + QByteArray(4, char(BusTrace::mark));
    expected.append(sealed ? char(CanFrames::checksum(expected)) : char(0));
    QCOMPARE(bytesOf(masked), expected);
    QVERIFY(!s.entries.at(1).isMasked());
    QCOMPARE(bytesOf(s.entries.at(1)), plain);
}

// A value frame of a code key that is cut short (no checksum byte, or fewer
// value bytes) still holds the code's bytes: each of them is masked.
void tst_BusTrace::masksCodesInShortFrames_data()
{
    QTest::addColumn<int>("length");
    for (int length : {7, 6, 5, 4, 3})
        QTest::addRow("%d bytes", length) << length;
}

void tst_BusTrace::masksCodesInShortFrames()
{
    QFETCH(int, length);

    BusTrace trace(m_registry, {16, {}});
    const quint16 variable = quint16(m_registry.value("service_ServiceCodeL3_value"));
    const QByteArray full = CanFrames::variableFrame(
        quint8(m_registry.value("messageIDvariableValue")), variable, 0x12345678);
    const QByteArray payload = full.left(length);
    trace.record(QCanBusFrame(65, payload), BusTrace::Received);

    const BusTrace::Snapshot s = trace.snapshot();
    QCOMPARE(s.entries.size(), 1);
    const BusTrace::Entry &masked = s.entries.at(0);
    QVERIFY(masked.isMasked());
    QCOMPARE(masked.length, quint8(length));
    const QByteArray expected = payload.left(3) + QByteArray(length - 3, char(BusTrace::mark));
    QCOMPARE(bytesOf(masked), expected);
}

void tst_BusTrace::followsTheRegistry()
{
    BusTrace trace(m_registry, {16, {}});
    const QString key = QStringLiteral("pinPage_menuPinL1_value");
    const quint32 old = m_registry.value(key);
    const auto codeFrame = [](quint16 variable) {
        return QCanBusFrame(65, CanFrames::variableFrame(5, variable, 12345));
    };

    // A code variable moved to another identifier is masked there, and
    // only there.
    m_registry.setData(key, 900);
    trace.record(codeFrame(900), BusTrace::Received);
    trace.record(codeFrame(quint16(old)), BusTrace::Received);
    m_registry.setData(key, old);
    trace.record(codeFrame(quint16(old)), BusTrace::Received);
    BusTrace::Snapshot s = trace.snapshot();
    QCOMPARE(s.entries.size(), 3);
    QVERIFY(s.entries.at(0).isMasked());
    QVERIFY(!s.entries.at(1).isMasked());
    QVERIFY(s.entries.at(2).isMasked());

    // The behaviour switch stops and resumes recording.
    m_registry.setData(QStringLiteral("busTraceEnable"), 0);
    QVERIFY(!trace.isEnabled());
    trace.record(codeFrame(1), BusTrace::Received);
    QCOMPARE(trace.snapshot().entries.size(), 3);
    m_registry.setData(QStringLiteral("busTraceEnable"), 1);
    trace.record(codeFrame(1), BusTrace::Received);
    QCOMPARE(trace.snapshot().entries.size(), 4);
}

void tst_BusTrace::ringIsResidentFromTheStart()
{
    BusTrace trace(m_registry);
    QCOMPARE(trace.capacity(), 200000);
    QCOMPARE(trace.memoryBytes(), qint64(200000 * 24));

    // Every page of the ring is in memory before the first frame.
    const long page = sysconf(_SC_PAGESIZE);
    const auto begin = reinterpret_cast<quintptr>(trace.storage()) & ~quintptr(page - 1);
    const auto end = reinterpret_cast<quintptr>(trace.storage()) + quintptr(trace.memoryBytes());
    const size_t pages = size_t((end - begin + quintptr(page) - 1) / quintptr(page));
    std::vector<unsigned char> resident(pages);
    QCOMPARE(mincore(reinterpret_cast<void *>(begin), end - begin, resident.data()), 0);
    size_t missing = 0;
    for (unsigned char r : resident)
        missing += (r & 1) ? 0 : 1;
    QCOMPARE(missing, size_t(0));
}

void tst_BusTrace::linkRecordsBothDirections()
{
    BusTrace trace(m_registry, {64, {}});
    CANinterface::Options options;
    options.busTrace = &trace;
    CANinterface link(m_registry, options);
    auto *device = new MemoryCanDevice;
    QVERIFY(link.attachDevice(device));

    device->receive({frame(65, {4, 15, 0, 0, 1, 0, 1, 0})});
    QCOMPARE(trace.recordedCount(), quint64(1));
    link.setServiceCode(m_registry.value("service_ServiceCodeL1_value"), QStringLiteral("13579"));
    // A frame the device refuses did not go on the bus and is not recorded.
    device->failWrites = true;
    link.menuInteraction(417);

    const BusTrace::Snapshot s = trace.snapshot();
    QCOMPARE(s.entries.size(), 2);
    QVERIFY(!s.entries.at(0).isSent());
    QCOMPARE(bytesOf(s.entries.at(0)), QByteArray::fromHex("040F000001000100"));
    QVERIFY(s.entries.at(1).isSent());
    QCOMPARE(s.entries.at(1).id, 64u);
    QVERIFY(s.entries.at(1).isMasked());
    QCOMPARE(device->written.size(), 1);
    QCOMPARE(device->written.first().payload().mid(3, 4), QByteArray::fromHex("0000350B"));
}

QTEST_GUILESS_MAIN(tst_BusTrace)
#include "tst_bustrace.moc"
