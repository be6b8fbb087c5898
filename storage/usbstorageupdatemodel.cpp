#include "usbstorageupdatemodel.h"

#include "rebootguard.h"
#include "softwareversion.h"
#include "storagelayout.h"
#include "storagedbus.h"
#include "storagelogging.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The board's RAUC slots; only the names are consulted.
const QMap<QString, QString> knownSlots = {
    {QStringLiteral("rootfs.0"), QStringLiteral("/dev/mmcblk0p2")},
    {QStringLiteral("rootfs.1"), QStringLiteral("/dev/mmcblk0p3")},
};

QDBusMessage raucCall(const QString &member)
{
    return QDBusMessage::createMethodCall(Rauc::service, Rauc::path, Rauc::installerInterface,
                                          member);
}

} // namespace

UsbStorageUpdateModel::Options::Options()
    : rebootProgram(QStringLiteral("/sbin/reboot"))
    , runningVersion(Software::version)
{ }

UsbStorageUpdateModel::UsbStorageUpdateModel(QObject *parent)
    : UsbStorageUpdateModel(Options(), parent)
{ }

UsbStorageUpdateModel::UsbStorageUpdateModel(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    StorageDBus::registerTypes();
}

UsbStorageUpdateModel::~UsbStorageUpdateModel() = default;

QString UsbStorageUpdateModel::bundleVersion(const QString &fileName)
{
    const int prefixLength = Stick::updateBundlePrefix.size();
    const int suffixAt =
        fileName.indexOf(Stick::updateBundleSuffix, prefixLength, Qt::CaseSensitive);
    return suffixAt < 0 ? fileName.mid(prefixLength)
                        : fileName.mid(prefixLength, suffixAt - prefixLength);
}

UsbStorageUpdateModel::Bundle UsbStorageUpdateModel::chooseBundle(const QStringList &fileNames)
{
    static const QRegularExpression letter(QStringLiteral("[a-zA-Z]"));
    Bundle best;
    for (const QString &name : fileNames) {
        const QString version = bundleVersion(name);
        if (letter.match(version).hasMatch())
            continue;
        if (best.version < version)
            best = {name, version};
    }
    return best;
}

void UsbStorageUpdateModel::findUpdateBundle(const QString &path)
{
    m_stickPath = path;
    const QStringList names = QDir(path + Stick::updateFolder)
                                  .entryList(Stick::updateBundleNameFilters,
                                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                             QDir::Name | QDir::IgnoreCase);
    const Bundle best = chooseBundle(names);
    if (best.version.isEmpty() || best.version == m_options.runningVersion) {
        cancelUpdate();
        return;
    }
    m_bundleFileName = best.fileName;
    qCDebug(lcStorage).noquote() << "findUpdateBundle: offering" << best.fileName;
    emit updateReady(m_options.runningVersion, best.version);
}

void UsbStorageUpdateModel::cancelUpdate()
{
    emit updateSkipped(m_stickPath);
    resetUpdate();
}

void UsbStorageUpdateModel::resetUpdate()
{
    m_stickPath.clear();
    m_bundleFileName.clear();
}

void UsbStorageUpdateModel::beginUpdate()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    qCDebug(lcStorage) << "beginUpdate()"
                       << "capabilities:" << bus.connectionCapabilities();
    if (!bus.isConnected()) {
        qCDebug(lcStorage) << "FileHandler: not connected to DBus";
        return;
    }

    // One subscription for the object's life: "Completed" must restart the
    // board once, however often the user presses "Update".
    if (!m_subscribed) {
        m_subscribed = bus.connect(Rauc::service, Rauc::path, Rauc::installerInterface,
                                   Rauc::completed, this, SLOT(onFinishedUpdate(int)));
        if (!m_subscribed) {
            qCDebug(lcStorage) << "connection to rauc 'Completed' signal failed";
            return;
        }
    }

    qCDebug(lcStorage) << "calling rauc via dbus...";
    const QDBusMessage status = bus.call(raucCall(Rauc::getSlotStatus));
    qCDebug(lcStorage) << "rauc 'GetSlotStatus' call done, got reply type: " << status.type();
    if (status.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcStorage) << "error invoking 'GetSlotStatus' method: " << status.errorMessage();
        return;
    }
    qCDebug(lcStorage) << "rauc call 'GetSlotStatus' successful";

    const QVariantList arguments = status.arguments();
    if (arguments.size() != 1) {
        qCDebug(lcStorage)
            << "FileHandler: unexpected number of reply args in 'GetSlotStatus' method";
        if (arguments.isEmpty())
            return;
    }

    RaucSlotStatusList slotStatus;
    const QVariant first = arguments.constFirst();
    if (first.userType() == qMetaTypeId<QDBusArgument>() &&
        first.value<QDBusArgument>().currentSignature() == Rauc::slotStatusSignature) {
        first.value<QDBusArgument>() >> slotStatus;
    } else {
        qCDebug(lcStorage) << "beginUpdate"
                           << ": slot status is not" << Rauc::slotStatusSignature;
    }

    QString bootedSlot;
    for (const RaucSlotStatus &slot : qAsConst(slotStatus)) {
        qCDebug(lcStorage) << "beginUpdate"
                           << ": got slot: " << slot.name;
        if (!knownSlots.contains(slot.name))
            qCDebug(lcStorage) << "got unsupported slot from 'GetSlotStatus' method: " << slot.name;
        if (slot.status.value(QStringLiteral("state")).toString() == QLatin1String("booted")) {
            qCDebug(lcStorage) << "booted slot: " << slot.name;
            bootedSlot = slot.name;
        }
    }
    if (bootedSlot.isEmpty()) {
        qCDebug(lcStorage) << "could not retrieve booted slot via 'GetSlotStatus' method";
        return;
    }
    if (!knownSlots.contains(bootedSlot)) {
        qCDebug(lcStorage) << "FileHandler: got unsupported slot from 'GetSlotStatus' method: "
                           << bootedSlot;
        return;
    }

    const QString bundlePath = m_stickPath + Stick::updateFolder + m_bundleFileName;
    qCDebug(lcStorage) << "UPDATE FILE: " << m_stickPath << m_bundleFileName;
    QDBusMessage install = raucCall(Rauc::install);
    install << bundlePath;
    const QDBusMessage reply = bus.call(install);
    qCDebug(lcStorage) << "rauc 'Install' call done, got reply type: " << reply.type();
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcStorage) << "error invoking 'Install' method: " << reply.errorMessage();
        return;
    }
    qCDebug(lcStorage) << ": got reply: " << reply;
    qCDebug(lcStorage) << "rauc call 'Install' successful";
    emit updateStarted();
}

void UsbStorageUpdateModel::onFinishedUpdate(int returnCode)
{
    // The board restarts whatever RAUC's result: a failed installation leaves
    // the booted slot as it was.
    qCDebug(lcStorage) << "onFinishedUpdate"
                       << " called!!!!"
                       << "result" << returnCode;
    if (m_options.rebootDisabled || rebootSuppressed()) {
        qCInfo(lcStorage) << "onFinishedUpdate: DISPLAY_NO_REBOOT=1, not restarting";
        return;
    }
    const int exitCode = QProcess::execute(m_options.rebootProgram, {});
    qCDebug(lcStorage) << "onFinishedUpdate:" << m_options.rebootProgram << "ended with"
                       << exitCode;
}
