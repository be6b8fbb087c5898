#pragma once

#include <QString>

class QStorageInfo;

// Whether path is a mount point of its own. For any other directory the
// storage information is that of the filesystem holding it, usually the
// root filesystem, which must never be taken for a stick or a card.
bool isOwnMountPoint(const QStorageInfo &storage, const QString &path);
bool isOwnMountPoint(const QString &path);
