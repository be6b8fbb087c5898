#include "bustrace.h"

#include "canframes.h"
#include "defines.h"
#include "registrykeys.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>
#include <sys/mman.h>
#include <type_traits>

namespace {

const char *const valueMessageKey = "messageIDvariableValue";
const char *const enableKey = "busTraceEnable";

qint64 clockMicroseconds(clockid_t clock)
{
    timespec ts {};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

} // namespace

qint64 BusTrace::wallClockMicroseconds()
{
    return clockMicroseconds(CLOCK_REALTIME);
}

// The whole ring is made resident at once, so memory does not creep up
// while it fills: the kernel maps every page in the one call
// (MAP_POPULATE), which costs a fraction of touching page by page.
BusTrace::Entry *BusTrace::allocateRing(size_t count)
{
    void *memory = ::mmap(nullptr, count * sizeof(Entry), PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    // The pages come zeroed; the entries' defaults are zero as well, so
    // constructing them writes no new page.
    auto *entries = static_cast<Entry *>(memory);
    for (size_t i = 0; i < count; ++i)
        new (entries + i) Entry;
    return entries;
}

void BusTrace::RingDeleter::operator()(Entry *entries) const
{
    static_assert(std::is_trivially_destructible<Entry>::value,
                  "the ring is unmapped, not destroyed");
    ::munmap(entries, bytes);
}

BusTrace::BusTrace(const Defines &registry, QObject *parent)
    : BusTrace(registry, Options(), parent)
{ }

BusTrace::BusTrace(const Defines &registry, const Options &options, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
    , m_capacity(std::max(1, options.capacity))
    , m_entries(allocateRing(size_t(m_capacity)), RingDeleter {size_t(m_capacity) * sizeof(Entry)})
    , m_window(options.window)
    , m_clock(options.clock)
{
    connect(&registry, &Defines::changed, this, &BusTrace::refreshFromRegistry);
    refreshFromRegistry();
    now();
}

BusTrace::~BusTrace() = default;

void BusTrace::refreshFromRegistry()
{
    const auto read = [this](const QString &key, quint32 missing) {
        return m_registry.contains(key) ? m_registry.value(key) : missing;
    };
    m_enabled = read(QLatin1String(enableKey), 1) != 0;
    m_valueMessageId = quint8(read(QLatin1String(valueMessageKey), 0));
    m_secret.fill(0);
    for (const QString &key : codeKeys()) {
        if (!m_registry.contains(key))
            continue;
        const quint16 variable = quint16(m_registry.value(key));
        m_secret[variable >> 6] |= quint64(1) << (variable & 63);
    }
}

void BusTrace::record(const QCanBusFrame &frame, Direction direction)
{
    if (!m_enabled)
        return;

    Entry &e = m_entries[m_next];
    if (++m_next == m_capacity)
        m_next = 0;
    ++m_recorded;

    qint64 time = 0;
    if (direction == Received) {
        const QCanBusFrame::TimeStamp stamp = frame.timeStamp();
        time = stamp.seconds() * 1000000 + stamp.microSeconds();
    }
    if (time == 0 || time < m_lastClock - stampTolerance || time > m_lastClock + stampTolerance)
        time = now();
    e.time = time;
    e.id = frame.frameId();
    quint8 flags = direction == Sent ? SentFlag : 0;
    if (frame.hasExtendedFrameFormat())
        flags |= ExtendedFlag;
    switch (frame.frameType()) {
    case QCanBusFrame::RemoteRequestFrame:
        flags |= RemoteFlag;
        break;
    case QCanBusFrame::ErrorFrame:
        flags |= ErrorFlag;
        break;
    default:
        break;
    }

    const QByteArray payload = frame.payload();
    const int length = std::min(payload.size(), 8);
    e.length = quint8(length);
    std::memset(e.data, 0, sizeof e.data);
    std::memcpy(e.data, payload.constData(), size_t(length));

    // A code's value bytes never reach the ring, whatever the frame's length:
    // a frame one byte short still carries the code in bytes 3 to 6.
    if (length >= 3 && e.data[0] == m_valueMessageId &&
        isSecret(quint16(e.data[1] << 8 | e.data[2]))) {
        const bool sealed = length == 8 && e.data[7] == CanFrames::checksum(payload);
        const int valueEnd = std::min(length, 7);
        if (valueEnd > 3)
            std::memset(e.data + 3, mark, size_t(valueEnd - 3));
        if (length == 8 && (sealed || direction == Sent))
            e.data[7] = CanFrames::checksum(e.data, length);
        flags |= MaskedFlag;
    }
    e.flags = flags;
}

BusTrace::Snapshot BusTrace::snapshot() const
{
    Snapshot result;
    const qint64 now = m_clock ? m_clock() : wallClockMicroseconds();

    const int held = int(std::min<quint64>(m_recorded, quint64(m_capacity)));
    const int first = held < m_capacity ? 0 : m_next;
    const qint64 oldest = now - m_window;
    // Entries are in the order of recording, their times nearly so (stamps
    // of reception may lie a little before the sending recorded ahead of
    // them); skip those older than the window.
    int skip = 0;
    while (skip < held && m_entries[(first + skip) % m_capacity].time < oldest)
        ++skip;
    result.entries.reserve(held - skip);
    for (int i = skip; i < held; ++i)
        result.entries.append(m_entries[(first + i) % m_capacity]);
    return result;
}
