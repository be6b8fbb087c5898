/*
 * Serves one virtual object on its own bus connection and answers its calls from a separate
 * thread. serve() registers the object before moving it to that thread, and stop() takes it off
 * the bus before ending the thread.
 */
#include "fakedbusobject.h"

FakeDBusObject::FakeDBusObject(const QString &busAddress, const QString &connectionName)
    : m_bus(QDBusConnection::connectToBus(busAddress, connectionName))
    , m_connectionName(connectionName)
{ }

FakeDBusObject::~FakeDBusObject()
{
    stop();
}

void FakeDBusObject::serve(const QString &path, QDBusConnection::VirtualObjectRegisterOption option,
                           const QString &service)
{
    m_path = path;
    m_unregisterMode = option == QDBusConnection::SubPath ? QDBusConnection::UnregisterTree
                                                          : QDBusConnection::UnregisterNode;
    // The name is requested only once the object is registered; if either step fails,
    // isRegistered() gives false.
    m_registered =
        m_bus.registerVirtualObject(path, this, option) && m_bus.registerService(service);
    m_thread.start();
    moveToThread(&m_thread);
}

void FakeDBusObject::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    if (!m_path.isEmpty())
        m_bus.unregisterObject(m_path, m_unregisterMode);
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_thread.quit();
    m_thread.wait();
}
