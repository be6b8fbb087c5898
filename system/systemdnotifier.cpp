/*
 * Sends state messages to systemd as datagrams on one socket. The constructor builds the address,
 * opens the socket and starts the heartbeat; if it returns early, m_fd stays -1 and the sending
 * methods do nothing. Readiness waits for two events, a swapped frame and a property turning true,
 * which both lead to sendReadyIfShown().
 */
#include "systemdnotifier.h"

#include <QLoggingCategory>
#include <QQmlProperty>
#include <QQuickWindow>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcNotify, "display.startup.notify")

SystemdNotifier::SystemdNotifier(const Options &options, QObject *parent)
    : QObject(parent)
{
    const QByteArray name = options.socket.toLocal8Bit();
    // A path, or an abstract name written with a leading '@'.
    if (name.isEmpty() || (name.at(0) != '/' && name.at(0) != '@'))
        return;
    sockaddr_un address {};
    // A name that fills sun_path exactly still fits, since no terminating zero is stored.
    if (std::size_t(name.size()) > sizeof(address.sun_path)) {
        qCWarning(lcNotify) << "notify socket name too long:" << options.socket;
        return;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    // Linux marks an abstract name by a leading zero byte. The name's length does not change:
    // "@bus" stays four bytes, the first now zero.
    if (address.sun_path[0] == '@')
        address.sun_path[0] = '\0';
    // No terminating zero is needed: the length says where the name ends.
    m_address = QByteArray(reinterpret_cast<const char *>(&address),
                           int(offsetof(sockaddr_un, sun_path)) + name.size());

    m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        qCWarning(lcNotify) << "cannot open a socket for systemd:" << std::strerror(errno);
        return;
    }

    if (options.watchdog.count() > 0) {
        const auto half =
            std::chrono::duration_cast<std::chrono::milliseconds>(options.watchdog) / 2;
        // A watchdog of 30 s gives a beat every 15000 ms. One of 1500 us is cut to 1 ms and halved
        // to 0, which would fire on every pass of the event loop, hence the minimum of 1 ms.
        m_heartbeat.setInterval(std::max(half, std::chrono::milliseconds(1)));
        // A coarse timer may be up to 5 % late; the beat should keep its full margin.
        m_heartbeat.setTimerType(Qt::PreciseTimer);
        connect(&m_heartbeat, &QTimer::timeout, this, &SystemdNotifier::beat);
        m_heartbeat.start();
    }
}

SystemdNotifier::~SystemdNotifier()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::chrono::milliseconds SystemdNotifier::heartbeatInterval() const
{
    return m_heartbeat.isActive() ? m_heartbeat.intervalAsDuration() : std::chrono::milliseconds(0);
}

void SystemdNotifier::notifyReadyWhenShown(QQuickWindow *window, const char *allMade)
{
    if (!isActive() || !window || m_ready)
        return;
    m_window = window;
    // Only the pointer is kept, so the text must live until READY=1 is sent; a string literal
    // does.
    m_allMade = allMade;
    // frameSwapped comes from the render thread; queued, the check runs on
    // the GUI thread once that frame is on the screen.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, connection] {
            QObject::disconnect(*connection);
            m_frameSwapped = true;
            sendReadyIfShown();
        },
        Qt::QueuedConnection);
    if (allMade) {
        const QQmlProperty made(window, QString::fromLatin1(allMade));
        if (!made.isValid() || !made.hasNotifySignal()) {
            qCWarning(lcNotify) << "the window has no notifying property" << allMade
                                << "- ready at the first frame";
            // With the name cleared, sendReadyIfShown() waits for the frame alone.
            m_allMade = nullptr;
            return;
        }
        made.connectNotifySignal(this, SLOT(sendReadyIfShown()));
    }
}

void SystemdNotifier::sendReadyIfShown()
{
    // Runs after the first frame and at each change of the property; whichever comes last finds
    // both conditions met. A property that was true from the start never notifies, and the frame's
    // call covers it.
    if (m_ready || !m_frameSwapped || !m_window)
        return;
    if (m_allMade && !m_window->property(m_allMade).toBool())
        return;
    // Set before sending, so READY=1 is tried once, whatever send() returns.
    m_ready = true;
    send(QByteArrayLiteral("READY=1"));
}

bool SystemdNotifier::send(const QByteArray &message)
{
    if (m_fd < 0)
        return false;
    const auto *address = reinterpret_cast<const sockaddr *>(m_address.constData());
    const ssize_t sent = ::sendto(m_fd, message.constData(), std::size_t(message.size()),
                                  MSG_NOSIGNAL, address, socklen_t(m_address.size()));
    if (sent < 0) {
        qCWarning(lcNotify) << "cannot notify systemd:" << std::strerror(errno);
        return false;
    }
    return true;
}

void SystemdNotifier::beat()
{
    // The result is not needed: send() logs a failure, and the next tick tries again.
    send(QByteArrayLiteral("WATCHDOG=1"));
}
