/*
 * Hands free heap memory back to the system after a delay and reports the resident size around it.
 * releaseSoon() starts the timer, whose timeout runs release().
 */
#include "heaprelease.h"

#include <QFile>
#include <QLoggingCategory>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

Q_LOGGING_CATEGORY(lcMemory, "display.memory")

static qint64 residentKb()
{
    // The second field of statm: resident pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    bool ok = false;
    const qint64 pages = fields.at(1).toLongLong(&ok);
    // With 4096-byte pages, 2500 pages give 2500 * 4 = 10000 kB; -1 stands for an unreadable
    // value.
    return ok ? pages * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

HeapRelease::HeapRelease(const Options &options, QObject *parent)
    : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(options.delayMs);
    connect(&m_delay, &QTimer::timeout, this, &HeapRelease::release);
}

void HeapRelease::tuneAllocator(const Options &options)
{
#if defined(__GLIBC__)
    if (options.limitArenas)
        mallopt(M_ARENA_MAX, 2);
    // Setting the threshold also stops glibc from adjusting it by itself.
    if (options.fixMmapThreshold)
        mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#else
    Q_UNUSED(options)
#endif
}

void HeapRelease::releaseSoon()
{
    // Starting a running timer begins the delay anew, so a burst of requests ends in one release.
    m_delay.start();
}

void HeapRelease::release()
{
    const qint64 before = residentKb();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    const qint64 after = residentKb();
    qCDebug(lcMemory) << "free heap released, resident" << before << "->" << after << "kB";
    emit released(before, after);
}
