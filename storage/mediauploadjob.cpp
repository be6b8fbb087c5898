#include "mediauploadjob.h"

#include "mediafile.h"
#include "storagelogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <deque>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// Copies until the end of the input. Prefers the kernel's in-place copy and
// falls back to read/write where the two files cannot use it.
bool copyContent(int in, int out, qint64 *copied, QString *error)
{
    constexpr size_t chunk = 8 * 1024 * 1024;
    *copied = 0;
    bool kernelCopy = true;
    while (kernelCopy) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
        if (n > 0) {
            *copied += n;
            continue;
        }
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (*copied == 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                             errno == EOPNOTSUPP || errno == EPERM)) {
            kernelCopy = false;
            break;
        }
        *error = errnoText("copy_file_range");
        return false;
    }

    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), size_t(buffer.size()));
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errnoText("read");
            return false;
        }
        for (ssize_t written = 0; written < n;) {
            const ssize_t w = ::write(out, buffer.constData() + written, size_t(n - written));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                *error = errnoText("write");
                return false;
            }
            written += w;
        }
        *copied += n;
    }
}

// Makes a rename inside the folder durable.
bool syncFolder(const QString &folder, QString *error)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = errnoText("open folder");
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok)
        *error = errnoText("fsync folder");
    ::close(fd);
    return ok;
}

} // namespace

MediaUploadJob::MediaUploadJob(const QString &sourceFolder, const QStringList &fileNames,
                               const QString &targetFolder)
    : m_sourceFolder(sourceFolder)
    , m_fileNames(fileNames)
    , m_targetFolder(targetFolder)
{ }

QStringList MediaUploadJob::run() const
{
    // Copies run ahead of the flushes: while one file is copied, the card
    // writes the ones before it. A few complete copies wait for their flush
    // and rename at any time, so a pulled stick never costs a finished file.
    constexpr int maximumWaiting = 16;
    constexpr qint64 maximumWaitingBytes = 256 * 1024 * 1024;

    struct Waiting
    {
        QString name;
        qint64 size = 0;
        std::unique_ptr<QSaveFile> file;
    };
    std::deque<Waiting> waiting;
    qint64 waitingBytes = 0;
    QStringList failed;
    bool committedAny = false;

    const auto commitOldest = [&] {
        Waiting oldest = std::move(waiting.front());
        waiting.pop_front();
        waitingBytes -= oldest.size;
        QString error;
        if (commit(*oldest.file, &error)) {
            committedAny = true;
            qCDebug(lcStorage) << "upload: copied" << oldest.name;
        } else {
            qCWarning(lcStorage) << "upload: not copied:" << oldest.name << "-"
                                 << qPrintable(error);
            failed << oldest.name;
        }
    };

    const QDir source(m_sourceFolder);
    const QDir target(m_targetFolder);
    for (const QString &name : m_fileNames) {
        // A name is one file of each folder: "../x" or "a/b" would reach
        // beyond them.
        if (!MediaFile::isPlainName(name)) {
            qCWarning(lcStorage) << "upload: not copied:" << name << "- not a file name";
            failed << name;
            continue;
        }
        if (!target.exists() && !QDir().mkpath(m_targetFolder)) {
            qCWarning(lcStorage) << "upload: cannot create" << m_targetFolder;
            failed << name;
            continue;
        }
        QString error;
        qint64 size = 0;
        std::unique_ptr<QSaveFile> file =
            copyToTemporary(source.filePath(name), target.filePath(name), &size, &error);
        if (!file) {
            qCWarning(lcStorage) << "upload: not copied:" << name << "-" << qPrintable(error);
            failed << name;
            continue;
        }
        waiting.push_back({name, size, std::move(file)});
        waitingBytes += size;
        while (int(waiting.size()) > maximumWaiting || waitingBytes > maximumWaitingBytes)
            commitOldest();
    }
    while (!waiting.empty())
        commitOldest();

    QString error;
    if (committedAny && !syncFolder(m_targetFolder, &error))
        qCWarning(lcStorage).noquote() << "upload: folder not synced:" << error;
    return failed;
}

std::unique_ptr<QSaveFile> MediaUploadJob::copyToTemporary(const QString &source,
                                                           const QString &target, qint64 *size,
                                                           QString *errorString)
{
    // Only a regular file of the stick itself: a link there may lead to any
    // file of the board (or to /dev/zero), a FIFO would never end.
    QFile in;
    if (!MediaFile::openRegular(in, source, errorString))
        return nullptr;
    // The card's own entry of that name is replaced, never followed.
    if (QFileInfo(target).isSymLink()) {
        *errorString = QStringLiteral("the card holds a symbolic link of that name");
        return nullptr;
    }
    auto out = std::make_unique<QSaveFile>(target);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *errorString = out->errorString();
        return nullptr;
    }

    qint64 copied = 0;
    if (!copyContent(in.handle(), out->handle(), &copied, errorString)) {
        out->cancelWriting();
        return nullptr;
    }
    struct stat sourceStat;
    if (::fstat(in.handle(), &sourceStat) != 0 || copied != sourceStat.st_size) {
        *errorString = QStringLiteral("source changed size during the copy");
        out->cancelWriting();
        return nullptr;
    }

    // Start writing to the card now; the flush before the rename then finds
    // most of the file written.
    ::sync_file_range(out->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    *size = copied;
    return out;
}

bool MediaUploadJob::commit(QSaveFile &file, QString *errorString)
{
    // QSaveFile syncs before renaming but ignores a failed sync; a file the
    // card did not take must not replace the old one.
    if (::fdatasync(file.handle()) != 0) {
        *errorString = errnoText("fdatasync");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *errorString = file.errorString();
        return false;
    }
    return true;
}

bool MediaUploadJob::copyFile(const QString &source, const QString &target, QString *errorString)
{
    QString error;
    qint64 size = 0;
    std::unique_ptr<QSaveFile> file = copyToTemporary(source, target, &size, &error);
    const bool ok =
        file && commit(*file, &error) && syncFolder(QFileInfo(target).absolutePath(), &error);
    if (!ok && errorString)
        *errorString = error;
    return ok;
}
