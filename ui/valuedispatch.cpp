/*
 * Passes the values of numbered variables on to properties or functions of registered QObjects.
 * Registration goes through add(), which resolves the name to an index once; dispatch() stores the
 * newest value in the variable's entry and hands it to the watchers through deliver(). The stored
 * value lets a late watcher start with the current one. deliver() skips targets that have become
 * null, and forget() clears them out.
 */
#include "valuedispatch.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>

Q_LOGGING_CATEGORY(lcValueDispatch, "display.ui")

ValueDispatch::ValueDispatch(QObject *parent)
    : QObject(parent)
{ }

bool ValueDispatch::watch(int variableId, QObject *target, const QString &name)
{
    return add(variableId, target, name, true);
}

// Unlike watch(), does not deliver a value received earlier; the target waits for the next
// dispatch().
bool ValueDispatch::watchLive(int variableId, QObject *target, const QString &name)
{
    return add(variableId, target, name, false);
}

// A property wins over a function of the same name. Each call appends, so a target registered
// twice for a variable gets its values twice.
bool ValueDispatch::add(int variableId, QObject *target, const QString &name, bool handKept)
{
    if (!target)
        return false;
    const QMetaObject *meta = target->metaObject();
    const QByteArray latin = name.toLatin1();
    Watcher watcher;
    watcher.target = target;
    watcher.property = meta->indexOfProperty(latin.constData());
    if (watcher.property < 0) {
        // From the most derived type down: a document's function may be
        // declared by the document it builds on.
        for (int i = meta->methodCount() - 1; i >= 0 && watcher.method < 0; --i) {
            // Functions with more than two parameters are passed over, as deliver() has just the
            // value and the identifier to give.
            const QMetaMethod method = meta->method(i);
            if (method.name() == latin && method.parameterCount() <= 2)
                watcher.method = i;
        }
    }
    if (watcher.property < 0 && watcher.method < 0) {
        qCWarning(lcValueDispatch) << "cannot show variable" << variableId << "in" << target
                                   << "- it has no property or function" << name;
        return false;
    }
    // Reached once the name is resolved, so a failed registration leaves no entry behind.
    Entry &entry = m_entries[variableId];
    entry.watchers.append(watcher);
    if (handKept && entry.received) {
        // A copy: the watcher may register others while it takes the value,
        // which can move the entry.
        const QString value = entry.value;
        deliver(watcher, variableId, value);
    }
    return true;
}

void ValueDispatch::forget(QObject *target)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        QVector<Watcher> &list = it.value().watchers;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [target](const Watcher &w) {
                                      return w.target.isNull() || w.target == target;
                                  }),
                   list.end());
        // The latest value stays for whoever registers next.
        it = list.isEmpty() && !it.value().received ? m_entries.erase(it) : std::next(it);
    }
}

// Counts registrations, not objects, including those whose target is gone until forget() next
// runs.
int ValueDispatch::watcherCount() const
{
    int count = 0;
    for (const Entry &entry : m_entries)
        count += entry.watchers.size();
    return count;
}

void ValueDispatch::dispatch(int variableId, const QString &value)
{
    Entry &entry = m_entries[variableId];
    // Stored before the watchers are told, so a watch() made during delivery already gets this
    // value.
    entry.value = value;
    entry.received = true;
    if (entry.watchers.isEmpty())
        return;
    // A shared copy: a watcher may register or forget others while it is
    // handed the value (a page that builds its controls).
    const QVector<Watcher> list = entry.watchers;
    for (const Watcher &w : list)
        deliver(w, variableId, value);
}

void ValueDispatch::deliver(const Watcher &watcher, int variableId, const QString &value)
{
    QObject *target = watcher.target.data();
    if (!target)
        return;
    const QMetaObject *meta = target->metaObject();
    if (watcher.property >= 0) {
        // write() converts the text to the property's type where Qt has a conversion.
        meta->property(watcher.property).write(target, value);
        return;
    }
    const QMetaMethod method = meta->method(watcher.method);
    // Value first, identifier second: a function taking both can serve several variables.
    const QVariant arguments[2] = {value, variableId};
    if (method.parameterCount() == 2)
        method.invoke(target, Qt::DirectConnection, Q_ARG(QVariant, arguments[0]),
                      Q_ARG(QVariant, arguments[1]));
    else if (method.parameterCount() == 1)
        method.invoke(target, Qt::DirectConnection, Q_ARG(QVariant, arguments[0]));
    else
        method.invoke(target, Qt::DirectConnection);
}
