/*
 * Converts between D-Bus wire data and Qt types; registerTypes() must run before slot structures
 * or byte-string lists are marshalled.
 */
#include "storagedbus.h"

#include <QDBusMetaType>
#include <QFile>

QDBusArgument &operator<<(QDBusArgument &argument, const RaucSlotStatus &slot)
{
    argument.beginStructure();
    // The field order fixes the signature (sa{sv}), and operator>> must read in the same order.
    argument << slot.name << slot.status;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RaucSlotStatus &slot)
{
    argument.beginStructure();
    argument >> slot.name >> slot.status;
    argument.endStructure();
    return argument;
}

void StorageDBus::registerTypes()
{
    // A static initialiser runs once, even with concurrent callers.
    static const bool registered = [] {
        qDBusRegisterMetaType<RaucSlotStatus>();
        qDBusRegisterMetaType<RaucSlotStatusList>();
        qDBusRegisterMetaType<ByteStringList>();
        return true;
    }();
    Q_UNUSED(registered)
}

QString StorageDBus::decodeByteString(const QByteArray &bytes)
{
    // Without a NUL this is -1 and all bytes count; "/a\0" gives 2, hence "/a".
    const int end = bytes.indexOf('\0');
    return QFile::decodeName(end < 0 ? bytes : bytes.left(end));
}
