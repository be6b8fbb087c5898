/*
 * Loads the built-in registry entries into a QObject whose properties QML reads, and keeps plain
 * hash mirrors of the numbers for the backend. Writing a built-in key goes through its property,
 * and the valueWritten signal leads on to track(). A key without a property is stored in m_extra
 * and handed to track() directly. On both paths track() updates the two hashes first and emits
 * changed() last.
 */
#include "defines.h"

#include "registrydata.h"
#include "registrykeys.h"

#include <QLoggingCategory>
#include <QMetaProperty>

Q_LOGGING_CATEGORY(lcRegistry, "display.registry")

Defines::Defines()
    : m_data(std::make_unique<RegistryData>())
{
    // A QML assignment to definesData.<key> reaches the backend tables too.
    connect(m_data.get(), &RegistryData::valueWritten, this, &Defines::track);

    // The generated properties are declared in the order of the entries.
    const QMetaObject *meta = m_data->metaObject();
    const int offset = meta->propertyOffset();
    const QVector<RegistryEntry> entries = registryEntries();
    for (int i = 0; i < entries.size(); ++i) {
        const QMetaProperty property = meta->property(offset + i);
        Q_ASSERT(entries[i].key == QLatin1String(property.name()));
        // These writes reach track() through the connection made above, so the connection has to
        // come first.
        property.write(m_data.get(), entries[i].value);
    }
}

Defines::~Defines() = default;

QObject *Defines::qmlData() const
{
    return m_data.get();
}

QVariant Defines::data(const QString &key) const
{
    const int index = m_data->metaObject()->indexOfProperty(key.toLatin1().constData());
    // The offset shuts out the -1 of an unknown key and also properties inherited from QObject,
    // such as objectName.
    if (index >= m_data->metaObject()->propertyOffset())
        return m_data->metaObject()->property(index).read(m_data.get());
    return m_extra.value(key);
}

QStringList Defines::keys() const
{
    QStringList keys;
    const QMetaObject *meta = m_data->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        keys << QString::fromLatin1(meta->property(i).name());
    return keys + m_extraKeys;
}

void Defines::setData(const QString &key, const QVariant &value)
{
    const QMetaObject *meta = m_data->metaObject();
    const int index = meta->indexOfProperty(key.toLatin1().constData());
    if (index >= meta->propertyOffset()) {
        // The property's change signal re-evaluates every QML binding that
        // reads definesData.<key>; valueWritten updates the backend tables.
        meta->property(index).write(m_data.get(), value);
        return;
    }
    qCWarning(lcRegistry) << "setData: key" << key << "is not built in; only the backend sees it";
    // QVariantHash has no order, so m_extraKeys records the order of first insertion, without
    // duplicates.
    if (!m_extra.contains(key))
        m_extraKeys << key;
    m_extra.insert(key, value);
    track(key, value);
}

void Defines::track(const QString &key, const QVariant &value)
{
    const auto old = m_values.constFind(key);
    if (old != m_values.constEnd()) {
        // Drops the key from its old number, or keysWithValue() would go on reporting it there.
        auto holders = m_keysByValue.find(*old);
        holders->removeOne(key);
        if (holders->isEmpty())
            m_keysByValue.erase(holders);
    }
    // Text that is not a number becomes 0 here; data() still returns it in full.
    const quint32 number = value.toUInt();
    m_values.insert(key, number);
    m_keysByValue[number].append(key);
    emit changed();
}
