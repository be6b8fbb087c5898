/*
 * Builds a media file and its companion from one input in a scratch stick folder, asks MediaTag
 * whether the companion vouches for the file, and stops the process when a yes is not borne out by
 * what was built. The string functions run first, on text that need not be a possible file name;
 * files are made only once both names pass creatable(). The inputs share one Environment, so the
 * scratch folder is emptied before each build.
 */
#include "mediatagfeeder.h"

#include "fuzzscratch.h"
#include "mediatag.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Environment
{
    Environment()
    {
        FuzzScratch::ensureApplication();
        root = FuzzScratch::folder("mediatag");
        folder = root + QStringLiteral("/stick/brevanto/media");
        // Beside the stick but under the same root, so emptying root clears the link targets too.
        outside = root + QStringLiteral("/outside");
    }

    QString root;
    QString folder;  // the stick's media folder
    QString outside; // the board beyond the stick
};

Environment &environment()
{
    static Environment env;
    return env;
}

enum Kind { Regular, Missing, Folder, Fifo, LinkToFile, LinkToFifo, Dangling };

Kind companionKind(uint8_t bits)
{
    static const Kind kinds[8] = {Regular,    Missing,    Folder,   Fifo,
                                  LinkToFile, LinkToFifo, Dangling, Regular};
    return kinds[bits & 7];
}

Kind mediaKind(uint8_t bits)
{
    // Uses bits 3 and 4, next to the companion's low three: 0x11 gives companion 1 (Missing) and
    // media 2 (LinkToFile).
    static const Kind kinds[4] = {Regular, Fifo, LinkToFile, Folder};
    return kinds[(bits >> 3) & 3];
}

bool sized(const QString &path, qint64 size)
{
    // Opening truncates and resize() extends without writing data, so a size near 4 GiB costs
    // little where the file system keeps sparse files.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Makes the entry `name` in the media folder. Off-the-stick targets get a
// name of their own so that a link is never taken for the file itself.
void make(const Environment &env, const QString &name, Kind kind, const QByteArray &content,
          qint64 size)
{
    const QString path = env.folder + QLatin1Char('/') + name;
    const QByteArray local = QFile::encodeName(path);
    const QString target = env.outside + QStringLiteral("/target-") + QString::number(qHash(name));
    switch (kind) {
    case Regular:
        // The media file passes its size, 0 or more; the companion passes -1 and gets its content
        // written.
        if (size >= 0)
            sized(path, size);
        else
            FuzzScratch::write(path, content);
        break;
    case Missing:
        break;
    case Folder:
        QDir().mkpath(path);
        break;
    case Fifo:
        ::mkfifo(local.constData(), 0600);
        break;
    case LinkToFile:
        if (size >= 0)
            sized(target, size);
        else
            FuzzScratch::write(target, content);
        QFile::link(target, path);
        break;
    case LinkToFifo:
        ::mkfifo(QFile::encodeName(target).constData(), 0600);
        QFile::link(target, path);
        break;
    case Dangling:
        QFile::link(target + QStringLiteral("-gone"), path);
        break;
    }
}

// A name the file system can hold as one entry of the folder.
bool creatable(const QString &name)
{
    // Length is checked on the encoded bytes, which the file system counts: 128 two-byte letters
    // make 256 and are refused. Decoding again drops names that the encoding would change.
    const QByteArray local = QFile::encodeName(name);
    return !local.isEmpty() && local != "." && local != ".." && !local.contains('/') &&
           !local.contains('\0') && local.size() <= 255 && QFile::decodeName(local) == name;
}

} // namespace

namespace MediaTagFeeder {

void feed(const uint8_t *data, size_t size)
{
    if (size < 5)
        return;
    Environment &env = environment();
    const Kind companion = companionKind(data[0]);
    const Kind media = mediaKind(data[0]);
    // Each byte is widened before its shift, so a high last byte cannot make the size negative;
    // bytes 0, 1, 0, 0 give 256.
    const qint64 mediaSize =
        qint64(data[1]) | qint64(data[2]) << 8 | qint64(data[3]) << 16 | qint64(data[4]) << 24;
    const QByteArray rest(reinterpret_cast<const char *>(data + 5), int(size - 5));
    // Without a NUL all the rest is the name and the companion's content is empty.
    const int nul = rest.indexOf('\0');
    const QString name = QString::fromUtf8(nul < 0 ? rest : rest.left(nul));
    const QByteArray content = nul < 0 ? QByteArray() : rest.mid(nul + 1);

    // The string functions take any text.
    (void)MediaTag::isMakerName(name);
    const QString companionName = MediaTag::companionFileName(name);
    if (!companionName.endsWith(MediaTag::companionSuffix))
        FuzzScratch::fail(QStringLiteral("companion name %1 lacks the suffix").arg(companionName));
    (void)MediaTag::parseTagLine(content);
    if (const auto written = MediaTag::tagForSize(mediaSize)) {
        if (MediaTag::parseTagLine(QByteArray::number(*written) + '\n') != *written)
            FuzzScratch::fail(
                QStringLiteral("the tag of size %1 does not read back").arg(mediaSize));
    }

    // The check over files: only for names a folder can hold.
    if (!creatable(name) || !creatable(companionName))
        return;
    // Must precede the build: a FIFO left under the same name would make opening it for writing
    // wait for a reader.
    FuzzScratch::empty(env.root);
    QDir().mkpath(env.folder);
    QDir().mkpath(env.outside);
    make(env, name, media, QByteArray(), mediaSize);
    // With equal names there is one entry, and it has to stay the media file.
    if (companionName != name)
        make(env, companionName, companion, content, -1);

    // Only a yes is judged; a refusal passes, even for a matching pair.
    const bool vouched = MediaTag::companionVouchesFor(env.folder, name);
    if (!vouched)
        return;
    // Vouching is for two regular files of the stick's own whose tag matches.
    const bool sameFile = companionName == name;
    if (media != Regular || (!sameFile && companion != Regular))
        FuzzScratch::fail(QStringLiteral("vouched for %1 through a file that is not a regular "
                                         "file of the stick (media kind %2, companion kind %3)")
                              .arg(name)
                              .arg(media)
                              .arg(companion));
    // Read back from the disk, as a resize the file system refused leaves another size than the
    // input asked for.
    const qint64 actualSize = QFileInfo(env.folder + QLatin1Char('/') + name).size();
    QFile tagFile(env.folder + QLatin1Char('/') + companionName);
    tagFile.open(QIODevice::ReadOnly | QIODevice::Text);
    if (MediaTag::parseTagLine(tagFile.readLine(4096)) != MediaTag::expectedTag(actualSize))
        FuzzScratch::fail(
            QStringLiteral("vouched for %1 with a tag that does not match").arg(name));
}

} // namespace MediaTagFeeder
