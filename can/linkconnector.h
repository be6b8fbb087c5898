#pragma once

#include <QObject>
#include <QTimer>

// When the CAN link opens its device (again). Once recovering, every failed
// attempt or lost device is followed by a new attempt after a pause that
// doubles with every failed attempt, from the first pause up to the longest;
// a device still not connected this long after connecting began counts as a
// failed attempt (virtualcan waits forever for a server that is gone). The
// link makes and attaches the device when an attempt is due.
class LinkConnector : public QObject
{
    Q_OBJECT

public:
    static constexpr int firstDelay = 500;
    static constexpr int longestDelay = 5000;
    static constexpr int connectingTimeout = 3000;

    explicit LinkConnector(QObject *parent = nullptr);

    // From now on failures are followed by new attempts.
    void startRecovering();
    bool isRecovering() const { return m_recovering; }

    // An attempt is made now; a scheduled one is dropped.
    void attemptStarted() { m_retry.stop(); }
    // The device accepted connectDevice(): the pause starts over, and a
    // device not yet connected is watched until it is.
    void attemptSucceeded(bool connected);
    // The device reached the connected state, or is gone.
    void stopWatching() { m_connecting.stop(); }
    // The next failure waits the first pause again.
    void resetDelay() { m_delay = firstDelay; }
    // After a failed attempt, when recovering: the next attempt after the
    // pause, which then doubles.
    void retryLater();

signals:
    void attemptDue();
    void connectingTimedOut();

private:
    QTimer m_retry;      // single shot: the next connection attempt
    QTimer m_connecting; // single shot: a device that never connects
    int m_delay = firstDelay;
    bool m_recovering = false;
};
