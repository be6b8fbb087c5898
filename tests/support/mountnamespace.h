#pragma once

#include <QString>

// Sticks and SD cards in the storage tests are tmpfs mounts, so that their
// storage information is their own and not that of the root filesystem. The
// mounts live in a private mount namespace that the test process enters at
// the very start, while it has one thread; they vanish with the process.
//
// A namespace does not protect the root filesystem from "remount,ro": the
// flag belongs to the filesystem, which the namespace shares. Tests only
// ever remount a tmpfs they mounted themselves.
namespace MountNamespace {

// Called first thing in main(). Needs root; records why not otherwise.
void enter();

bool isActive();
QString whyInactive();

// Mounts a fresh tmpfs on an existing empty folder. Options as for mount(8),
// e.g. "size=64k" or "ro".
bool mountTmpfs(const QString &folder, const QString &options, QString *error);

// Makes a tmpfs mounted by mountTmpfs read-only, as a stick remounted "ro"
// would be. Refuses anything that is not a tmpfs mounted on that very folder.
bool remountReadOnly(const QString &folder, QString *error);

// Detaches a mount made by mountTmpfs.
void unmount(const QString &folder);

} // namespace MountNamespace
