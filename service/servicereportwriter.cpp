/*
 * Writes a trace, a status text and log lines into a new folder on a stick, under a provisional
 * name until the content is flushed. write() checks the mount point, walks by descriptor to the
 * service folder, creates the ".partial" folder, fills it through writeFile() and renames it. The
 * steps below the root work relative to descriptors already open, not from a full path looked up
 * again. One Budget runs through all three files, and a failure while filling or renaming leads to
 * removePartial().
 */
#include "servicereportwriter.h"

#include "mountpoint.h"
#include "storagelayout.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcServiceReport, "display.service")

namespace {

// The default argument is evaluated at each call. Where no system call has failed the code is
// passed explicitly, as writeAll() does for its limit.
QString errnoText(const QString &what, int error = errno)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)));
}

// A file descriptor closed when it goes.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    { }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    // Closes the old descriptor before taking the new one, so write() can step from parent to
    // child with one object. Passing -1 leaves it invalid.
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Opens a folder below parent without following a symbolic link, and only
// if it lies on the filesystem of the stick (device).
int openFolder(int parent, const char *name, dev_t device, QString *error)
{
    // O_NOFOLLOW only guards the last part of a path, so name has to be a single step, as write()
    // passes it.
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = errnoText(QStringLiteral("open %1").arg(QString::fromLocal8Bit(name)));
        return -1;
    }
    struct stat st;
    // Another filesystem mounted on the folder has another device number, so the comparison keeps
    // the walk on the stick.
    if (::fstat(fd, &st) != 0 || st.st_dev != device) {
        *error = QStringLiteral("%1 is not on the stick's own filesystem")
                     .arg(QString::fromLocal8Bit(name));
        ::close(fd);
        return -1;
    }
    return fd;
}

// Counts the bytes written against the seam's limit.
struct Budget
{
    qint64 left = -1; // negative: no limit
};

bool writeAll(int fd, const char *data, qint64 size, Budget &budget, QString *error)
{
    while (size > 0) {
        qint64 chunk = size;
        if (budget.left >= 0) {
            if (budget.left == 0) {
                *error = errnoText(QStringLiteral("write"), ENOSPC);
                return false;
            }
            // Capping the chunk makes left stop at exactly 0; below that it would mean no limit.
            // With 100 left, 150 bytes are written as 100 and then fail with ENOSPC.
            chunk = std::min(chunk, budget.left);
        }
        // write() may take fewer bytes than asked, so data and size advance by n and the loop goes
        // on. EINTR means nothing was written yet, and the call is repeated.
        const ssize_t n = ::write(fd, data, size_t(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errnoText(QStringLiteral("write"));
            return false;
        }
        data += n;
        size -= n;
        if (budget.left >= 0)
            budget.left -= n;
    }
    return true;
}

// Writes one file of the report: under a temporary name, flushed, then
// renamed. produce() hands its bytes to the sink in pieces.
template<typename Produce>
bool writeFile(int folder, const char *name, Budget &budget, Produce produce, QString *error)
{
    const QByteArray temporary = QByteArray(name) + ".tmp";
    // O_EXCL refuses an existing entry, so the bytes go into a file created here. If a later step
    // fails, the file stays until write() calls removePartial().
    Fd fd(::openat(folder, temporary.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.isValid()) {
        *error = errnoText(QStringLiteral("create %1").arg(QLatin1String(name)));
        return false;
    }
    const auto sink = [&](const QByteArray &bytes) {
        return writeAll(fd.get(), bytes.constData(), bytes.size(), budget, error);
    };
    if (!produce(sink))
        return false;
    // The data has to reach the stick before the final name does, or a pulled stick could show
    // that name over missing content.
    if (::fdatasync(fd.get()) != 0) {
        *error = errnoText(QStringLiteral("flush %1").arg(QLatin1String(name)));
        return false;
    }
    if (::renameat(folder, temporary.constData(), folder, name) != 0) {
        *error = errnoText(QStringLiteral("rename %1").arg(QLatin1String(name)));
        return false;
    }
    // FAT keeps a file's first cluster and size in its directory entry, and
    // a rename writes the new entry without them until the file itself is
    // written back: flushed only here is the file found under its name.
    if (::fsync(fd.get()) != 0) {
        *error = errnoText(QStringLiteral("flush %1").arg(QLatin1String(name)));
        return false;
    }
    return true;
}

// Best effort: a stick that was pulled keeps whatever was written, but under
// the ".partial" name only.
void removePartial(int service, const QByteArray &partial)
{
    const int fd =
        ::openat(service, partial.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // AT_REMOVEDIR below removes only an empty folder, so this list must name every file that
        // write() creates, each with its .tmp form.
        for (const char *name : {"bus.log", "status.txt", "display.log"}) {
            ::unlinkat(fd, name, 0);
            ::unlinkat(fd, QByteArray(QByteArray(name) + ".tmp").constData(), 0);
        }
        ::close(fd);
    }
    ::unlinkat(service, partial.constData(), AT_REMOVEDIR);
}

} // namespace

QString ServiceReportWriter::folderName(const QDateTime &stamp)
{
    return stamp.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
}

QString ServiceReportWriter::interfaceLabel(const QString &interface)
{
    // Keeps what follows the last slash: "x/can1" gives can1, while "x/" leaves nothing and gives
    // can0, as does a label of 16 characters. A result passed in again comes back unchanged, which
    // matters because save() and write() both apply this.
    const int slash = interface.lastIndexOf(QLatin1Char('/'));
    const QString label = slash >= 0 ? interface.mid(slash + 1) : interface;
    // One word without blanks, or the line would not parse.
    if (label.isEmpty() || label.contains(QLatin1Char(' ')) || label.size() > 15)
        return QStringLiteral("can0");
    return label;
}

QByteArray ServiceReportWriter::candumpLine(const BusTrace::Entry &entry, qint64 epochOffset,
                                            const QByteArray &interfaceLabel)
{
    // can-utils' error-frame flag on the identifier.
    constexpr quint32 errorFlag = 0x20000000;
    // Times are in microseconds: 1500000 prints as (0000000001.500000). A sum below zero is held
    // at 0, since a minus sign would break the field.
    const qint64 time = std::max<qint64>(0, entry.time + epochOffset);
    char buffer[96];
    // snprintf() returns the length it wanted, not what fitted, so n is a valid index only while
    // the label is short. With the 15 characters interfaceLabel() allows, a line stays well below
    // 96 bytes.
    int n = std::snprintf(buffer, sizeof buffer, "(%010lld.%06lld) %s ",
                          static_cast<long long>(time / 1000000),
                          static_cast<long long>(time % 1000000), interfaceLabel.constData());
    // Errors are tested first and get eight digits even when not extended: id 0x123 prints as
    // 20000123#, where a standard frame prints 123#.
    if (entry.isError())
        n += std::snprintf(buffer + n, sizeof buffer - size_t(n), "%08X#",
                           (entry.id & 0x1FFFFFFF) | errorFlag);
    else if (entry.isExtended())
        n += std::snprintf(buffer + n, sizeof buffer - size_t(n), "%08X#", entry.id & 0x1FFFFFFF);
    else
        n += std::snprintf(buffer + n, sizeof buffer - size_t(n), "%03X#", entry.id & 0x7FF);
    if (entry.isRemote()) {
        buffer[n++] = 'R';
    } else {
        static const char hex[] = "0123456789ABCDEF";
        // Bytes 0A and FF append 0AFF; the bound of 8 holds even if length says more.
        for (int i = 0; i < entry.length && i < 8; ++i) {
            buffer[n++] = hex[entry.data[i] >> 4];
            buffer[n++] = hex[entry.data[i] & 15];
        }
    }
    buffer[n++] = '\n';
    return QByteArray(buffer, n);
}

ServiceReportWriter::Result ServiceReportWriter::write(const QString &stickRoot,
                                                       const QDateTime &stamp,
                                                       const Content &content) const
{
    Result result;
    // canonicalFilePath() is empty for a path that does not exist. The root filesystem is refused
    // too, so a missing mount cannot send the report to the board.
    const QString root = QFileInfo(stickRoot).canonicalFilePath();
    if (root.isEmpty() || root == QLatin1String("/") || !isOwnMountPoint(root)) {
        result.error = QStringLiteral("%1 is not a stick's own mount point").arg(stickRoot);
        return result;
    }

    Fd rootFd(::open(QFile::encodeName(root).constData(),
                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat rootStat;
    if (!rootFd.isValid() || ::fstat(rootFd.get(), &rootStat) != 0) {
        result.error = errnoText(QStringLiteral("open %1").arg(root));
        return result;
    }
    // Down to the service folder one step at a time, each on the stick.
    Fd service(::fcntl(rootFd.get(), F_DUPFD_CLOEXEC, 0));
    const QStringList steps = Stick::serviceFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        // Folders on the way are opened, not created: a stick without the service folder ends here
        // with the error set by openFolder().
        const int next = openFolder(service.get(), QFile::encodeName(step).constData(),
                                    rootStat.st_dev, &result.error);
        service.reset(next);
        if (!service.isValid())
            return result;
    }

    // Two reports within a second get a number; an earlier attempt's
    // leftovers keep their name.
    const QString base = folderName(stamp);
    QString name;
    QByteArray partial;
    // For a base B the candidates are B, then B-2 up to B-99. One is passed over if its final name
    // or its .partial folder exists; other errors of mkdirat() end the report.
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString candidate =
            attempt == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(attempt);
        const QByteArray encoded = QFile::encodeName(candidate);
        struct stat st;
        if (::fstatat(service.get(), encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (::mkdirat(service.get(), QByteArray(encoded + ".partial").constData(), 0755) == 0) {
            name = candidate;
            partial = encoded + ".partial";
            break;
        }
        if (errno != EEXIST) {
            result.error = errnoText(QStringLiteral("create %1.partial").arg(candidate));
            return result;
        }
    }
    if (name.isEmpty()) {
        result.error = QStringLiteral("no free folder name for %1").arg(base);
        return result;
    }

    Budget budget {m_options.failAfterBytes};
    QString error;
    bool ok = false;
    {
        Fd folder(openFolder(service.get(), partial.constData(), rootStat.st_dev, &error));
        const QByteArray label = interfaceLabel(content.interfaceLabel).toLatin1();
        // The chain stops at the first file that fails, so error keeps that failure's text. The
        // inner scope closes the folder before it is renamed.
        ok = folder.isValid() &&
             writeFile(
                 folder.get(), "bus.log", budget,
                 [&](const auto &sink) {
                     QByteArray chunk;
                     chunk.reserve(70 * 1024);
                     for (const BusTrace::Entry &e : content.trace.entries) {
                         chunk += candumpLine(e, content.trace.epochOffset, label);
                         // Sent in pieces of about 64 KiB, so a long trace is never held as text
                         // in whole.
                         if (chunk.size() >= 64 * 1024) {
                             if (!sink(chunk))
                                 return false;
                             chunk.clear();
                         }
                     }
                     return chunk.isEmpty() || sink(chunk);
                 },
                 &error) &&
             writeFile(
                 folder.get(), "status.txt", budget,
                 [&](const auto &sink) { return sink(content.status); }, &error) &&
             writeFile(
                 folder.get(), "display.log", budget,
                 [&](const auto &sink) {
                     QByteArray text;
                     for (const QString &line : content.logLines)
                         text += line.toUtf8() + '\n';
                     return sink(text);
                 },
                 &error);
        // Flushes the entries of the three files before the folder gets its final name.
        if (ok && ::fsync(folder.get()) != 0) {
            error = errnoText(QStringLiteral("flush folder"));
            ok = false;
        }
    }
    if (ok) {
        // Never over a folder of the same name that appeared meanwhile.
        const QByteArray final = QFile::encodeName(name);
        int renamed = ::renameat2(service.get(), partial.constData(), service.get(),
                                  final.constData(), RENAME_NOREPLACE);
        // EINVAL is what a filesystem without support for RENAME_NOREPLACE returns; the plain
        // rename then takes its place.
        if (renamed != 0 && errno == EINVAL)
            renamed =
                ::renameat(service.get(), partial.constData(), service.get(), final.constData());
        if (renamed != 0) {
            error = errnoText(QStringLiteral("rename folder"));
            ok = false;
        }
    }
    if (!ok) {
        removePartial(service.get(), partial);
        result.error = error;
        qCWarning(lcServiceReport).noquote() << "service report not saved:" << error;
        return result;
    }
    // The renamed folder's new entry gets its first cluster on FAT only
    // when the folder is written back (see writeFile), and the entry lives in
    // the service folder: both are flushed before the report counts as saved.
    const QByteArray final = QFile::encodeName(name);
    const Fd saved(::openat(service.get(), final.constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!saved.isValid() || ::fsync(saved.get()) != 0 || ::fsync(service.get()) != 0) {
        result.error = errnoText(QStringLiteral("flush folder"));
        qCWarning(lcServiceReport).noquote() << "service report not saved:" << result.error;
        return result;
    }
    result.ok = true;
    // Plain concatenation, so serviceFolder has to bring its own slash at both ends.
    result.folder = root + Stick::serviceFolder + name;
    qCInfo(lcServiceReport).noquote() << "service report saved to" << result.folder;
    return result;
}
