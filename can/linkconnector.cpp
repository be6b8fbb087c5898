/*
 * Two single-shot timers pace the connecting: one announces when the next attempt is due, the
 * other reports a device that stays unconnected too long.
 */
#include "linkconnector.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCan)

LinkConnector::LinkConnector(QObject *parent)
    : QObject(parent)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &LinkConnector::attemptDue);
    m_connecting.setSingleShot(true);
    m_connecting.setInterval(connectingTimeout);
    connect(&m_connecting, &QTimer::timeout, this, &LinkConnector::connectingTimedOut);
}

void LinkConnector::startRecovering()
{
    m_recovering = true;
    m_delay = firstDelay;
}

void LinkConnector::attemptSucceeded(bool connected)
{
    if (!connected)
        m_connecting.start();
    m_delay = firstDelay;
}

void LinkConnector::retryLater()
{
    if (!m_recovering)
        return;
    qCDebug(lcCan) << "next connection attempt in" << m_delay << "ms";
    m_retry.start(m_delay);
    // Doubled only after the timer has started, so the pauses run 500, 1000, 2000 and 4000 ms,
    // then stay at 5000.
    m_delay = qMin(m_delay * 2, longestDelay);
}
