#pragma once

#include <QString>
#include <QStringList>

// Paths and names shared by several backend classes. Internal linkage: every
// source file that includes this header holds its own copy.
namespace {

const QString sdcardPath = QStringLiteral("/sdcard/");
const QString sdcardMountPoint = QStringLiteral("/sdcard");
const QString mediaFolder = QStringLiteral("/brevanto/media/");
const QStringList mediaNameFilters = {QStringLiteral("*.jpg"), QStringLiteral("*.png"),
                                      QStringLiteral("*.jpeg"), QStringLiteral("*.mp4")};
const QString updateBundlePrefix = QStringLiteral("rauc_");
const QString updateBundleSuffix = QStringLiteral(".b");
const QString updateFolder = QStringLiteral("/brevanto/update/");
const QStringList updateBundleNameFilter = {updateBundlePrefix + QLatin1Char('*') +
                                            updateBundleSuffix};
const QString softwareVersion = QStringLiteral("20210122");

} // namespace
