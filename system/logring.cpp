/*
 * Copies each Qt log message into a fixed ring that overwrites its oldest slot when full, then
 * passes it on to the handler that was there before. install() hooks handle() in, handle() fills
 * the slots from whichever thread logs, and lines() formats them on request. They share one Ring,
 * whose mutex guards all but the installed flag.
 */
#include "logring.h"

#include <QDateTime>
#include <QMutex>
#include <QString>

#include <array>
#include <atomic>
#include <cstring>

namespace LogRing {
namespace {

struct Line
{
    qint64 time = 0; // milliseconds since the epoch
    QtMsgType type = QtDebugMsg;
    char category[40] = {};
    QString message;
};

struct Ring
{
    QMutex mutex;
    std::array<Line, capacity> lines;
    int next = 0;
    int held = 0;
    QtMessageHandler previous = nullptr;
    std::atomic<bool> installed {false};
};

Ring &ring()
{
    static Ring instance;
    return instance;
}

const char *typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "?";
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Ring &r = ring();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QtMessageHandler previous;
    {
        QMutexLocker lock(&r.mutex);
        Line &line = r.lines[size_t(r.next)];
        line.time = now;
        line.type = type;
        // The category's name may not outlive the call; keep a copy.
        const char *category = context.category ? context.category : "default";
        std::strncpy(line.category, category, sizeof line.category - 1);
        line.category[sizeof line.category - 1] = '\0';
        line.message = message;
        r.next = (r.next + 1) % capacity;
        if (r.held < capacity)
            ++r.held;
        previous = r.previous;
    }
    // Called with the lock released, so slow printing holds up neither other logging threads nor
    // lines().
    if (previous)
        previous(type, context, message);
}

} // namespace

void install()
{
    Ring &r = ring();
    // Only the first caller goes on: a second pass would store handle() as its own predecessor,
    // and a message would then recurse without end.
    if (r.installed.exchange(true))
        return;
    QMutexLocker lock(&r.mutex);
    // Under the lock, so a message that reaches handle() at once waits until previous is set.
    r.previous = qInstallMessageHandler(&handle);
}

bool isInstalled()
{
    return ring().installed;
}

QStringList lines()
{
    Ring &r = ring();
    QStringList result;
    QMutexLocker lock(&r.mutex);
    result.reserve(r.held);
    // Until the ring is full the oldest line is in slot 0, afterwards in the slot to be
    // overwritten next: after 503 messages next is 3, and slot 3 holds the fourth message.
    const int first = r.held < capacity ? 0 : r.next;
    for (int i = 0; i < r.held; ++i) {
        const Line &line = r.lines[size_t((first + i) % capacity)];
        // One arg() call fills all four places in a single pass, so a "%1" inside a message stays
        // as it is.
        result << QStringLiteral("%1 %2 %3: %4")
                      .arg(QDateTime::fromMSecsSinceEpoch(line.time).toString(
                               QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                           QLatin1String(typeName(line.type)), QLatin1String(line.category),
                           line.message);
    }
    return result;
}

} // namespace LogRing
