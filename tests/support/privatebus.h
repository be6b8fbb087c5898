#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A dbus-daemon of the test's own, standing in for the system bus. Starting
// it points DBUS_SYSTEM_BUS_ADDRESS at it, so it must run before the first
// use of QDBusConnection::systemBus() in the process. It allows everything
// and can start no services: a name is there only if a test claims it.
class PrivateBus
{
public:
    PrivateBus() = default;
    ~PrivateBus();

    bool start(QString *error);
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
