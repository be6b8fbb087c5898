#include "fileio.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

FileIO::FileIO(QObject *parent)
    : QObject(parent)
{ }

void FileIO::setSource(const QString &source)
{
    m_source = source;
}

QString FileIO::read()
{
    if (m_source.isEmpty()) {
        emit error(QStringLiteral("source is empty"));
        return QString();
    }
    QFile file(m_source);
    if (!file.open(QIODevice::ReadOnly)) {
        emit error(QStringLiteral("Unable to open the file"));
        return QString();
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString result;
    QString line;
    while (stream.readLineInto(&line))
        result += line;
    return result;
}

bool FileIO::write(const QString &data)
{
    if (m_source.isEmpty())
        return false;
    // The new content goes to a temporary file beside the old one and
    // replaces it only once it is complete and synced to the card.
    QSaveFile file(m_source);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = data.toUtf8();
    // A full card or a file-size limit shows as a short write, which
    // QSaveFile itself does not treat as an error.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool FileIO::checkFile(const QString &source) const
{
    return QFileInfo::exists(source);
}

bool FileIO::deleteFile(const QString &source) const
{
    return QFile::remove(source);
}
