// media-tag-writer: prepares maker-named media files (qvda<digits>.<ext>,
// qvdb<digits>.<ext>) for a USB stick. The display lists such a file only
// when the tag file "<stem>.update" beside it holds the number that fits the
// file's size; this program writes that file, or checks it with --check.

#include "mediatag.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Returns false after printing the reason when the tag can't be opened or committed, so main() can
// count the failure and go on with the next file.
bool writeTag(const QFileInfo &media, qint32 tag)
{
    const QString tagPath = media.dir().filePath(MediaTag::companionFileName(media.fileName()));
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed run
    // leaves an earlier tag as it was.
    QSaveFile file(tagPath);
    if (!file.open(QIODevice::WriteOnly)) {
        err() << tagPath << ": " << file.errorString() << Qt::endl;
        return false;
    }
    // The result needs no check here: QSaveFile remembers a write error and makes commit() fail.
    file.write(QByteArray::number(tag) + '\n');
    if (!file.commit()) {
        err() << tagPath << ": " << file.errorString() << Qt::endl;
        return false;
    }
    out() << tagPath << ": " << tag << Qt::endl;
    return true;
}

} // namespace

// Exits with 0 when no file failed, 1 when at least one did, and 2 when no file was named. A bad
// path doesn't stop the loop, so one run reports on the whole list.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("media-tag-writer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes beside each maker-named media file (qvda<digits>.<ext> or qvdb<digits>.<ext>)\n"
        "the tag file <stem>.update that the display needs to list it. Other names need no tag\n"
        "and are left alone. Run it on the files in brevanto/media/ of the stick, after their\n"
        "last change: a tag fits one file size only."));
    parser.addHelpOption();
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Only report whether the display would list each file."));
    parser.addOption(check);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Media files."),
                                 QStringLiteral("FILE..."));
    // Handles --help and unknown options itself by ending the process, so the code below sees
    // valid options only.
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    // showHelp() doesn't return; it ends the process with status 2.
    if (files.isEmpty())
        parser.showHelp(2);

    bool ok = true;
    for (const QString &path : files) {
        const QFileInfo media(path);
        if (!media.isFile()) {
            err() << path << ": no such file" << Qt::endl;
            ok = false;
            continue;
        }
        // Other names are no failure and leave the exit status alone, so a mixed list of files can
        // be passed.
        if (!MediaTag::isMakerName(media.fileName())) {
            out() << path << ": not a maker file name, needs no tag" << Qt::endl;
            continue;
        }
        if (parser.isSet(check)) {
            const bool listed =
                MediaTag::companionVouchesFor(media.absolutePath(), media.fileName());
            out() << path << (listed ? ": tag fits" : ": tag missing or wrong") << Qt::endl;
            ok = ok && listed;
            continue;
        }
        // Empty when the size is above maximumTaggableSize; the dereference further down relies on
        // the check that follows.
        const std::optional<qint32> tag = MediaTag::tagForSize(media.size());
        if (!tag) {
            err() << path << ": larger than " << MediaTag::maximumTaggableSize
                  << " bytes, the most a tag can vouch for" << Qt::endl;
            ok = false;
            continue;
        }
        // writeTag() stands first so that it still runs after an earlier failure; with ok in
        // front, && would skip the remaining files.
        ok = writeTag(media, *tag) && ok;
    }
    return ok ? 0 : 1;
}
