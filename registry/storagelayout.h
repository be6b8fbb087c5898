#pragma once

#include <QString>
#include <QStringList>

// Where the display keeps its media on the board and where it looks for them
// on a USB stick. The folder names are what a prepared stick holds, so they
// must not change.
namespace SdCard {
// Must be a mount point of its own before anything is copied onto it.
inline const QString mountPoint = QStringLiteral("/sdcard");
// The upload target and the screensaver's media folder (sdcard_media_path).
inline const QString path = QStringLiteral("/sdcard/");
} // namespace SdCard

namespace Stick {
// Both folders are relative to the stick's mount point.
inline const QString mediaFolder = QStringLiteral("/brevanto/media/");
inline const QString updateFolder = QStringLiteral("/brevanto/update/");
// Service reports from the debug panel; a stick with only this folder is
// taken too.
inline const QString serviceFolder = QStringLiteral("/brevanto/service/");
inline const QStringList mediaNameFilters = {QStringLiteral("*.jpg"), QStringLiteral("*.png"),
                                             QStringLiteral("*.jpeg"), QStringLiteral("*.mp4")};
// An update bundle is rauc_<version>.b.
inline const QString updateBundlePrefix = QStringLiteral("rauc_");
inline const QString updateBundleSuffix = QStringLiteral(".b");
inline const QStringList updateBundleNameFilters = {updateBundlePrefix + QLatin1Char('*') +
                                                    updateBundleSuffix};
} // namespace Stick
