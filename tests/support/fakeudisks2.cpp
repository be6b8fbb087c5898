/*
 * Simulates UDisks2 for a set of devices held in a hash by object path. plug() and unplug() change
 * that set and then announce it by signal; handleMessage() looks up the path of a call and answers
 * from the device's description and its mounted flag. Mount and Unmount flip the flag, which
 * Properties.Get then reflects. The mutex covers the devices and the call list, since tests use
 * them from outside the fake's thread.
 */
#include "fakeudisks2.h"

#include "mountnamespace.h"
#include "storagedbus.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>

using InterfaceMap = QMap<QString, QVariantMap>;
// Needed for QVariant::fromValue() to accept the map that plug() puts in its signal.
Q_DECLARE_METATYPE(InterfaceMap)

FakeUDisks2::FakeUDisks2(const QString &busAddress)
    : FakeDBusObject(busAddress, QStringLiteral("fake-udisks2"))
{
    StorageDBus::registerTypes();
    qDBusRegisterMetaType<InterfaceMap>();
    // SubPath routes calls for every path below the root to this one object, which is why
    // handleMessage() tells the devices apart by message.path().
    serve(UDisks2::rootPath, QDBusConnection::SubPath, UDisks2::service);
}

FakeUDisks2::~FakeUDisks2()
{
    stop();
}

bool FakeUDisks2::claimName()
{
    return m_bus.registerService(UDisks2::service);
}

void FakeUDisks2::releaseName()
{
    m_bus.unregisterService(UDisks2::service);
}

QString FakeUDisks2::blockDevice(const QString &name)
{
    return UDisks2::blockDevicesPrefix + name;
}

void FakeUDisks2::plug(const QString &objectPath, const Device &device)
{
    {
        // The device is stored before the signal goes out, so a client that reacts at once already
        // finds it. The inner block releases the mutex before sending. Plugging a known path again
        // resets its mounted flag to alreadyMounted.
        QMutexLocker lock(&m_mutex);
        m_devices.insert(objectPath, {device, device.alreadyMounted});
    }
    InterfaceMap interfaces;
    if (device.kind == Kind::Filesystem)
        interfaces.insert(UDisks2::filesystemInterface, QVariantMap());
    else
        interfaces.insert(QStringLiteral("org.freedesktop.UDisks2.Drive"), QVariantMap());
    QDBusMessage signal = QDBusMessage::createSignal(
        UDisks2::rootPath, UDisks2::objectManagerInterface, UDisks2::interfacesAdded);
    signal << QVariant::fromValue(QDBusObjectPath(objectPath)) << QVariant::fromValue(interfaces);
    m_bus.send(signal);
}

void FakeUDisks2::unplug(const QString &objectPath)
{
    {
        QMutexLocker lock(&m_mutex);
        m_devices.remove(objectPath);
    }
    QDBusMessage signal = QDBusMessage::createSignal(
        UDisks2::rootPath, UDisks2::objectManagerInterface, UDisks2::interfacesRemoved);
    signal << QVariant::fromValue(QDBusObjectPath(objectPath))
           << QStringList {UDisks2::filesystemInterface,
                           QStringLiteral("org.freedesktop.UDisks2.Block")};
    m_bus.send(signal);
}

QStringList FakeUDisks2::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

void FakeUDisks2::clearCalls()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
}

bool FakeUDisks2::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    QMutexLocker lock(&m_mutex);
    // The iterator and the device pointer refer into the hash, so the mutex stays locked until the
    // call is answered.
    const auto state = m_devices.find(message.path());
    const bool known = state != m_devices.end();
    const Device *device = known ? &state->device : nullptr;
    // Returns true so that each branch can answer and report the message as handled in one
    // statement.
    const auto send = [&](const QDBusMessage &reply) {
        connection.send(reply);
        return true;
    };
    const auto noInterface = [&] {
        return send(
            message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                     QStringLiteral("No such interface")));
    };

    if (message.interface() == DBusNames::propertiesInterface &&
        message.member() == DBusNames::getAll) {
        // EmptyProperties passes this check and gets an empty dictionary below, unlike
        // NoInterface, which gets an error.
        if (!known || device->kind == Kind::NoInterface ||
            message.arguments().value(0).toString() != UDisks2::filesystemInterface) {
            return noInterface();
        }
        QVariantMap properties;
        if (device->kind == Kind::Filesystem) {
            properties.insert(UDisks2::mountPoints, QVariant::fromValue(ByteStringList()));
            properties.insert(QStringLiteral("Size"), QVariant::fromValue(quint64(1) << 30));
        }
        return send(message.createReply(QVariant::fromValue(properties)));
    }

    if (message.interface() == DBusNames::propertiesInterface &&
        message.member() == DBusNames::get) {
        if (!known || device->kind != Kind::Filesystem ||
            message.arguments().value(1).toString() != UDisks2::mountPoints) {
            return noInterface();
        }
        ByteStringList mountPoints;
        // UDisks2 passes paths as byte strings with a closing NUL, so "/tmp/stick" goes out as 11
        // bytes. An unmounted device, or one without a mount point, gives an empty list.
        if (state->mounted && !device->mountPoint.isEmpty())
            mountPoints << QFile::encodeName(device->mountPoint) + '\0';
        // Properties.Get returns a D-Bus variant, hence the QDBusVariant around the list; without
        // it the reply would have the list's own signature.
        return send(message.createReply(
            QVariant::fromValue(QDBusVariant(QVariant::fromValue(mountPoints)))));
    }

    const auto error = [&](const char *name, const QString &text) {
        return send(message.createErrorReply(
            QStringLiteral("org.freedesktop.UDisks2.Error.") + QLatin1String(name), text));
    };
    const auto refuse = [&](const QString &name) {
        return send(message.createErrorReply(name, QStringLiteral("Not authorized")));
    };

    if (message.interface() == UDisks2::filesystemInterface && message.member() == UDisks2::mount) {
        const QString options = qdbus_cast<QVariantMap>(message.arguments().value(0))
                                    .value(UDisks2::mountOptions)
                                    .toString();
        // Written down before any check, so failed and refused mounts appear in calls() as well.
        // Without options there is no trailing space.
        m_calls << (QStringLiteral("Mount ") + message.path() +
                    (options.isEmpty() ? QString() : QLatin1Char(' ') + options));
        if (!known || device->kind != Kind::Filesystem)
            return noInterface();
        if (state->mounted) {
            return error(
                "AlreadyMounted",
                QStringLiteral("Device is already mounted at `%1'.").arg(device->mountPoint));
        }
        // Compares whole entries of the comma-separated list: "noexec,ro" asks for read-only,
        // "errors=remount-ro" does not.
        const bool readOnly = options.split(QLatin1Char(',')).contains(UDisks2::readOnly);
        if (readOnly && !device->readOnlyRefusal.isEmpty())
            return refuse(device->readOnlyRefusal);
        if (readOnly) {
            QString why;
            // Done before the flag is set, so when the remount fails the device stays unmounted
            // and the caller gets the reason as the error text.
            if (!MountNamespace::remountReadOnly(device->mountPoint, &why))
                return error("Failed", why);
        }
        state->mounted = true;
        return send(message.createReply(device->mountPoint));
    }

    if (message.interface() == UDisks2::filesystemInterface &&
        message.member() == UDisks2::unmount) {
        m_calls << QStringLiteral("Unmount ") + message.path();
        if (!known || device->kind != Kind::Filesystem)
            return noInterface();
        if (!state->mounted)
            return error("NotMounted", QStringLiteral("Device is not mounted"));
        // A refusal leaves the flag set, so the device still reports its mount point and a new
        // Mount answers AlreadyMounted. A device that is not mounted gets NotMounted even when a
        // refusal is set.
        if (!device->unmountRefusal.isEmpty())
            return refuse(device->unmountRefusal);
        state->mounted = false;
        return send(message.createReply());
    }
    return false;
}

QString FakeUDisks2::introspect(const QString &) const
{
    return {};
}
