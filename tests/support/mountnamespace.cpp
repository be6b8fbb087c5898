/*
 * Gives the process a mount table of its own and mounts, write-protects and detaches tmpfs folders
 * in it. enter() leaves its outcome in two file-wide variables. mountTmpfs() and remountReadOnly()
 * look at them before any system call and hand the recorded reason to the caller while the
 * namespace is not active.
 */
#include "mountnamespace.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
bool s_active = false;
QString s_why = QStringLiteral("the namespace was not entered");

// Reads errno, so it has to come straight after the failed call, before another call can overwrite
// it.
QString lastError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}
} // namespace

void MountNamespace::enter()
{
    if (::geteuid() != 0) {
        s_why = QStringLiteral("not running as root");
        return;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        s_why = lastError("unshare(CLONE_NEWNS)");
        return;
    }
    // Like "unshare -m": mounts made here must not propagate to the machine.
    // This changes propagation only; it remounts nothing.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        s_why = lastError("making mounts private");
        return;
    }
    // Set only when both steps worked: in a new namespace whose mounts still propagate, a test's
    // tmpfs could show up on the machine, so that state counts as inactive.
    s_active = true;
    s_why.clear();
}

bool MountNamespace::isActive()
{
    return s_active;
}

QString MountNamespace::whyInactive()
{
    return s_why;
}

bool MountNamespace::mountTmpfs(const QString &folder, const QString &options, QString *error)
{
    if (!s_active) {
        *error = s_why;
        return false;
    }
    unsigned long flags = MS_NOSUID | MS_NODEV;
    QStringList data;
    for (const QString &option : options.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The kernel takes read-only as a flag and not as tmpfs data: "size=64k,ro" becomes
        // MS_RDONLY plus the data "size=64k".
        if (option == QLatin1String("ro"))
            flags |= MS_RDONLY;
        else
            data << option;
    }
    const QByteArray path = QFile::encodeName(folder);
    const QByteArray dataBytes = data.join(QLatin1Char(',')).toLatin1();
    if (::mount("tmpfs", path.constData(), "tmpfs", flags, dataBytes.constData()) != 0) {
        *error = lastError("mount tmpfs");
        return false;
    }
    return true;
}

bool MountNamespace::remountReadOnly(const QString &folder, QString *error)
{
    if (!s_active) {
        *error = s_why;
        return false;
    }
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray path = QFile::encodeName(canonical);
    struct statfs info;
    // The canonical path is empty when the folder does not exist. Comparing it with the root path
    // of its storage also refuses a plain sub-folder inside a tmpfs.
    if (canonical.isEmpty() || canonical == QLatin1String("/") ||
        QStorageInfo(canonical).rootPath() != canonical || ::statfs(path.constData(), &info) != 0 ||
        info.f_type != TMPFS_MAGIC) {
        *error = QStringLiteral("%1 is no tmpfs of its own").arg(folder);
        return false;
    }
    // A remount replaces the mount's flags, so nosuid and nodev are passed again or they would be
    // lost.
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                nullptr) != 0) {
        *error = lastError("remount tmpfs read-only");
        return false;
    }
    return true;
}

void MountNamespace::unmount(const QString &folder)
{
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}
