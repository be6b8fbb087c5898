#pragma once

#include <QObject>
#include <QString>

// A small file type the UI creates itself (import FileIO 1.0): reads and
// writes the playlist files, checks that media files exist, deletes them.
class FileIO : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit FileIO(QObject *parent = nullptr);

    QString source() const { return m_source; }

    // Stores the path only; sourceChanged is declared for QML but not emitted.
    Q_INVOKABLE void setSource(const QString &source);
    // The file's lines joined without their line ends.
    Q_INVOKABLE QString read();
    // Replaces the file as a whole: the old content stays until the new one
    // is completely on disk, so a power cut never leaves a half playlist.
    Q_INVOKABLE bool write(const QString &data);
    Q_INVOKABLE bool checkFile(const QString &source) const;
    Q_INVOKABLE bool deleteFile(const QString &source) const;

signals:
    void sourceChanged(const QString &source);
    void error(const QString &msg);

private:
    QString m_source;
};
