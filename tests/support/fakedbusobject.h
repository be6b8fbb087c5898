#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QThread>

// What the D-Bus fakes share: a connection of their own to the private bus,
// one object served there under a well-known name, and a thread of their own
// to answer from. Qt D-Bus calls a virtual object in the object's thread and
// the code under test waits for replies in the test's thread, so a fake
// answering in the test's thread would never be heard.
class FakeDBusObject : public QDBusVirtualObject
{
public:
    bool isRegistered() const { return m_registered; }

protected:
    FakeDBusObject(const QString &busAddress, const QString &connectionName);
    // Calls stop(); a derived fake calls it first in its own destructor, so no
    // call reaches a half-destroyed fake.
    ~FakeDBusObject() override;

    // Registers this object at `path`, claims `service` and starts answering
    // from the fake's own thread.
    void serve(const QString &path, QDBusConnection::VirtualObjectRegisterOption option,
               const QString &service);
    // Takes the object off the bus and stops the thread; once is enough.
    void stop();

    QDBusConnection m_bus;

private:
    QThread m_thread;
    QString m_connectionName;
    QString m_path;
    QDBusConnection::UnregisterMode m_unregisterMode = QDBusConnection::UnregisterNode;
    bool m_registered = false;
    bool m_stopped = false;
};
