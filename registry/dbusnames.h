#pragma once

#include <QString>

// Names of the platform services the display talks to on the system bus:
// UDisks2 (sticks), RAUC (updates) and systemd-logind (the board's restart).
// Everything a peer, real or fake, must match lives here; the wire types of
// the storage services are in storage/storagedbus.h.
namespace UDisks2 {
inline const QString service = QStringLiteral("org.freedesktop.UDisks2");
inline const QString rootPath = QStringLiteral("/org/freedesktop/UDisks2");
inline const QString blockDevicesPrefix = QStringLiteral("/org/freedesktop/UDisks2/block_devices/");
inline const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
inline const QString filesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
inline const QString interfacesAdded = QStringLiteral("InterfacesAdded");
inline const QString interfacesRemoved = QStringLiteral("InterfacesRemoved");
inline const QString mount = QStringLiteral("Mount");
inline const QString unmount = QStringLiteral("Unmount");
inline const QString mountPoints = QStringLiteral("MountPoints");
// Mount's option dictionary: "options" holds mount(8)'s comma-separated
// options, of which UDisks2 allows "ro" for every filesystem it mounts.
inline const QString mountOptions = QStringLiteral("options");
inline const QString readOnly = QStringLiteral("ro");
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

// systemd-logind's manager: Reboot(interactive b) stops the services in
// order, unmounts and restarts the machine; polkit decides who may.
namespace Login1 {
inline const QString service = QStringLiteral("org.freedesktop.login1");
inline const QString path = QStringLiteral("/org/freedesktop/login1");
inline const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString reboot = QStringLiteral("Reboot");
} // namespace Login1

namespace DBusNames {
inline const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString getAll = QStringLiteral("GetAll");
inline const QString get = QStringLiteral("Get");
inline const QString propertiesChanged = QStringLiteral("PropertiesChanged");
// Qt's name for a reply that did not come in time.
inline const QString noReply = QStringLiteral("org.freedesktop.DBus.Error.NoReply");
} // namespace DBusNames
