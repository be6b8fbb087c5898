/*
 * Takes an update from the search on the stick to the restart as a chain of asynchronous D-Bus
 * calls. findUpdateBundle() stores the stick path and the bundle name, which together are the
 * offer. beginUpdate() subscribes to RAUC's signals and asks for the slots, the slot reply sends
 * Install, and "Completed" leads to the restart or to reading LastError. m_attempt records which
 * answer is awaited: it turns away second presses and tells this display's installation from
 * another client's. A failure that goes through fail() clears both attempt and offer.
 */
#include "usbstorageupdatemodel.h"

#include "softwareversion.h"
#include "storagelayout.h"
#include "storagedbus.h"
#include "storagelogging.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <utility>

namespace {

// The board's RAUC slots; only the names are consulted.
const QMap<QString, QString> knownSlots = {
    {QStringLiteral("rootfs.0"), QStringLiteral("/dev/mmcblk0p2")},
    {QStringLiteral("rootfs.1"), QStringLiteral("/dev/mmcblk0p3")},
};

// Only builds the message: callers append arguments before callRauc() sends it.
QDBusMessage raucCall(const QString &member)
{
    return QDBusMessage::createMethodCall(Rauc::service, Rauc::path, Rauc::installerInterface,
                                          member);
}

} // namespace

UsbStorageUpdateModel::Options::Options()
    : runningVersion(Software::version)
{ }

UsbStorageUpdateModel::UsbStorageUpdateModel(QObject *parent)
    : UsbStorageUpdateModel(Options(), parent)
{ }

UsbStorageUpdateModel::UsbStorageUpdateModel(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_restart(options.restart)
{
    StorageDBus::registerTypes();
}

// Pending watchers are children of the model and go with it.
UsbStorageUpdateModel::~UsbStorageUpdateModel() = default;

QString UsbStorageUpdateModel::bundleVersion(const QString &fileName)
{
    // For "rauc_1.2.3.b" the prefix takes 5 characters and ".b" is found at 10, so mid(5, 5) gives
    // "1.2.3". The prefix is cut by length without being compared, so names must already have
    // passed the name filters.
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
        // One ASCII letter anywhere in the version rules the bundle out, so "1.2rc" is passed
        // over.
        if (letter.match(version).hasMatch())
            continue;
        // The comparison is strict: an empty version never displaces the empty start value, and of
        // two names with the same version text the first one listed stays.
        if (best.version < version)
            best = {name, version};
    }
    return best;
}

void UsbStorageUpdateModel::findUpdateBundle(const QString &path)
{
    // Stored before the search because cancelUpdate() sends this path on when nothing is offered.
    m_stickPath = path;
    // Path and folder are joined without adding a separator, so one of them has to bring it. A
    // missing folder gives an empty list and ends as a skipped update.
    const QStringList names = QDir(path + Stick::updateFolder)
                                  .entryList(Stick::updateBundleNameFilters,
                                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                             QDir::Name | QDir::IgnoreCase);
    const Bundle best = chooseBundle(names);
    // Any version text other than the running one is offered, not only a greater one.
    if (best.version.isEmpty() || best.version == m_options.runningVersion) {
        cancelUpdate();
        return;
    }
    // A bundle name that is not empty is the mark of a standing offer; beginUpdate() checks it.
    m_bundleFileName = best.fileName;
    qCDebug(lcStorage).noquote() << "findUpdateBundle: offering" << best.fileName;
    emit updateReady(m_options.runningVersion, best.version);
}

void UsbStorageUpdateModel::cancelUpdate()
{
    // The signal has to come first, since resetUpdate() clears the path it carries.
    emit updateSkipped(m_stickPath);
    resetUpdate();
}

void UsbStorageUpdateModel::resetUpdate()
{
    // m_attempt is left alone: an installation RAUC has already accepted still gets its
    // "Completed" handled after the offer is gone.
    m_stickPath.clear();
    m_bundleFileName.clear();
}

void UsbStorageUpdateModel::beginUpdate()
{
    // One attempt at a time: a second press while RAUC is being asked or is
    // installing would only get a refusal from RAUC.
    if (m_attempt != Attempt::None) {
        qCDebug(lcStorage) << "beginUpdate(): an update attempt is pending, press ignored";
        return;
    }

    QDBusConnection bus = QDBusConnection::systemBus();
    qCDebug(lcStorage) << "beginUpdate()"
                       << "capabilities:" << bus.connectionCapabilities();
    // The stick went while the prompt was shown: there is nothing to install.
    if (m_bundleFileName.isEmpty()) {
        qCDebug(lcStorage) << "beginUpdate(): no update bundle offered";
        fail(tr("no update bundle"));
        return;
    }
    // Nothing has changed at this point, so the offer stands and another press is accepted.
    if (!bus.isConnected()) {
        qCDebug(lcStorage) << "FileHandler: not connected to DBus";
        return;
    }
    // Subscribing comes before the first call, so that "Completed" cannot slip by between the
    // Install call and the subscription.
    if (!subscribe())
        return;

    qCDebug(lcStorage) << "calling rauc via dbus...";
    m_attempt = Attempt::AskingSlots;
    QDBusPendingCallWatcher *watcher = callRauc(raucCall(Rauc::getSlotStatus));
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) { onSlotStatusReply(call->reply()); });
}

// One subscription for the object's life: "Completed" must restart the board
// once, however often the user presses "Update".
bool UsbStorageUpdateModel::subscribe()
{
    // Only the "Completed" connection decides this flag. If that fails, the next press tries
    // again; a failed progress connection is not retried.
    if (m_subscribed)
        return true;
    QDBusConnection bus = QDBusConnection::systemBus();
    m_subscribed = bus.connect(Rauc::service, Rauc::path, Rauc::installerInterface, Rauc::completed,
                               this, SLOT(onFinishedUpdate(int)));
    if (!m_subscribed) {
        qCDebug(lcStorage) << "connection to rauc 'Completed' signal failed";
        return false;
    }
    // Progress is followed through RAUC's property change signals; without
    // them the installation still works, it only shows no progress.
    if (!bus.connect(Rauc::service, Rauc::path, DBusNames::propertiesInterface,
                     DBusNames::propertiesChanged, this,
                     SLOT(onRaucPropertiesChanged(QString, QVariantMap, QStringList))))
        qCDebug(lcStorage) << "connection to rauc 'PropertiesChanged' signal failed";
    return true;
}

QDBusPendingCallWatcher *UsbStorageUpdateModel::callRauc(const QDBusMessage &message)
{
    // asyncCall() returns at once. A time-out arrives later as an error reply, which the handlers
    // recognise by DBusNames::noReply.
    const QDBusPendingCall call =
        QDBusConnection::systemBus().asyncCall(message, m_options.replyTimeoutMs);
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    // deleteLater() waits for the event loop, so handlers the callers connect after this one can
    // still read the reply from the watcher.
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
    return watcher;
}

void UsbStorageUpdateModel::onSlotStatusReply(const QDBusMessage &status)
{
    qCDebug(lcStorage) << "rauc 'GetSlotStatus' call done, got reply type: " << status.type();
    if (status.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcStorage) << "error invoking 'GetSlotStatus' method: " << status.errorMessage();
        // A time-out withdraws the offer and is reported through updateFailed; any other error
        // only ends the attempt and keeps the offer.
        if (status.errorName() == DBusNames::noReply)
            fail(timeoutText());
        else
            m_attempt = Attempt::None;
        return;
    }
    qCDebug(lcStorage) << "rauc call 'GetSlotStatus' successful";
    // Every way out below but the Install call leaves the offer standing, so
    // the user can try again or cancel.
    m_attempt = Attempt::None;

    const QVariantList arguments = status.arguments();
    // Surplus arguments are logged and the first is still used. An empty list must leave here,
    // because constFirst() needs an element.
    if (arguments.size() != 1) {
        qCDebug(lcStorage)
            << "FileHandler: unexpected number of reply args in 'GetSlotStatus' method";
        if (arguments.isEmpty())
            return;
    }

    RaucSlotStatusList slotStatus;
    const QVariant first = arguments.constFirst();
    // The signature is compared before unpacking, as the extraction relies on the expected layout.
    // On a mismatch the list stays empty and the missing booted slot ends the attempt below.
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
        // An unknown slot is only logged here; it stops the update just when it is the booted one.
        if (!knownSlots.contains(slot.name))
            qCDebug(lcStorage) << "got unsupported slot from 'GetSlotStatus' method: " << slot.name;
        // With rootfs.0 "inactive" and rootfs.1 "booted", bootedSlot becomes "rootfs.1", which is
        // known, and Install is sent.
        if (slot.status.value(QStringLiteral("state")).toString() == QLatin1String("booted")) {
            qCDebug(lcStorage) << "booted slot: " << slot.name;
            bootedSlot = slot.name;
        }
    }
    if (bootedSlot.isEmpty()) {
        qCDebug(lcStorage) << "could not retrieve booted slot via 'GetSlotStatus' method";
        return;
    }
    // The booted slot is a gate only: its name is not passed to RAUC, which receives nothing but
    // the bundle path.
    if (!knownSlots.contains(bootedSlot)) {
        qCDebug(lcStorage) << "FileHandler: got unsupported slot from 'GetSlotStatus' method: "
                           << bootedSlot;
        return;
    }

    const QString bundlePath = m_stickPath + Stick::updateFolder + m_bundleFileName;
    qCDebug(lcStorage) << "UPDATE FILE: " << m_stickPath << m_bundleFileName;
    QDBusMessage install = raucCall(Rauc::install);
    install << bundlePath;
    // Has to be set before control returns to the event loop, because onFinishedUpdate() keeps an
    // early result only in this state.
    m_attempt = Attempt::AskingInstall;
    QDBusPendingCallWatcher *watcher = callRauc(install);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) { onInstallReply(call->reply()); });
}

void UsbStorageUpdateModel::onInstallReply(const QDBusMessage &reply)
{
    qCDebug(lcStorage) << "rauc 'Install' call done, got reply type: " << reply.type();
    // Taken and cleared in one step, so that a kept result cannot leak into a later attempt. If
    // Install was refused, the result belonged to another installation and is dropped.
    const std::optional<int> completed = std::exchange(m_completedEarly, std::nullopt);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcStorage) << "error invoking 'Install' method: " << reply.errorMessage();
        fail(reply.errorName() == DBusNames::noReply ? timeoutText() : reply.errorMessage());
        return;
    }
    qCDebug(lcStorage) << ": got reply: " << reply;
    qCDebug(lcStorage) << "rauc call 'Install' successful";
    // The state changes before the kept result is replayed, otherwise onFinishedUpdate() would
    // store it again. With an early result of 1, listeners get updateStarted first and LastError
    // is read afterwards.
    m_attempt = Attempt::Installing;
    emit updateStarted();
    if (completed)
        onFinishedUpdate(*completed);
}

void UsbStorageUpdateModel::onFinishedUpdate(int returnCode)
{
    qCDebug(lcStorage) << "onFinishedUpdate"
                       << " called!!!!"
                       << "result" << returnCode;
    // RAUC's answer to Install and its "Completed" are separate messages, and
    // an installation that fails at once may finish before that answer is
    // handled here: kept until the answer says the installation was ours.
    if (m_attempt == Attempt::AskingInstall) {
        m_completedEarly = returnCode;
        return;
    }
    // Another client's installation is not ours to restart for.
    if (m_attempt != Attempt::Installing) {
        qCDebug(lcStorage) << "onFinishedUpdate: no installation of ours is running, ignored";
        return;
    }
    if (returnCode == 0) {
        // No path leads out of this state, so later presses and further "Completed" signals are
        // ignored.
        m_attempt = Attempt::Restarting;
        restartBoard();
        return;
    }

    // A failed installation leaves the booted slot as it was: the board keeps
    // running, and the user learns why from RAUC's own explanation.
    m_attempt = Attempt::AskingLastError;
    QDBusMessage get = QDBusMessage::createMethodCall(
        Rauc::service, Rauc::path, DBusNames::propertiesInterface, DBusNames::get);
    // Get takes the interface and the property name and returns the value wrapped in a variant,
    // hence the QDBusVariant step in the reply handler.
    get << Rauc::installerInterface << Rauc::lastError;
    QDBusPendingCallWatcher *watcher = callRauc(get);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, returnCode](QDBusPendingCallWatcher *call) {
                const QDBusMessage reply = call->reply();
                QString error;
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                    error =
                        reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
                else
                    qCDebug(lcStorage)
                        << "reading rauc 'LastError' failed: " << reply.errorMessage();
                // Covers a failed read as well as an empty LastError: a return code of 1 gives
                // "installation ended with result 1".
                if (error.isEmpty())
                    error = tr("installation ended with result %1").arg(returnCode);
                fail(error);
            });
}

void UsbStorageUpdateModel::onRaucPropertiesChanged(const QString &interfaceName,
                                                    const QVariantMap &changed, const QStringList &)
{
    if (interfaceName != Rauc::installerInterface || m_attempt != Attempt::Installing)
        return;
    const QVariant progress = changed.value(Rauc::progress);
    // A change that does not include the progress yields an invalid QVariant, which also ends
    // here.
    if (progress.userType() != qMetaTypeId<QDBusArgument>())
        return;
    // Being const, the argument uses the reading overloads of beginStructure() and endStructure().
    const QDBusArgument argument = progress.value<QDBusArgument>();
    if (argument.currentSignature() != Rauc::progressSignature)
        return;
    int percentage = 0;
    QString message;
    int depth = 0;
    argument.beginStructure();
    // The order must follow the signature checked above. The depth is read to complete the
    // structure and is not passed on.
    argument >> percentage >> message >> depth;
    argument.endStructure();
    qCDebug(lcStorage) << "rauc progress:" << percentage << message;
    emit updateProgress(percentage, message);
}

void UsbStorageUpdateModel::fail(const QString &error)
{
    qCDebug(lcStorage) << "update failed: " << error;
    // Attempt and offer are cleared before the signal, so a listener that starts a new search at
    // once does not have its new offer wiped.
    m_attempt = Attempt::None;
    resetUpdate();
    emit updateFailed(error);
}

void UsbStorageUpdateModel::restartBoard()
{
    m_restart.restart(lcStorage, "onFinishedUpdate");
}

QString UsbStorageUpdateModel::timeoutText() const
{
    // Dividing by 1000.0 keeps fractions: 30000 ms reads "30", 1500 ms reads "1.5".
    return tr("RAUC did not answer within %1 seconds").arg(m_options.replyTimeoutMs / 1000.0);
}
