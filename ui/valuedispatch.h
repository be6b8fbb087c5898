#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

// Hands each variable value the controller sends to the UI elements that show
// its identifier, registered from QML (LinkStore.watch). On a busy bus most
// values belong to pages not on screen; such a value costs one hash lookup
// and one store here and no JavaScript at all.
//
// The latest value of every identifier is kept, so an element made after
// the controller sent its value (a sub-page built on its page's first
// showing, or anew after a language change) shows it at once when it
// registers, instead of waiting for the controller to send it again.
//
// Only showing may take a kept value. A watcher that acts beyond its element
// (a running action blocks the navigation) registers with watchLive() and is
// handed only the values that arrive after it registered: an element made
// anew later (a language change rebuilds every built settings page, the one
// on screen or not) must not act again on a value the controller sent long
// before, when the page it acts on may have changed in between.
//
// A watcher names either a property of its target, which is assigned the
// value, or a function of it, which is called with the value and the
// identifier. A target that goes away is skipped; forget() drops its entries.
class ValueDispatch : public QObject
{
    Q_OBJECT

public:
    explicit ValueDispatch(QObject *parent = nullptr);

    // False (with a warning) when the target has no property or function of
    // that name. A value already received for the identifier is handed over
    // before it returns.
    Q_INVOKABLE bool watch(int variableId, QObject *target, const QString &name);
    // The same for a watcher that acts: no kept value, only the ones to come.
    Q_INVOKABLE bool watchLive(int variableId, QObject *target, const QString &name);
    Q_INVOKABLE void forget(QObject *target);

    int watcherCount() const;

public slots:
    void dispatch(int variableId, const QString &value);

private:
    struct Watcher
    {
        QPointer<QObject> target;
        int property = -1;
        int method = -1;
    };
    struct Entry
    {
        QString value;
        bool received = false;
        QVector<Watcher> watchers;
    };
    bool add(int variableId, QObject *target, const QString &name, bool handKept);
    static void deliver(const Watcher &watcher, int variableId, const QString &value);

    QHash<int, Entry> m_entries;
};
