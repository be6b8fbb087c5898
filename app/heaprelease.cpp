/*
 * Gives freed heap memory back to the system a while after releaseSoon() is called: a single-shot
 * timer runs release(), which trims the heap and emits the resident size before and after.
 * tuneAllocator() stands apart from the timer and sets glibc limits unless the environment already
 * does.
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
    // Pages become kB through the page size: with 4096-byte pages, 1000 pages give 4000.
    return ok ? pages * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

HeapRelease::HeapRelease(int delayMs, QObject *parent)
    : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(delayMs);
    connect(&m_delay, &QTimer::timeout, this, &HeapRelease::release);
}

void HeapRelease::tuneAllocator()
{
#if defined(__GLIBC__)
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
    if (qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_"))
        mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

void HeapRelease::releaseSoon()
{
    // Starting a running timer restarts it, so repeated calls postpone the release and end in a
    // single one.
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
