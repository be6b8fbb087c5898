/*
 * Checks names and opens files so that only regular files are accepted. The QFile version builds
 * on the descriptor version and turns its errno into a text. The type is checked on the open
 * descriptor, not the path, so it is the opened file itself that was examined.
 */
#include "mediafile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MediaFile {

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    // NAME_MAX counts bytes, not characters: 200 letters of two bytes each are too long.
    return QFile::encodeName(name).size() <= NAME_MAX;
}

int openRegular(const QString &path)
{
    // Non-blocking only for the open itself: opening a FIFO for reading
    // would otherwise wait until something writes to it.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat status;
    int error = 0;
    if (::fstat(fd, &status) != 0)
        error = errno;
    else if (!S_ISREG(status.st_mode))
        error = EINVAL;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    // close() may overwrite errno, so the reason is put back after it.
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool openRegular(QFile &file, const QString &path, QString *error)
{
    const int fd = openRegular(path);
    if (fd < 0) {
        if (error) {
            *error = errno == ELOOP    ? QStringLiteral("a symbolic link, not followed")
                     : errno == EINVAL ? QStringLiteral("not a regular file")
                                       : QString::fromLocal8Bit(std::strerror(errno));
        }
        return false;
    }
    file.setFileName(path);
    // AutoCloseHandle makes the QFile close fd later; if the open fails, fd is closed here
    // instead.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace MediaFile
