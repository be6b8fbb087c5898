#pragma once

#include <QCanBusFrame>
#include <QObject>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

class Defines;

// The last minutes of bus traffic in memory, for the service report: every
// frame the display receives and sends, with its time, in a ring of plain
// entries. The ring is allocated and written once at construction, so
// recording never allocates and resident memory does not grow while it fills.
//
// Codes never enter the ring: a variable-value frame of a PIN or service code
// (either direction) keeps its identifiers, but its value bytes become a
// fixed mark and its checksum is recomputed, so a saved log still parses and
// replays. Which identifiers those are follows the registry.
//
// Recording runs in the link's thread; snapshot() must be called in that
// thread too.
class BusTrace : public QObject
{
    Q_OBJECT

public:
    enum Direction : quint8 { Received, Sent };

    // 24 bytes: a time, the identifier, flags, length and eight data bytes.
    struct Entry
    {
        qint64 time = 0; // microseconds since the epoch
        quint32 id = 0;
        quint8 flags = 0;
        quint8 length = 0;
        quint8 data[8] = {};
        quint8 reserved[2] = {};

        bool isSent() const { return flags & SentFlag; }
        bool isExtended() const { return flags & ExtendedFlag; }
        bool isRemote() const { return flags & RemoteFlag; }
        bool isError() const { return flags & ErrorFlag; }
        bool isMasked() const { return flags & MaskedFlag; }
    };
    enum Flag : quint8 {
        SentFlag = 1,
        ExtendedFlag = 2,
        RemoteFlag = 4,
        ErrorFlag = 8,
        MaskedFlag = 16,
    };

    static constexpr int defaultCapacity = 200000;
    static constexpr qint64 defaultWindow = 10 * 60 * qint64(1000000); // 10 minutes
    // The value bytes of a masked frame.
    static constexpr quint8 mark = 0xFF;

    // The wall clock in microseconds since the epoch.
    using Clock = std::function<qint64()>;
    // A received frame keeps the time its plug-in stamped it with (the
    // kernel's time of reception for SocketCAN), which costs nothing to
    // take; a stamp further than this from the trace's last clock reading
    // is taken for a plug-in's own time base and replaced by the clock.
    static constexpr qint64 stampTolerance = 2000000;

    struct Options
    {
        int capacity = defaultCapacity; // frames
        Clock clock;                    // [wallClockMicroseconds]
        qint64 window = defaultWindow;  // microseconds
    };

    explicit BusTrace(const Defines &registry, QObject *parent = nullptr);
    BusTrace(const Defines &registry, const Options &options, QObject *parent = nullptr);
    ~BusTrace() override;

    void record(const QCanBusFrame &frame, Direction direction);

    // The frames of the last window (by the wall clock), oldest first.
    struct Snapshot
    {
        QVector<Entry> entries;
        // Added to an entry's time when written out (tests shift the times).
        qint64 epochOffset = 0;
    };
    Snapshot snapshot() const;

    bool isEnabled() const { return m_enabled; }
    int capacity() const { return m_capacity; }
    qint64 window() const { return m_window; }
    // Frames recorded since start, also those the ring no longer holds.
    quint64 recordedCount() const { return m_recorded; }
    qint64 memoryBytes() const { return qint64(m_capacity) * qint64(sizeof(Entry)); }
    const Entry *storage() const { return m_entries.get(); }

    static qint64 wallClockMicroseconds();

private slots:
    void refreshFromRegistry();

private:
    qint64 now()
    {
        m_lastClock = m_clock ? m_clock() : wallClockMicroseconds();
        return m_lastClock;
    }
    bool isSecret(quint16 variable) const
    {
        return m_secret[variable >> 6] & (quint64(1) << (variable & 63));
    }

    struct RingDeleter
    {
        size_t bytes;
        void operator()(Entry *entries) const;
    };
    static Entry *allocateRing(size_t count);

    const Defines &m_registry;
    const int m_capacity;
    std::unique_ptr<Entry[], RingDeleter> m_entries;
    int m_next = 0;
    quint64 m_recorded = 0;
    const qint64 m_window;
    const Clock m_clock;
    qint64 m_lastClock = 0;

    // Copied from the registry and renewed when it changes, so that the
    // recording path does no lookups.
    bool m_enabled = true;
    quint8 m_valueMessageId = 0;
    std::array<quint64, 65536 / 64> m_secret {};
};

static_assert(sizeof(BusTrace::Entry) == 24, "the ring's size is stated for 24-byte entries");
