#pragma once

// A test's SD card: a temporary folder that the display takes as its media
// folder (sdcard_media_path), gone with the fixture. The upload refuses a
// card that is not a mount point of its own; mountTmpfs() gives one, a tmpfs
// in the test's private mount namespace (MountNamespace::enter() first thing
// in main()), unmounted with the fixture.
//
//   SdCardFixture sdcard;
//   QVERIFY(sdcard.write(QStringLiteral("beforePlaylist.txt"), "[true,5]"));
//   ui.start(QStringLiteral("sdcard_media_path=") + sdcard.mediaPath());

#include "mountnamespace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SdCardFixture
{
public:
    SdCardFixture() = default;
    SdCardFixture(const SdCardFixture &) = delete;
    SdCardFixture &operator=(const SdCardFixture &) = delete;
    ~SdCardFixture()
    {
        for (const QString &folder : qAsConst(m_mounts))
            MountNamespace::unmount(folder);
    }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // With the trailing slash the registry's media path has.
    QString mediaPath() const { return m_dir.path() + QLatin1Char('/'); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    bool write(const QString &name, const QByteArray &content) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // A fresh tmpfs on the sub-folder `name` (options as for mount(8), e.g.
    // "size=1m" or "ro"); its path, or an empty string and the reason.
    QString mountTmpfs(const QString &name, const QString &options, QString *error)
    {
        const QString folder = filePath(name);
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("cannot create %1").arg(folder);
            return {};
        }
        if (!MountNamespace::mountTmpfs(folder, options, error))
            return {};
        m_mounts << folder;
        return folder;
    }

private:
    QTemporaryDir m_dir;
    QStringList m_mounts;
};
