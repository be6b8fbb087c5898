/*
 * Counts and time-stamped events are recorded one at a time and read back as totals, short
 * histories and one map of plain values. The two histories are rings whose running totals also
 * give the next slot to write, so a total can exceed what is still stored. An outage is shared by
 * two methods: beginOutage opens the entry, and recordConnectAttempt adds failures to it and
 * closes it. Intervals are reduced to bin numbers on entry, and percentiles are read back from
 * those bins.
 */
#include "linkstatistics.h"

#include <QCanBusDevice>
#include <QMetaEnum>
#include <QVariantList>

#include <cmath>
#include <numeric>

// --- interval histogram ---------------------------------------------------------

int LinkStatistics::IntervalHistogram::binOf(qint64 milliseconds)
{
    // The result indexes the bin array unchecked, so a negative span, as after a clock set back,
    // is put in the first bin.
    if (milliseconds < 0)
        return 0;
    if (milliseconds < 1000)
        return int(milliseconds);
    // 1234 ms becomes 1000 + 23 = bin 1023, which lowerEdge turns back into 1230.
    if (milliseconds < 10000)
        return fineBins + int((milliseconds - 1000) / 10);
    // 12500 ms becomes 1000 + 900 + 2 = bin 1902, read back as 12000.
    if (milliseconds < 60000)
        return fineBins + mediumBins + int((milliseconds - 10000) / 1000);
    return bins - 1;
}

// The inverse of binOf: both must change together when a bin range or width changes, or
// percentiles come out in the wrong place.
qint64 LinkStatistics::IntervalHistogram::lowerEdge(int bin)
{
    if (bin < fineBins)
        return bin;
    if (bin < fineBins + mediumBins)
        return 1000 + qint64(bin - fineBins) * 10;
    if (bin < bins - 1)
        return 10000 + qint64(bin - fineBins - mediumBins) * 1000;
    return 60000;
}

void LinkStatistics::IntervalHistogram::add(qint64 milliseconds)
{
    ++m_bins[std::size_t(binOf(milliseconds))];
    ++m_count;
    // Starts from 0, so a negative interval is counted but leaves the largest unchanged.
    m_largest = qMax(m_largest, milliseconds);
}

qint64 LinkStatistics::IntervalHistogram::percentile(double p) const
{
    // -1 tells "nothing measured" apart from a true median of 0 ms.
    if (m_count == 0)
        return -1;
    // The smallest bin whose running count reaches p of all intervals (at
    // least the first interval).
    const quint64 wanted = qMax<quint64>(1, quint64(std::ceil(p * double(m_count))));
    quint64 running = 0;
    // With five intervals and p = 0.5, wanted is ceil(2.5) = 3, so the bin holding the third
    // smallest interval answers.
    for (int bin = 0; bin < bins; ++bin) {
        running += m_bins[std::size_t(bin)];
        if (running >= wanted)
            return qMin(lowerEdge(bin), m_largest);
    }
    // Reached when p is above 1 and so asks for more intervals than were counted.
    return m_largest;
}

// --- statistics -------------------------------------------------------------------

LinkStatistics::LinkStatistics(qint64 startedAt)
    : m_startedAt(startedAt)
{ }

void LinkStatistics::countBusError(int kind)
{
    // The kind is a plain int, so one outside the array is dropped without being counted.
    if (kind >= 0 && kind < busErrorKinds)
        ++m_busErrors[std::size_t(kind)];
}

quint64 LinkStatistics::busErrors(int kind) const
{
    return kind >= 0 && kind < busErrorKinds ? m_busErrors[std::size_t(kind)] : 0;
}

quint64 LinkStatistics::receivedTotal() const
{
    return std::accumulate(m_received.cbegin(), m_received.cend(), quint64(0));
}

quint64 LinkStatistics::sentTotal() const
{
    return std::accumulate(m_sent.cbegin(), m_sent.cend(), quint64(0));
}

void LinkStatistics::recordState(State state, qint64 at)
{
    // Repeating the current state is no change. As the state begins as Offline, a first report of
    // Offline leaves no entry either.
    if (state == m_state)
        return;
    m_state = state;
    // With 64 slots, the 65th change goes to slot 64 % 64 = 0 and replaces the oldest one.
    m_stateChanges[std::size_t(m_stateChangeCount % stateChangeCapacity)] = {at, state};
    ++m_stateChangeCount;
}

void LinkStatistics::beginOutage(qint64 at)
{
    // A running outage keeps its first begin time, however often the loss is reported.
    if (m_outageRunning)
        return;
    m_outages[std::size_t(m_outageCount % outageCapacity)] = {at, 0, 0};
    ++m_outageCount;
    m_outageRunning = true;
}

void LinkStatistics::recordConnectAttempt(bool succeeded, qint64 at)
{
    ++m_connectAttempts;
    m_lastConnectAttempt = at;
    // The newest entry sits one before the running total. The total is at least 1 here, because
    // beginOutage raises it before setting the flag.
    Outage *current =
        m_outageRunning ? &m_outages[std::size_t((m_outageCount - 1) % outageCapacity)] : nullptr;
    if (succeeded) {
        if (current)
            current->end = at;
        m_outageRunning = false;
        return;
    }
    ++m_failedConnectAttempts;
    // A failure counts towards an outage only once that outage has begun, so beginOutage has to
    // come before the failed attempt is recorded.
    if (current)
        ++current->failedAttempts;
}

// The last entries of a ring that has taken `count` in all, oldest first.
template<typename T, std::size_t N>
static QVector<T> lastOf(const std::array<T, N> &ring, quint64 count)
{
    QVector<T> list;
    const quint64 kept = qMin<quint64>(count, N);
    // For N = 64 and a count of 70, i runs from 6 to 69: slots 6 to 63 first, then 0 to 5, which
    // is oldest to newest.
    for (quint64 i = count - kept; i < count; ++i)
        list.append(ring[std::size_t(i % N)]);
    return list;
}

QVector<LinkStatistics::StateChange> LinkStatistics::stateChanges() const
{
    return lastOf(m_stateChanges, m_stateChangeCount);
}

QVector<LinkStatistics::Outage> LinkStatistics::outages() const
{
    return lastOf(m_outages, m_outageCount);
}

const char *LinkStatistics::name(Received kind)
{
    static const char *const names[] = {"operation",       "screensaver",     "menu",
                                        "variableValue",   "eventlog1",       "eventlog2",
                                        "otherController", "voiceInfo",       "voiceData",
                                        "otherAudio",      "otherIdentifier", "malformed"};
    // Checks the number of names only; their order has to follow the enum by hand. The names are
    // also keys in snapshot().
    static_assert(sizeof(names) / sizeof(*names) == std::size_t(Received::Count));
    return names[std::size_t(kind)];
}

const char *LinkStatistics::name(Sent kind)
{
    static const char *const names[] = {"keepAlive",     "operation",   "screensaver", "menu",
                                        "variableValue", "voiceResend", "other"};
    static_assert(sizeof(names) / sizeof(*names) == std::size_t(Sent::Count));
    return names[std::size_t(kind)];
}

const char *LinkStatistics::busErrorName(int kind)
{
    const char *name = kind >= 0 && kind < busErrorKinds
                           ? QMetaEnum::fromType<QCanBusDevice::CanBusError>().valueToKey(kind)
                           : nullptr;
    // valueToKey gives null for a value without an enumerator; the empty text spares callers a
    // null check.
    return name ? name : "";
}

QVariantMap LinkStatistics::snapshot() const
{
    QVariantMap received;
    for (int k = 0; k < int(Received::Count); ++k)
        received.insert(QLatin1String(name(Received(k))), m_received[std::size_t(k)]);
    QVariantMap sent;
    for (int k = 0; k < int(Sent::Count); ++k)
        sent.insert(QLatin1String(name(Sent(k))), m_sent[std::size_t(k)]);
    QVariantMap busErrors;
    // Starts at 1 because kind 0 is NoError.
    for (int k = 1; k < busErrorKinds; ++k)
        busErrors.insert(QLatin1String(busErrorName(k)), m_busErrors[std::size_t(k)]);

    QVariantMap keepAlive;
    keepAlive.insert(QStringLiteral("count"), m_keepAlive.count());
    // Before the first interval, median and p99 are -1 while largestGap is 0.
    keepAlive.insert(QStringLiteral("median"), m_keepAlive.percentile(0.5));
    keepAlive.insert(QStringLiteral("p99"), m_keepAlive.percentile(0.99));
    keepAlive.insert(QStringLiteral("largestGap"), m_keepAlive.largest());

    QVariantList stateHistory;
    for (const StateChange &change : stateChanges()) {
        stateHistory.append(
            QVariantMap {{QStringLiteral("at"), change.at},
                         {QStringLiteral("state"), QLatin1String(name(change.state))}});
    }
    QVariantList outageHistory;
    for (const Outage &outage : outages()) {
        outageHistory.append(
            QVariantMap {{QStringLiteral("begin"), outage.begin},
                         {QStringLiteral("end"), outage.end},
                         {QStringLiteral("failedAttempts"), outage.failedAttempts}});
    }

    // "stateChanges" and "outages" carry the totals since start; the history lists hold at most
    // the last 64 and 32 entries.
    return QVariantMap {
        {QStringLiteral("startedAt"), m_startedAt},
        {QStringLiteral("state"), QLatin1String(name(m_state))},
        {QStringLiteral("received"), received},
        {QStringLiteral("receivedTotal"), receivedTotal()},
        {QStringLiteral("sent"), sent},
        {QStringLiteral("sentTotal"), sentTotal()},
        {QStringLiteral("writeFailures"), m_writeFailures},
        {QStringLiteral("busErrors"), busErrors},
        {QStringLiteral("timeouts"), m_timeouts},
        {QStringLiteral("keepAlive"), keepAlive},
        {QStringLiteral("stateChanges"), m_stateChangeCount},
        {QStringLiteral("stateHistory"), stateHistory},
        {QStringLiteral("outages"), m_outageCount},
        {QStringLiteral("outageRunning"), m_outageRunning},
        {QStringLiteral("outageHistory"), outageHistory},
        {QStringLiteral("connectAttempts"), m_connectAttempts},
        {QStringLiteral("failedConnectAttempts"), m_failedConnectAttempts},
        {QStringLiteral("lastConnectAttempt"), m_lastConnectAttempt},
    };
}
