#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QQuickWindow;

// Tells systemd how the display is doing, over the plain notify socket
// protocol (one datagram per message to the socket named in NOTIFY_SOCKET):
// "READY=1" once the main window has shown its first frame (the pages it
// does not show follow right after, or at once when a menu message names
// one, so every page answers from then on), and, when the
// unit sets WatchdogSec=, "WATCHDOG=1" at half the interval systemd gives.
// The heartbeat is a timer of the GUI thread's event loop, so a UI that
// hangs stops it and systemd restarts the program; a heartbeat from another
// thread would keep a frozen screen alive. Start-up sends "STOPPING=1" when
// the event loop ends. Without NOTIFY_SOCKET (on a desk, in tests) nothing is
// sent.
class SystemdNotifier : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        // Start-up fills both in from NOTIFY_SOCKET, WATCHDOG_USEC and
        // WATCHDOG_PID (the interval is ours only when that names this
        // process or is absent).
        QString socket;                         // '@' starts an abstract name
        std::chrono::microseconds watchdog {0}; // 0: none
    };

    explicit SystemdNotifier(const Options &options, QObject *parent = nullptr);
    ~SystemdNotifier() override;

    bool isActive() const { return m_fd >= 0; }
    std::chrono::milliseconds heartbeatInterval() const;

    // Sends READY=1 at the first frame the window swaps.
    void notifyReadyOnFirstFrame(QQuickWindow *window);
    bool send(const QByteArray &message);

private:
    void beat();

    int m_fd = -1;
    QByteArray m_address; // struct sockaddr_un, as long as the name needs
    QTimer m_heartbeat;
    bool m_ready = false;
};
