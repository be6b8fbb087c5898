// The link statistics on their own: the keep-alive histogram's percentiles
// and bins, and the bounded histories of link states and outages.

#include "linkstatistics.h"

#include <QtTest>

using Histogram = LinkStatistics::IntervalHistogram;

// The tests pass all times and intervals in as plain numbers, so the results do not depend on a
// clock or on waiting.
class tst_LinkStatistics : public QObject
{
    Q_OBJECT

private slots:
    void histogramPercentiles_data();
    void histogramPercentiles();
    void outagesSpanFailedAttempts();
    void historiesKeepTheLatest();
    void snapshotNamesEveryKind();
};

// Percentiles are given as the lower edge of the bin they fall into, while the largest interval is
// kept exactly. With 1234, 1239, 25400 and 90000 the median is the second value, in the bin from
// 1230, and the 99th percentile the fourth, in the open bin from 60000.
void tst_LinkStatistics::histogramPercentiles_data()
{
    QTest::addColumn<QVector<qint64>>("intervals");
    QTest::addColumn<qint64>("median");
    QTest::addColumn<qint64>("p99");
    QTest::addColumn<qint64>("largest");

    // Without intervals the percentiles are -1, which no real interval gives, while the largest is
    // 0.
    QTest::newRow("empty") << QVector<qint64> {} << qint64(-1) << qint64(-1) << qint64(0);
    QTest::newRow("one") << QVector<qint64> {251} << qint64(251) << qint64(251) << qint64(251);
    QVector<qint64> steady(99, 250);
    steady << 267;
    // Of 100 values the 99th in order decides the percentile. That is still 250; the late 267 is
    // the 100th and shows only as the largest.
    QTest::newRow("99 at 250, one late") << steady << qint64(250) << qint64(250) << qint64(267);
    QVector<qint64> twoLate(98, 250);
    twoLate << 300 << 1800;
    // Here the 99th value is 300 and the 100th is 1800, so the second late interval moves the
    // percentile.
    QTest::newRow("two late of 100") << twoLate << qint64(250) << qint64(300) << qint64(1800);
    // Beyond one second the bins are 10 ms, beyond ten 1 s, beyond a minute one.
    QTest::newRow("coarse bins") << QVector<qint64> {1234, 1239, 25400, 90000} << qint64(1230)
                                 << qint64(60000) << qint64(90000);
    // 4321 lies in the 10 ms bin that starts at 4320.
    QTest::newRow("gap in the middle bin is exact")
        << QVector<qint64> {4321} << qint64(4320) << qint64(4320) << qint64(4321);
}

void tst_LinkStatistics::histogramPercentiles()
{
    QFETCH(QVector<qint64>, intervals);
    QFETCH(qint64, median);
    QFETCH(qint64, p99);
    QFETCH(qint64, largest);

    Histogram histogram;
    for (qint64 interval : intervals)
        histogram.add(interval);
    QCOMPARE(histogram.count(), quint64(intervals.size()));
    QCOMPARE(histogram.percentile(0.5), median);
    QCOMPARE(histogram.percentile(0.99), p99);
    QCOMPARE(histogram.largest(), largest);
}

void tst_LinkStatistics::outagesSpanFailedAttempts()
{
    // The argument is the start time, which snapshot() gives back as startedAt.
    LinkStatistics stats(1000);
    // Start-up: two failed attempts, then the link comes up.
    stats.beginOutage(1000);
    stats.recordConnectAttempt(false, 1000);
    stats.beginOutage(1500); // still the same outage
    stats.recordConnectAttempt(false, 1500);
    // A successful attempt closes the running outage: it lasted from 1000 to 2500 with two
    // failures. The success itself is not among its failed attempts.
    stats.recordConnectAttempt(true, 2500);
    // Later the device is lost and comes back at the first attempt.
    stats.beginOutage(9000);
    stats.recordConnectAttempt(true, 9500);
    // And lost once more, for good so far.
    stats.beginOutage(12000);
    stats.recordConnectAttempt(false, 12500);

    QCOMPARE(stats.outageCount(), quint64(3));
    QVERIFY(stats.outageRunning());
    const QVector<LinkStatistics::Outage> outages = stats.outages();
    QCOMPARE(outages.size(), 3);
    QCOMPARE(outages.at(0).begin, 1000);
    QCOMPARE(outages.at(0).end, 2500);
    QCOMPARE(outages.at(0).failedAttempts, 2);
    QCOMPARE(outages.at(1).begin, 9000);
    QCOMPARE(outages.at(1).end, 9500);
    QCOMPARE(outages.at(1).failedAttempts, 0);
    QCOMPARE(outages.at(2).begin, 12000);
    // An end of 0 marks the outage that is still running.
    QCOMPARE(outages.at(2).end, 0);
    QCOMPARE(outages.at(2).failedAttempts, 1);
    // Three attempts in the first outage and one in each of the others make five; two failures and
    // one make three.
    QCOMPARE(stats.connectAttempts(), quint64(5));
    QCOMPARE(stats.failedConnectAttempts(), quint64(3));
    QCOMPARE(stats.lastConnectAttempt(), 12500);
}

// However long the display runs, the histories hold the latest entries and
// the counts go on.
void tst_LinkStatistics::historiesKeepTheLatest()
{
    LinkStatistics stats;
    // Five more than fit, so the entries of rounds 0 to 4 must drop out and round 5, begun at
    // 5000, becomes the oldest.
    const int rounds = LinkStatistics::outageCapacity + 5;
    for (int i = 0; i < rounds; ++i) {
        const qint64 t = 1000 * i;
        stats.beginOutage(t);
        stats.recordState(LinkStatistics::State::Offline, t);
        stats.recordConnectAttempt(true, t + 100);
        stats.recordState(LinkStatistics::State::Linked, t + 100);
        stats.recordState(LinkStatistics::State::Linked, t + 200); // no change
    }
    // The count covers all rounds, also those whose entries are gone.
    QCOMPARE(stats.outageCount(), quint64(rounds));
    const auto outages = stats.outages();
    QCOMPARE(outages.size(), LinkStatistics::outageCapacity);
    QCOMPARE(outages.constFirst().begin, 5000);
    QCOMPARE(outages.constLast().begin, 1000 * (rounds - 1));
    QCOMPARE(outages.constLast().end, 1000 * (rounds - 1) + 100);

    // The first Offline is no change: the statistics start Offline.
    QCOMPARE(stats.stateChangeCount(), quint64(2 * rounds - 1));
    const auto changes = stats.stateChanges();
    // Holds as long as the capacity is not above the 2 * rounds - 1 changes made here. Keep that
    // in mind when changing either capacity.
    QCOMPARE(changes.size(), LinkStatistics::stateChangeCapacity);
    QCOMPARE(changes.constLast().state, LinkStatistics::State::Linked);
    // The time is that of the change, t + 100; the repeated Linked at t + 200 must not move it.
    QCOMPARE(changes.constLast().at, 1000 * (rounds - 1) + 100);
    QCOMPARE(stats.state(), LinkStatistics::State::Linked);
}

void tst_LinkStatistics::snapshotNamesEveryKind()
{
    LinkStatistics stats(42);
    stats.countReceived(LinkStatistics::Received::Menu);
    stats.countReceived(LinkStatistics::Received::Menu);
    stats.countSent(LinkStatistics::Sent::KeepAlive);
    stats.countBusError(3); // ConnectionError
    stats.recordKeepAliveInterval(250);

    const QVariantMap snapshot = stats.snapshot();
    QCOMPARE(snapshot.value("startedAt").toLongLong(), 42);
    const QVariantMap received = snapshot.value("received").toMap();
    // The map has an entry for each kind, also for those with a count of zero. A kind without a
    // name of its own would make the map smaller than Count.
    QCOMPARE(received.size(), int(LinkStatistics::Received::Count));
    QCOMPARE(received.value("menu").toInt(), 2);
    QCOMPARE(snapshot.value("receivedTotal").toInt(), 2);
    QCOMPARE(snapshot.value("sent").toMap().size(), int(LinkStatistics::Sent::Count));
    QCOMPARE(snapshot.value("sent").toMap().value("keepAlive").toInt(), 1);
    QCOMPARE(snapshot.value("busErrors").toMap().value("ConnectionError").toInt(), 1);
    QCOMPARE(snapshot.value("keepAlive").toMap().value("median").toInt(), 250);
    // No state was recorded, so this is the state the statistics start with.
    QCOMPARE(snapshot.value("state").toString(), QStringLiteral("Offline"));
}

QTEST_GUILESS_MAIN(tst_LinkStatistics)
#include "tst_linkstatistics.moc"
