#pragma once

// What the media feeders share: the application object, a scratch folder
// that lives as long as the process (on tmpfs when there is one, so that the
// files each input makes cost no disk), and small file helpers. The feeders
// write only below the scratch folder, and every path they make from an
// input is checked to stay there before anything is created.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace FuzzScratch {

// The GUI application object the picture reader and the QML engine need,
// drawn nowhere.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzzer";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives until the process ends, as the fuzzer wants
}

// Removes a folder and everything below it by the bytes of each path: a name
// that is no valid text (which QDir cannot name) goes too, and links are
// removed, not followed.
inline void removeTree(const QByteArray &path)
{
    if (DIR *dir = ::opendir(path.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            const QByteArray child = path + '/' + name;
            struct stat status;
            if (::lstat(child.constData(), &status) == 0 && S_ISDIR(status.st_mode))
                removeTree(child);
            else
                ::unlink(child.constData());
        }
        ::closedir(dir);
    }
    ::rmdir(path.constData());
}

// A fresh folder of the process's own, removed when the process ends normally.
inline QString folder(const char *purpose)
{
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    auto *dir = new QTemporaryDir(base + QStringLiteral("/display-fuzz-") + QLatin1String(purpose) +
                                  QStringLiteral("-XXXXXX"));
    if (!dir->isValid()) {
        std::fprintf(stderr, "no scratch folder below %s\n", qPrintable(base));
        std::abort();
    }
    static struct Cleanup
    {
        QList<QTemporaryDir *> dirs;
        ~Cleanup()
        {
            for (QTemporaryDir *dir : qAsConst(dirs))
                removeTree(QFile::encodeName(dir->path()));
            qDeleteAll(dirs);
        }
    } cleanup;
    cleanup.dirs << dir;
    return dir->path();
}

// Empties a folder without following links out of it.
inline void empty(const QString &path)
{
    removeTree(QFile::encodeName(path));
    QDir().mkpath(path);
}

inline bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The content of a file by the bytes of its path, without following a link
// or waiting on a FIFO; empty when it cannot be read.
inline QByteArray readPath(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray content;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, int(n));
    ::close(fd);
    return content;
}

// Everything below a folder as it is on disk, by the bytes of each path
// (links not followed, names that are no valid text kept as they are): each
// path with its type and, for regular files, its inode and content; for
// links, where they point.
inline void snapshotInto(const QByteArray &folder, QMap<QByteArray, QByteArray> *entries,
                         const QByteArray &skip)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        if (path == skip)
            continue;
        struct stat status;
        if (::lstat(path.constData(), &status) != 0)
            continue;
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlink(path.constData(), target, sizeof target);
            entries->insert(path, "link:" + QByteArray(target, int(qMax<ssize_t>(n, 0))));
        } else if (S_ISREG(status.st_mode)) {
            // The inode too: a file replaced by a copy of itself is a change.
            entries->insert(path, "file:" + QByteArray::number(quint64(status.st_ino)) + ':' +
                                      readPath(path));
        } else if (S_ISDIR(status.st_mode)) {
            entries->insert(path, "folder");
            snapshotInto(path, entries, skip);
        } else {
            entries->insert(path, "other");
        }
    }
    ::closedir(dir);
}

inline QMap<QByteArray, QByteArray> snapshot(const QString &root, const QString &skip = QString())
{
    QMap<QByteArray, QByteArray> entries;
    snapshotInto(QFile::encodeName(root), &entries, QFile::encodeName(skip));
    return entries;
}

// Stops the process with a message, as a sanitizer would: the fuzzer keeps
// the input that led here.
[[noreturn]] inline void fail(const QString &what)
{
    std::fprintf(stderr, "\n*** media feeder: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

} // namespace FuzzScratch
