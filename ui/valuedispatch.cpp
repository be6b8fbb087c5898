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
    m_watchers[variableId].append(watcher);
    return true;
}

void ValueDispatch::forget(QObject *target)
{
    for (auto it = m_watchers.begin(); it != m_watchers.end();) {
        QVector<Watcher> &list = it.value();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [target](const Watcher &w) {
                                      return w.target.isNull() || w.target == target;
                                  }),
                   list.end());
        it = list.isEmpty() ? m_watchers.erase(it) : std::next(it);
    }
}

int ValueDispatch::watcherCount() const
{
    int count = 0;
    for (const QVector<Watcher> &list : m_watchers)
        count += list.size();
    return count;
}

void ValueDispatch::dispatch(int variableId, const QString &value)
{
    const auto found = m_watchers.constFind(variableId);
    if (found == m_watchers.constEnd())
        return;
    // A shared copy: a watcher may register or forget others while it is
    // handed the value (a page that builds its controls).
    const QVector<Watcher> list = found.value();
    for (const Watcher &w : list) {
        QObject *target = w.target.data();
        if (!target)
            continue;
        const QMetaObject *meta = target->metaObject();
        if (w.property >= 0) {
            meta->property(w.property).write(target, value);
            continue;
        }
        const QMetaMethod method = meta->method(w.method);
        const QVariant arguments[2] = {value, variableId};
        if (method.parameterCount() == 2)
            method.invoke(target, Qt::DirectConnection, Q_ARG(QVariant, arguments[0]),
                          Q_ARG(QVariant, arguments[1]));
        else if (method.parameterCount() == 1)
            method.invoke(target, Qt::DirectConnection, Q_ARG(QVariant, arguments[0]));
        else
            method.invoke(target, Qt::DirectConnection);
    }
}
