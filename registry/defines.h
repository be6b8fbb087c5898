#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class RegistryData;

// The registry of named numbers that the backend, the UI and the base
// controller share. The values are wire vocabulary: the controller uses the
// same numbers, so they must never drift.
class Defines : public QObject
{
    Q_OBJECT

public:
    Defines();
    ~Defines() override;

    // Read access for the UI (definesData): every key is a property of it.
    QObject *qmlData() const;

    // Backend lookup: the value as an unsigned 32-bit number, 0 for a key
    // that does not exist. A caller that keeps values instead of looking
    // them up for every frame renews them on changed(): CANinterface the
    // identifiers it compares every frame with (and the value rules of its
    // ValueFormatter), BusTrace its on/off switch, the value message's
    // identifier and the identifiers of the variables that carry codes. So a
    // change made with setData applies from the next frame on.
    quint32 value(const QString &key) const { return m_values.value(key); }
    bool contains(const QString &key) const { return m_values.contains(key); }
    // The value as stored (a number, or the text of sdcard_media_path).
    QVariant data(const QString &key) const;
    // Every key in the order of the lists, then keys added with setData.
    QStringList keys() const;

    // Every key that currently holds the value, for decoders that have to
    // find out what a received identifier stands for.
    QStringList keysWithValue(quint32 value) const { return m_keysByValue.value(value); }

    Q_INVOKABLE void setData(const QString &key, const QVariant &value);

signals:
    // After every change of a value, once the backend tables above hold it
    // (the UI object's own change signals come before that).
    void changed();

private:
    void track(const QString &key, const QVariant &value);

    std::unique_ptr<RegistryData> m_data;
    // Keys that are not built in: the backend reads them, the UI cannot.
    QVariantHash m_extra;
    QStringList m_extraKeys;

    // Plain mirrors for the backend, which looks identifiers up on every
    // received frame.
    QHash<QString, quint32> m_values;
    QHash<quint32, QStringList> m_keysByValue;
};
