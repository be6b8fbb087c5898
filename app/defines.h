#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>

class QQmlPropertyMap;

// The registry of named numbers that the backend, the UI and the base
// controller share. The values are wire vocabulary: the controller uses the
// same numbers, so they must never drift.
class Defines : public QObject
{
    Q_OBJECT

public:
    Defines();
    ~Defines() override;

    // Read access for the UI: every key is a property of this map.
    QQmlPropertyMap *propertyMap() const { return m_map.get(); }

    // Backend lookup: the value as an unsigned 32-bit number, 0 for a key
    // that does not exist. Never cached by callers, so setData applies at once.
    quint32 value(const QString &key) const { return m_values.value(key); }
    bool contains(const QString &key) const { return m_values.contains(key); }

    // Every key that currently holds the value, for decoders that have to
    // find out what a received identifier stands for.
    QStringList keysWithValue(quint32 value) const { return m_keysByValue.value(value); }

    Q_INVOKABLE void setData(const QString &key, const QVariant &value);

private:
    void insert(const char *key, const QVariant &value);
    void store(const QString &key, const QVariant &value);
    void track(const QString &key, const QVariant &value);
    void insertBehaviourSwitches();
    void insertIdentifiers();
    void insertRun(int first, std::initializer_list<const char *> keys);
    void insertTimerGrid(int first, const char *prefix,
                         std::initializer_list<const char *> periods);
    void insertSubPageIndices();

    std::unique_ptr<QQmlPropertyMap> m_map;

    // Plain mirrors of the map for the backend: the property map is built for
    // QML and far too slow for lookups on every received frame.
    QHash<QString, quint32> m_values;
    QHash<quint32, QStringList> m_keysByValue;
};
