/*
 * Answers logind's reboot call without restarting anything: an accepted call only leaves its
 * boolean argument in a list. Calls arrive in the fake's own thread while a test sets the refusal
 * or reads the list from another, so one mutex guards both.
 */
#include "fakelogin1.h"

#include "dbusnames.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

FakeLogin1::FakeLogin1(const QString &busAddress)
    : FakeDBusObject(busAddress, QStringLiteral("fake-login1"))
{
    serve(Login1::path, QDBusConnection::SingleNode, Login1::service);
}

FakeLogin1::~FakeLogin1()
{
    stop();
}

bool FakeLogin1::answersOnSystemBus() const
{
    const QDBusConnection system = QDBusConnection::systemBus();
    if (!isRegistered() || !system.isConnected() || !system.interface())
        return false;
    // Compares unique connection names, so the well-known name being owned by another connection
    // on the system bus gives false.
    const QString owner = system.interface()->serviceOwner(Login1::service).value();
    return !owner.isEmpty() && owner == m_bus.baseService();
}

bool FakeLogin1::claimName()
{
    return m_bus.registerService(Login1::service);
}

void FakeLogin1::releaseName()
{
    m_bus.unregisterService(Login1::service);
}

QList<bool> FakeLogin1::reboots() const
{
    QMutexLocker lock(&m_mutex);
    return m_reboots;
}

void FakeLogin1::clear()
{
    QMutexLocker lock(&m_mutex);
    m_reboots.clear();
    m_refusal.clear();
}

void FakeLogin1::setRefusal(const QString &errorName)
{
    QMutexLocker lock(&m_mutex);
    m_refusal = errorName;
}

bool FakeLogin1::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    // Returning false makes Qt D-Bus answer the caller with an error itself.
    if (message.interface() != Login1::managerInterface || message.member() != Login1::reboot)
        return false;
    QMutexLocker lock(&m_mutex);
    if (message.signature() != QLatin1String("b")) {
        connection.send(
            message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                     QStringLiteral("b expected")));
        return true;
    }
    // Checked before the call is recorded, so a refused reboot never shows up in reboots().
    if (!m_refusal.isEmpty()) {
        connection.send(message.createErrorReply(m_refusal, QStringLiteral("Access denied")));
        return true;
    }
    m_reboots << message.arguments().value(0).toBool();
    connection.send(message.createReply());
    return true;
}

QString FakeLogin1::introspect(const QString &) const
{
    return {};
}
