#include "usbstoragehandler.h"

#include "mountpoint.h"
#include "storagelayout.h"
#include "storagedbus.h"
#include "storagelogging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>

namespace {

const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");

// Mount directories from a MountPoints reply: variant holding aay.
QStringList decodeMountPoints(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QVariant inner = reply.arguments().constFirst().value<QDBusVariant>().variant();
    ByteStringList byteStrings;
    if (inner.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = inner.value<QDBusArgument>();
        if (argument.currentSignature() != QLatin1String("aay"))
            return {};
        argument >> byteStrings;
    } else if (inner.canConvert<ByteStringList>()) {
        byteStrings = inner.value<ByteStringList>();
    }
    QStringList directories;
    for (const QByteArray &bytes : qAsConst(byteStrings))
        directories << StorageDBus::decodeByteString(bytes);
    return directories;
}

} // namespace

UsbStorageHandler::Options::Options()
    : remountDelayMs(250)
{ }

UsbStorageHandler::UsbStorageHandler(QObject *parent)
    : UsbStorageHandler(Options(), parent)
{ }

UsbStorageHandler::UsbStorageHandler(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_bus(QDBusConnection::systemBus())
{
    qRegisterMetaType<QDir>();
    qRegisterMetaType<UsbStorageHandler::ErrorCode>();
    StorageDBus::registerTypes();
}

UsbStorageHandler::~UsbStorageHandler() = default;

void UsbStorageHandler::start()
{
    if (!m_bus.isConnected()) {
        qCDebug(lcStorage).noquote()
            << "start: no system bus, USB sticks are not watched:" << m_bus.lastError().message();
        return;
    }

    m_bus.connect(UDisks2::service, UDisks2::rootPath, UDisks2::objectManagerInterface,
                  UDisks2::interfacesAdded, this, SLOT(onInterfaceAdded(QDBusObjectPath)));
    m_bus.connect(UDisks2::service, UDisks2::rootPath, UDisks2::objectManagerInterface,
                  UDisks2::interfacesRemoved, this, SLOT(onInterfaceRemoved(QDBusObjectPath)));

    QDBusMessage request = QDBusMessage::createMethodCall(busService, busPath, busService,
                                                          QStringLiteral("StartServiceByName"));
    request << UDisks2::service << quint32(0);
    const QDBusMessage reply = m_bus.call(request);
    qCDebug(lcStorage) << "start"
                       << ": calling udisks2 done, got reply type: " << reply.type();
    if (reply.type() == QDBusMessage::ReplyMessage) {
        qCDebug(lcStorage) << "start"
                           << ": got reply: " << reply;
    } else {
        qCDebug(lcStorage) << "start"
                           << ": error invoking 'StartServiceByName' method: "
                           << reply.errorMessage();
        emit error(ServiceStartFailed);
    }
}

void UsbStorageHandler::onInterfaceAdded(const QDBusObjectPath &path)
{
    // Every new UDisks2 object comes here (drives, jobs, partitions); only
    // those with a filesystem go on.
    QDBusMessage probe = QDBusMessage::createMethodCall(
        UDisks2::service, path.path(), DBusNames::propertiesInterface, DBusNames::getAll);
    probe << UDisks2::filesystemInterface;
    const QDBusReply<QVariantMap> properties = m_bus.call(probe);
    if (!properties.isValid() || properties.value().isEmpty())
        return;

    // An error here usually means UDisks2 had mounted it already; the mount
    // points tell either way.
    QDBusMessage mount = QDBusMessage::createMethodCall(
        UDisks2::service, path.path(), UDisks2::filesystemInterface, UDisks2::mount);
    mount << QVariantMap();
    m_bus.call(mount);

    QDBusMessage get = QDBusMessage::createMethodCall(
        UDisks2::service, path.path(), DBusNames::propertiesInterface, DBusNames::get);
    get << UDisks2::filesystemInterface << UDisks2::mountPoints;
    const QStringList mountPoints = decodeMountPoints(m_bus.call(get));
    if (mountPoints.isEmpty() || mountPoints.constFirst().isEmpty())
        return;

    const QString directory = mountPoints.constFirst();
    checkStorage(true, QStorageInfo(directory), path, directory);
}

void UsbStorageHandler::onInterfaceRemoved(const QDBusObjectPath &path)
{
    if (path.path().startsWith(UDisks2::blockDevicesPrefix))
        checkStorage(false, QStorageInfo(), path);
}

void UsbStorageHandler::checkStorage(bool added, const QStorageInfo &storage,
                                     const QDBusObjectPath &path, const QString &mountDirectory)
{
    if (!added) {
        if (!m_currentDevicePath.isEmpty() && path.path() == m_currentDevicePath) {
            m_currentDevicePath.clear();
            emit stickPresent(false, QDir(QString()));
            if (!m_serviceStickRoot.isEmpty()) {
                m_serviceStickRoot.clear();
                emit serviceStickChanged(false, QString());
            }
        }
        return;
    }

    // A directory that is not a mount point of its own has the storage
    // information of the filesystem holding it, usually the root filesystem.
    // Such a stick is refused without touching that filesystem.
    const QString reported = QFileInfo(mountDirectory).canonicalFilePath();
    if (reported.isEmpty() || !isOwnMountPoint(storage, reported)) {
        qCDebug(lcStorage) << "checkStorage:" << mountDirectory
                           << "is not a mount point of its own, stick refused";
        emit error(MountPointUnreadable);
        return;
    }

    const QString root = storage.rootPath();
    const QDir dir(root);
    if (!dir.exists() || !dir.isReadable()) {
        refuse(path.path(), root, MountPointUnreadable);
        return;
    }
    const bool service = QFileInfo(root + Stick::serviceFolder).isDir();
    if (!QFileInfo::exists(root + Stick::mediaFolder) &&
        !QFileInfo::exists(root + Stick::updateFolder) && !service) {
        refuse(path.path(), root, NoMediaOrUpdateFolder);
        return;
    }
    if (!m_currentDevicePath.isEmpty()) {
        refuse(path.path(), root, StickAlreadyPresent);
        return;
    }

    m_currentDevicePath = path.path();
    qCDebug(lcStorage) << "checkStorage: stick accepted at" << root;
    emit stickPresent(true, dir);
    if (service) {
        m_serviceStickRoot = root;
        emit serviceStickChanged(true, root);
    }
}

void UsbStorageHandler::refuse(const QString &device, const QString &mountPoint, ErrorCode ec)
{
    // The pause gives UDisks2 time to finish with the fresh mount.
    QTimer::singleShot(m_options.remountDelayMs, this,
                       [this, device, mountPoint, ec] { remountReadOnly(device, mountPoint, ec); });
}

// UDisks2 has no remount: the stick is unmounted and mounted again with
// "ro". Both calls are asynchronous, so the UI keeps drawing while the
// stick's writes are flushed; the refusal is reported once the stick is
// read-only, or once it is clear that it could not be made so (logged as a
// warning, never as done).
void UsbStorageHandler::remountReadOnly(const QString &device, const QString &path, ErrorCode then)
{
    if (path.isEmpty()) {
        emit error(then);
        return;
    }

    // Only a stick's own mount point is ever remounted: the check is made
    // again here because the stick may have gone during the pause, and then
    // the path belongs to the filesystem beneath it.
    if (path == QLatin1String("/") || !isOwnMountPoint(path)) {
        qCDebug(lcStorage) << "remountReadOnly: not a mount point of its own, left alone:" << path;
        emit error(then);
        return;
    }

    qCDebug(lcStorage) << "remountReadOnly: asking UDisks2 to unmount" << path
                       << "and mount it read-only";
    QDBusMessage unmount = QDBusMessage::createMethodCall(
        UDisks2::service, device, UDisks2::filesystemInterface, UDisks2::unmount);
    unmount << QVariantMap();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(unmount), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, device, path, then](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusMessage reply = call->reply();
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    qCWarning(lcStorage) << "remountReadOnly: UDisks2 did not unmount" << path
                                         << "(" << reply.errorName() << reply.errorMessage()
                                         << "): the stick stays writable";
                    emit error(then);
                    return;
                }
                mountReadOnly(device, path, then);
            });
}

void UsbStorageHandler::mountReadOnly(const QString &device, const QString &path, ErrorCode then)
{
    QDBusMessage mount = QDBusMessage::createMethodCall(
        UDisks2::service, device, UDisks2::filesystemInterface, UDisks2::mount);
    mount << QVariantMap {{UDisks2::mountOptions, UDisks2::readOnly}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(mount), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path, then](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusMessage reply = call->reply();
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    // Unmounted is no worse than read-only: nothing writes to it.
                    qCWarning(lcStorage)
                        << "remountReadOnly: UDisks2 unmounted" << path
                        << "but did not mount it read-only (" << reply.errorName()
                        << reply.errorMessage() << "): the stick is left unmounted";
                } else {
                    // UDisks2 may choose another folder than before.
                    qCDebug(lcStorage) << "remountReadOnly: mounted read-only at"
                                       << reply.arguments().value(0).toString();
                }
                emit error(then);
            });
}
