#pragma once

#include <QObject>
#include <QTimer>

// The display plays pictures and videos for hours. A decoded picture or video
// frame is a large block, and every video brings GStreamer threads of its own;
// glibc gives each thread an arena (up to eight per core) and keeps what is
// freed in them for reuse. Nothing leaks, but without a bound the resident
// memory climbs in steps of several MB as blocks land in new places (see
// docs/performance.md, "Memory and endurance", for the figures). Three
// remedies, the first two set by tuneAllocator() first thing in main():
// - two arenas instead of glibc's default (M_ARENA_MAX; left to glibc when
//   MALLOC_ARENA_MAX is in the environment, for measuring: limitArenas);
// - blocks of 1 MB and more taken from and given back to the system directly
//   (M_MMAP_THRESHOLD fixed at 1 MB: glibc would raise that threshold after
//   the first such block is freed, and the decoded pictures would then stay in
//   the heap; left to glibc when MALLOC_MMAP_THRESHOLD_ is in the
//   environment: fixMmapThreshold);
// - releaseSoon() (published to the UI as heapRelease): a moment after the
//   screensaver has stopped, when the video's and pictures' buffers have just
//   been freed, hands the free pages back to the kernel with glibc's
//   malloc_trim() (a library call in this process; nothing is started).
class HeapRelease : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        bool limitArenas = true;      // M_ARENA_MAX 2
        bool fixMmapThreshold = true; // M_MMAP_THRESHOLD 1 MB
        int delayMs = 2000;           // from releaseSoon() to the release
    };

    explicit HeapRelease(const Options &options, QObject *parent = nullptr);

    static void tuneAllocator(const Options &options);

    // Restarts the delay, so that a burst of calls releases once.
    Q_INVOKABLE void releaseSoon();

signals:
    // After every release, with the resident memory before and after in kB
    // (-1 where unknown).
    void released(qint64 residentBeforeKb, qint64 residentAfterKb);

private:
    void release();

    QTimer m_delay;
};
