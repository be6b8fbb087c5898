/*
 * Counts the objects reachable from the engine's root objects and, when an interval is set in the
 * environment, prints that count and the link's received total to standard error at each timer
 * tick. The walk uses an explicit stack and a set of visited objects, so deep trees need no
 * recursion.
 */
#include "objectcountlog.h"

#include "caninterface.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

#include <cstdio>

namespace ObjectCountLog {

int count(QQmlApplicationEngine &engine)
{
    // Items created by views and loaders hang off their visual parent only,
    // so both trees are walked; the set counts each object once.
    QSet<QObject *> seen;
    QVector<QObject *> pending;
    const QList<QObject *> roots = engine.rootObjects();
    for (QObject *root : roots) {
        pending.append(root);
        if (auto *window = qobject_cast<QQuickWindow *>(root))
            pending.append(window->contentItem());
    }
    while (!pending.isEmpty()) {
        QObject *object = pending.takeLast();
        // An item is often reached twice, as a QObject child and as a visual child; the second
        // visit ends here.
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        const QObjectList children = object->children();
        for (QObject *child : children)
            pending.append(child);
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            const QList<QQuickItem *> items = item->childItems();
            for (QQuickItem *child : items)
                pending.append(child);
        }
    }
    return seen.size();
}

void startFromEnvironment(QQmlApplicationEngine &engine, const CANinterface &link)
{
    bool ok = false;
    const int interval = qEnvironmentVariableIntValue("DISPLAY_OBJECT_COUNT_INTERVAL", &ok);
    if (!ok || interval <= 0)
        return;
    // The engine owns the timer, so the log ends with it; link is held by reference and must live
    // as long.
    auto *timer = new QTimer(&engine);
    QObject::connect(timer, &QTimer::timeout, &engine, [&engine, &link] {
        std::fprintf(stderr, "display.objects: %d received %llu\n", count(engine),
                     static_cast<unsigned long long>(link.statistics().receivedTotal()));
        std::fflush(stderr);
    });
    timer->start(interval);
}

} // namespace ObjectCountLog
