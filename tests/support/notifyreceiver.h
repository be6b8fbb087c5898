#pragma once

// The receiving end of systemd's notify socket, for tests: a datagram socket
// bound to a path (or, for a name starting with '@', an abstract name) that
// collects every message sent to it. Header-only.
//
//   NotifyReceiver notify(dir.filePath("notify"));
//   env.insert("NOTIFY_SOCKET", notify.name());
//   QTRY_VERIFY(notify.received().contains("READY=1"));

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class NotifyReceiver
{
public:
    explicit NotifyReceiver(const QString &name)
        : m_name(name)
    {
        const QByteArray bytes = name.toLocal8Bit();
        sockaddr_un address {};
        if (bytes.isEmpty() || std::size_t(bytes.size()) > sizeof(address.sun_path))
            return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
        if (address.sun_path[0] == '@')
            address.sun_path[0] = '\0';
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(bytes.size()));
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~NotifyReceiver()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_name.startsWith(QLatin1Char('/')))
            ::unlink(m_name.toLocal8Bit().constData());
    }
    NotifyReceiver(const NotifyReceiver &) = delete;
    NotifyReceiver &operator=(const NotifyReceiver &) = delete;

    bool isValid() const { return m_fd >= 0; }
    QString name() const { return m_name; }

    // Messages that arrived since the last call, without waiting.
    QByteArrayList take()
    {
        QByteArrayList messages;
        char buffer[4096];
        while (m_fd >= 0) {
            const ssize_t size = ::recv(m_fd, buffer, sizeof(buffer), 0);
            if (size < 0)
                break;
            messages << QByteArray(buffer, int(size));
        }
        m_all << messages;
        return messages;
    }
    // Every message so far, in order of arrival.
    const QByteArrayList &received()
    {
        take();
        return m_all;
    }

private:
    QString m_name;
    int m_fd = -1;
    QByteArrayList m_all;
};
