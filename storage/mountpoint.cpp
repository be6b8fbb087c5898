/*
 * Compares exact strings, so a path with a trailing slash does not match.
 */
#include "mountpoint.h"

#include <QStorageInfo>

bool isOwnMountPoint(const QStorageInfo &storage, const QString &path)
{
    return storage.isValid() && storage.rootPath() == path;
}

bool isOwnMountPoint(const QString &path)
{
    return isOwnMountPoint(QStorageInfo(path), path);
}
