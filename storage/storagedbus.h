#pragma once

#include "dbusnames.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// Wire types of the two storage services, UDisks2 and RAUC, on the system
// bus; their names are in dbusnames.h, with every other service's.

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
