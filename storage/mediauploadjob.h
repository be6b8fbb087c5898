#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSaveFile;

// Copies media files from a stick's media folder to the SD card. Each file
// is written to a temporary file in the target folder, flushed to the card
// and renamed over the target only when complete, so a target either keeps
// its old content or holds the whole new file, also across a power cut or a
// stick pulled mid-copy; when run() returns, the folder is synced too.
// Runs on a worker thread; holds no shared state.
class MediaUploadJob
{
public:
    MediaUploadJob(const QString &sourceFolder, const QStringList &fileNames,
                   const QString &targetFolder);

    // Copies every file in order; a file that fails is skipped. Returns the
    // names that could not be copied.
    QStringList run() const;

    // Replaces target with a complete copy of source, or leaves it untouched.
    static bool copyFile(const QString &source, const QString &target,
                         QString *errorString = nullptr);

private:
    // A complete copy in a temporary file beside the target, being written
    // to the card; nullptr when the copy failed.
    static std::unique_ptr<QSaveFile> copyToTemporary(const QString &source, const QString &target,
                                                      qint64 *size, QString *errorString);
    // Flushes the copy and renames it over the target.
    static bool commit(QSaveFile &file, QString *errorString);

    QString m_sourceFolder;
    QStringList m_fileNames;
    QString m_targetFolder;
};
