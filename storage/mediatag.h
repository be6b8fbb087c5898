#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>
#include <optional>

// The companion tag check for media files named after the maker's scheme
// (qvda<digits>.<ext>, qvdb<digits>.<ext>). Such a file is listed only when
// a tag file "<stem>.update" beside it holds, on its first line, the number
// K1 * size + K2 for the file's size in bytes.
//
// K1 and K2 are defined here and nowhere else; the tag writer in tools/ and
// the sticks prepared with it depend on these exact values.
namespace MediaTag {

constexpr qint64 K1 = 2;
constexpr qint64 K2 = 7919;

// The largest media file a tag can vouch for: the tag is a signed 32-bit number.
constexpr qint64 maximumTaggableSize = (std::numeric_limits<qint32>::max() - K2) / K1;

inline const QString companionSuffix = QStringLiteral(".update");

// True when the whole name follows the maker's scheme (case-sensitive).
bool isMakerName(const QString &fileName);

// "qvdb12.mp4" -> "qvdb12.update": the name up to its first dot, plus the suffix.
QString companionFileName(const QString &mediaFileName);

// The number a tag must hold for a file of this size (64-bit arithmetic).
constexpr qint64 expectedTag(qint64 size)
{
    return K1 * size + K2;
}

// The tag number for a file of this size, or nothing when the file is too
// large to be vouched for.
std::optional<qint32> tagForSize(qint64 size);

// The number on the first line of a tag file: text up to the first NUL,
// blanks around it ignored, a decimal number that fits in 32 signed bits;
// anything else counts as 0, which never matches.
qint32 parseTagLine(const QByteArray &firstLine);

// The full check for a maker-named file in a folder: the companion exists,
// both files can be opened for reading, and the tag matches the file's size.
bool companionVouchesFor(const QString &folder, const QString &mediaFileName);

} // namespace MediaTag
