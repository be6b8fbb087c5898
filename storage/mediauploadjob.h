#pragma once

#include <QString>
#include <QStringList>

// Copies media files from a stick's media folder to the SD card. Each file
// is written to a temporary file in the target folder, flushed to the card
// and renamed over the target only when complete, so a target either keeps
// its old content or holds the whole new file, also across a power cut or a
// stick pulled mid-copy. Runs on a worker thread; holds no shared state.
class MediaUploadJob
{
public:
    MediaUploadJob(const QString &sourceFolder, const QStringList &fileNames,
                   const QString &targetFolder);

    // Copies every file in order; a file that fails is skipped. Returns the
    // names that could not be copied.
    QStringList run() const;

    // Replaces target with a complete copy of source, or leaves it untouched.
    static bool copyFile(const QString &source, const QString &target, QString *errorString = nullptr);

private:
    QString m_sourceFolder;
    QStringList m_fileNames;
    QString m_targetFolder;
};
