#include "mediatag.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace MediaTag {

bool isMakerName(const QString &fileName)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("qvd(?:a|b)\\d+\\..*")));
    return pattern.match(fileName).hasMatch();
}

QString companionFileName(const QString &mediaFileName)
{
    return mediaFileName.section(QLatin1Char('.'), 0, 0) + companionSuffix;
}

std::optional<qint32> tagForSize(qint64 size)
{
    if (size < 0 || size > maximumTaggableSize)
        return std::nullopt;
    return static_cast<qint32>(expectedTag(size));
}

qint32 parseTagLine(const QByteArray &firstLine)
{
    const int nul = firstLine.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? firstLine : firstLine.left(nul)).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool companionVouchesFor(const QString &folder, const QString &mediaFileName)
{
    const QDir dir(folder);
    const QString companionPath = dir.filePath(companionFileName(mediaFileName));
    if (!QFile::exists(companionPath))
        return false;

    QFile media(dir.filePath(mediaFileName));
    if (!media.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QFile companion(companionPath);
    if (!companion.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    // A tag is a short number; a longer first line is never a valid tag, so
    // a stray huge file is not read in whole.
    constexpr qint64 longestLine = 4096;
    return parseTagLine(companion.readLine(longestLine)) == expectedTag(media.size());
}

} // namespace MediaTag
