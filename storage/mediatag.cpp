#include "mediatag.h"

#include "mediafile.h"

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
    const QString companionName = companionFileName(mediaFileName);
    if (!MediaFile::isPlainName(mediaFileName) || !MediaFile::isPlainName(companionName))
        return false;
    const QDir dir(folder);

    // Both must be regular files of the folder itself: a link could vouch
    // with a file from anywhere, and a FIFO would stop the listing until
    // something writes to it.
    QFile media;
    if (!MediaFile::openRegular(media, dir.filePath(mediaFileName)))
        return false;
    QFile companion;
    if (!MediaFile::openRegular(companion, dir.filePath(companionName)))
        return false;
    // Line ends as a text file has them, "\r\n" too.
    companion.setTextModeEnabled(true);

    // A tag is a short number; a longer first line is never a valid tag, so
    // a stray huge file is not read in whole.
    constexpr qint64 longestLine = 4096;
    return parseTagLine(companion.readLine(longestLine)) == expectedTag(media.size());
}

} // namespace MediaTag
