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
    // that does not exist. Three classes keep registry values instead of
    // looking them up for every frame, and renew them when the registry
    // changes: CANinterface the identifiers it compares every frame with
    // (receiveIds()) and ValueFormatter the value rule of each identifier,
    // both when revision() moves; BusTrace its on/off switch, the value
    // message's identifier and the identifiers of the variables that carry
    // codes, read from qmlData() on its properties' change signals. So a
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

    // Moves on with every change of a value. A decoder that keeps looked-up
    // identifiers between frames refreshes them when this moves, so a change
    // still applies from the next frame on.
    quint64 revision() const { return m_revision; }

    Q_INVOKABLE void setData(const QString &key, const QVariant &value);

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
    quint64 m_revision = 0;
};
