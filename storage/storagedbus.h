#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// Names and wire types of the two platform services the storage code talks
// to on the system bus. Everything a peer must match lives here.
namespace UDisks2 {
inline const QString service = QStringLiteral("org.freedesktop.UDisks2");
inline const QString rootPath = QStringLiteral("/org/freedesktop/UDisks2");
inline const QString blockDevicesPrefix = QStringLiteral("/org/freedesktop/UDisks2/block_devices/");
inline const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
inline const QString filesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
inline const QString interfacesAdded = QStringLiteral("InterfacesAdded");
inline const QString interfacesRemoved = QStringLiteral("InterfacesRemoved");
inline const QString mount = QStringLiteral("Mount");
inline const QString mountPoints = QStringLiteral("MountPoints");
} // namespace UDisks2

namespace Rauc {
inline const QString service = QStringLiteral("de.pengutronix.rauc");
inline const QString path = QStringLiteral("/");
inline const QString installerInterface = QStringLiteral("de.pengutronix.rauc.Installer");
inline const QString completed = QStringLiteral("Completed");
inline const QString getSlotStatus = QStringLiteral("GetSlotStatus");
inline const QString install = QStringLiteral("Install");
inline const QString slotStatusSignature = QStringLiteral("a(sa{sv})");
// Installer properties: Progress is (percentage i, step message s, nesting
// depth i); LastError the text of the last failed installation.
inline const QString progress = QStringLiteral("Progress");
inline const QString lastError = QStringLiteral("LastError");
inline const QString progressSignature = QStringLiteral("(isi)");
} // namespace Rauc

namespace DBusNames {
inline const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString getAll = QStringLiteral("GetAll");
inline const QString get = QStringLiteral("Get");
inline const QString propertiesChanged = QStringLiteral("PropertiesChanged");
// Qt's name for a reply that did not come in time.
inline const QString noReply = QStringLiteral("org.freedesktop.DBus.Error.NoReply");
} // namespace DBusNames

// One entry of RAUC's slot status: (slot name, status dictionary).
struct RaucSlotStatus
{
    QString name;
    QVariantMap status;
};
using RaucSlotStatusList = QList<RaucSlotStatus>;

// UDisks2's MountPoints: a list of NUL-terminated byte strings (aay).
using ByteStringList = QList<QByteArray>;

QDBusArgument &operator<<(QDBusArgument &argument, const RaucSlotStatus &slot);
const QDBusArgument &operator>>(const QDBusArgument &argument, RaucSlotStatus &slot);

Q_DECLARE_METATYPE(RaucSlotStatus)
Q_DECLARE_METATYPE(RaucSlotStatusList)

namespace StorageDBus {
// Registers the composite types above with Qt D-Bus; safe to call repeatedly.
void registerTypes();

// A MountPoints entry as a path: the bytes up to the first NUL, in the
// file-name encoding of the system.
QString decodeByteString(const QByteArray &bytes);
} // namespace StorageDBus
