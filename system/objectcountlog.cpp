/*
 * Measures the UI's object count and the allocator's figures, and prints both at a fixed interval.
 * start() sets up a timer owned by the engine; at each tick it takes heap(), asks the callback for
 * the received frames and has count() walk the object trees from the engine's root objects.
 */
#include "objectcountlog.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
    // A list of pending objects instead of recursion, so a deeply nested UI cannot exhaust the
    // call stack.
    while (!pending.isEmpty()) {
        QObject *object = pending.takeLast();
        // An item whose QObject parent is also its visual parent is appended twice and skipped
        // here the second time.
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

HeapFigures heap()
{
    HeapFigures figures;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped directly from the system are counted in hblkhd, not in uordblks, so large
    // buffers would be missing without the sum. Whole kB, rounded down: 1536 bytes give 1.
    figures.inUse = (info.uordblks + info.hblkhd) / 1024;
    figures.heldFree = info.fordblks / 1024;
#endif
    return figures;
}

void start(QQmlApplicationEngine &engine, int intervalMs, std::function<quint64()> receivedFrames)
{
    if (intervalMs <= 0)
        return;
    // As the engine's child the timer goes when the engine goes, so the reference captured below
    // stays valid for each tick.
    auto *timer = new QTimer(&engine);
    QObject::connect(
        timer, &QTimer::timeout, &engine, [&engine, receivedFrames = std::move(receivedFrames)] {
            // Taken before count() runs, so the set and list of the walk are not in the figures.
            const HeapFigures figures = heap();
            const quint64 received = receivedFrames ? receivedFrames() : 0;
            std::fprintf(stderr, "display.objects: %d received %llu heap %lld free %lld\n",
                         count(engine), static_cast<unsigned long long>(received), figures.inUse,
                         figures.heldFree);
            std::fflush(stderr);
        });
    timer->start(intervalMs);
}

} // namespace ObjectCountLog
