#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QTimer>

#include <chrono>

// Tells systemd how the display is doing, over the plain notify socket
// protocol (one datagram per message to the socket named in NOTIFY_SOCKET):
// "READY=1" once the main window has shown its first frame and made every
// page (the pages the first frame does not show are made right after it):
// from then on every page answers, and a display that dies making one never
// reports ready. When the unit sets WatchdogSec=, "WATCHDOG=1" goes out at
// half the interval systemd gives.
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

    // Sends READY=1 once the window has swapped a frame and its boolean
    // property named \a allMade (when given) is true.
    void notifyReadyWhenShown(QQuickWindow *window, const char *allMade = nullptr);
    bool send(const QByteArray &message);

private slots:
    void sendReadyIfShown();

private:
    void beat();

    int m_fd = -1;
    QByteArray m_address; // struct sockaddr_un, as long as the name needs
    QTimer m_heartbeat;
    bool m_ready = false;
    bool m_frameSwapped = false;
    QPointer<QQuickWindow> m_window;
    const char *m_allMade = nullptr;
};
