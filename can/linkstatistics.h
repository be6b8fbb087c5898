#pragma once

#include "linkstate.h"

#include <QVariantMap>
#include <QVector>
#include <QtGlobal>

#include <array>

// What the CAN link has seen since start, for the technician's service report:
// frames in and out by kind, the spacing of the keep-alive, link-state changes
// and outages with their times, bus errors by kind and connection attempts.
//
// Everything lives in fixed arrays and rings sized at construction, so counting
// a received frame is one increment and the memory never grows however long the
// display runs. Times are milliseconds since the epoch, handed in by the link
// from its clock; this class reads no clock itself.
class LinkStatistics
{
public:
    // Frames received, by what the link made of them.
    enum class Received : quint8 {
        Operation,
        Screensaver,
        Menu,
        VariableValue,
        Eventlog1,
        Eventlog2,
        OtherController, // a message identifier the link does not decode
        VoiceInfo,
        VoiceData,
        OtherAudio,
        OtherIdentifier, // neither the base controller nor the audio module
        Malformed,       // fewer than 8 data bytes, remote requests, error frames
        Count
    };
    // Frames written to the device, by why they were sent.
    enum class Sent : quint8 {
        KeepAlive, // the idle report of the page shown, every 250 ms
        Operation,
        Screensaver,
        Menu,
        VariableValue,
        VoiceResend,
        Other,
        Count
    };
    using State = Link::State;
    // QCanBusDevice::CanBusError runs from NoError (0) to TimeoutError (7).
    static constexpr int busErrorKinds = 8;

    struct StateChange
    {
        qint64 at = 0;
        State state = State::Offline;
    };
    struct Outage
    {
        qint64 begin = 0;
        qint64 end = 0; // 0 while it lasts
        int failedAttempts = 0;
    };

    static constexpr int stateChangeCapacity = 64;
    static constexpr int outageCapacity = 32;

    // A histogram of intervals in fixed bins: 1 ms up to 1 s, 10 ms up to 10 s,
    // 1 s up to 60 s, then one bin for anything longer. A percentile is read as
    // the lower edge of its bin; the largest interval is kept exactly.
    class IntervalHistogram
    {
    public:
        void add(qint64 milliseconds);
        quint64 count() const { return m_count; }
        qint64 largest() const { return m_largest; }
        // The interval below which the fraction p (0..1) of all intervals lie;
        // -1 while empty.
        qint64 percentile(double p) const;

    private:
        static constexpr int fineBins = 1000;  // 0..999 ms
        static constexpr int mediumBins = 900; // 1000..9999 ms
        static constexpr int coarseBins = 50;  // 10..59 s
        static constexpr int bins = fineBins + mediumBins + coarseBins + 1;
        static int binOf(qint64 milliseconds);
        static qint64 lowerEdge(int bin);

        std::array<quint32, bins> m_bins {};
        quint64 m_count = 0;
        qint64 m_largest = 0;
    };

    explicit LinkStatistics(qint64 startedAt = 0);

    // --- recording, by the link ---
    void countReceived(Received kind) { ++m_received[std::size_t(kind)]; }
    void countSent(Sent kind) { ++m_sent[std::size_t(kind)]; }
    void countWriteFailure() { ++m_writeFailures; }
    void countBusError(int kind);
    void countTimeout() { ++m_timeouts; }
    void recordKeepAliveInterval(qint64 milliseconds) { m_keepAlive.add(milliseconds); }
    void recordState(State state, qint64 at);
    void recordConnectAttempt(bool succeeded, qint64 at);
    // The link lost its device, or could not get one: an outage starts unless
    // one is already running. It ends with the next successful attempt.
    void beginOutage(qint64 at);

    // --- reading ---
    qint64 startedAt() const { return m_startedAt; }
    quint64 received(Received kind) const { return m_received[std::size_t(kind)]; }
    quint64 receivedTotal() const;
    quint64 sent(Sent kind) const { return m_sent[std::size_t(kind)]; }
    quint64 sentTotal() const;
    quint64 writeFailures() const { return m_writeFailures; }
    quint64 busErrors(int kind) const;
    quint64 timeouts() const { return m_timeouts; }
    const IntervalHistogram &keepAliveIntervals() const { return m_keepAlive; }
    State state() const { return m_state; }
    quint64 stateChangeCount() const { return m_stateChangeCount; }
    QVector<StateChange> stateChanges() const; // the last ones, oldest first
    quint64 outageCount() const { return m_outageCount; }
    QVector<Outage> outages() const; // the last ones, oldest first
    bool outageRunning() const { return m_outageRunning; }
    quint64 connectAttempts() const { return m_connectAttempts; }
    quint64 failedConnectAttempts() const { return m_failedConnectAttempts; }
    qint64 lastConnectAttempt() const { return m_lastConnectAttempt; }

    static const char *name(Received kind);
    static const char *name(Sent kind);
    static const char *name(State state) { return Link::name(state); }
    static const char *busErrorName(int kind);

    // Everything above as plain values, for the UI and the service report.
    QVariantMap snapshot() const;

private:
    qint64 m_startedAt = 0;
    std::array<quint64, std::size_t(Received::Count)> m_received {};
    std::array<quint64, std::size_t(Sent::Count)> m_sent {};
    std::array<quint64, busErrorKinds> m_busErrors {};
    quint64 m_writeFailures = 0;
    quint64 m_timeouts = 0;
    IntervalHistogram m_keepAlive;

    State m_state = State::Offline;
    std::array<StateChange, stateChangeCapacity> m_stateChanges {};
    quint64 m_stateChangeCount = 0;

    std::array<Outage, outageCapacity> m_outages {};
    quint64 m_outageCount = 0;
    bool m_outageRunning = false;

    quint64 m_connectAttempts = 0;
    quint64 m_failedConnectAttempts = 0;
    qint64 m_lastConnectAttempt = 0;
};
