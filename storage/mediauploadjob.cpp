#include "mediauploadjob.h"

#include "storagelogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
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
        if (*copied == 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL
                             || errno == EOPNOTSUPP || errno == EPERM)) {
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
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
{
}

QStringList MediaUploadJob::run() const
{
    QStringList failed;
    const QDir source(m_sourceFolder);
    const QDir target(m_targetFolder);
    for (const QString &name : m_fileNames) {
        if (!target.exists() && !QDir().mkpath(m_targetFolder)) {
            qCWarning(lcStorage) << "upload: cannot create" << m_targetFolder;
            failed << name;
            continue;
        }
        QString error;
        if (!copyFile(source.filePath(name), target.filePath(name), &error)) {
            qCWarning(lcStorage).noquote() << "upload: not copied:" << name << "-" << error;
            failed << name;
            continue;
        }
        qCDebug(lcStorage).noquote() << "upload: copied" << name;
    }
    return failed;
}

bool MediaUploadJob::copyFile(const QString &source, const QString &target, QString *errorString)
{
    QString error;
    const auto fail = [&](const QString &message) {
        if (errorString)
            *errorString = message;
        return false;
    };

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(in.errorString());

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(out.errorString());

    qint64 copied = 0;
    if (!copyContent(in.handle(), out.handle(), &copied, &error)) {
        out.cancelWriting();
        return fail(error);
    }

    struct stat sourceStat;
    if (::fstat(in.handle(), &sourceStat) != 0 || copied != sourceStat.st_size) {
        out.cancelWriting();
        return fail(QStringLiteral("source changed size during the copy"));
    }

    // QSaveFile syncs before renaming but ignores a failed sync; a file the
    // card did not take must not replace the old one.
    if (::fdatasync(out.handle()) != 0) {
        error = errnoText("fdatasync");
        out.cancelWriting();
        return fail(error);
    }
    if (!out.commit())
        return fail(out.errorString());

    if (!syncFolder(QFileInfo(target).absolutePath(), &error))
        return fail(error);
    return true;
}
