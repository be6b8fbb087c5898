#include "medianamesfeeder.h"

#include "fuzzscratch.h"
#include "mediauploadjob.h"
#include "usbstoragemedialistmodel.h"

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QMap>
#include <QString>
#include <QStringList>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A log line of the storage code with a control character in it: a file
// name could write a line of its own into the journal.
QtMessageHandler previousHandler = nullptr;

void checkMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrncmp(context.category, "display.storage", 15) == 0) {
        for (const QChar c : message) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                FuzzScratch::fail(
                    QStringLiteral("control character %1 in the log line: %2")
                        .arg(int(c.unicode()))
                        .arg(QString::fromLatin1(message.toUtf8().toPercentEncoding(" :-,\""))));
        }
        return; // checked, not shown: at fuzzing speed it is noise
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

struct Environment
{
    Environment()
    {
        FuzzScratch::ensureApplication();
        scan = FuzzScratch::folder("medianames");
        // Three levels down: a name with at most three ".." cannot leave the
        // scanned folder from anywhere the feeder makes. The card lies as deep
        // as the media folder, so that "../../../x" reaches the same file
        // from both.
        work = scan + QStringLiteral("/a/b/c");
        stick = work + QStringLiteral("/stick");
        media = stick + QStringLiteral("/brevanto/media");
        outside = work + QStringLiteral("/outside");
        card = work + QStringLiteral("/sd/x/card");
        previousHandler = qInstallMessageHandler(checkMessage);
    }

    QString scan, work, stick, media, outside, card;
};

Environment &environment()
{
    static Environment env;
    return env;
}

QByteArray bytes(const QString &path)
{
    return QFile::encodeName(path);
}

bool inside(const QByteArray &path, const QByteArray &folder)
{
    return path.startsWith(folder + '/');
}

// Where a path leads, links followed; empty if nowhere.
QByteArray resolved(const QByteArray &path)
{
    char buffer[PATH_MAX];
    return ::realpath(path.constData(), buffer) ? QByteArray(buffer) : QByteArray();
}

// The name may go to the upload as it is: it cannot lead the feeder's own
// files out of the scanned folder (see Environment).
bool safeToHand(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    return name.split(QLatin1Char('/')).count(QStringLiteral("..")) <= 3;
}

void prepare(const Environment &env, bool folderIsLink)
{
    FuzzScratch::empty(env.work);
    QDir().mkpath(env.outside + QStringLiteral("/elsewhere"));
    QDir().mkpath(env.card);
    QDir().mkpath(env.stick + QStringLiteral("/brevanto"));
    FuzzScratch::write(env.outside + QStringLiteral("/secret.jpg"), "the board's own file");
    FuzzScratch::write(env.outside + QStringLiteral("/elsewhere/elsewhere.jpg"), "off the stick");
    ::mkfifo(bytes(env.outside + QStringLiteral("/fifo.mp4")).constData(), 0600);
    if (folderIsLink)
        QFile::link(env.outside + QStringLiteral("/elsewhere"), env.media);
    else
        QDir().mkpath(env.media);
}

// Makes one entry of the media folder; false when no folder can hold the
// name as one entry (or it is taken).
bool make(const Environment &env, int kind, const QByteArray &name, const QByteArray &content,
          const QByteArray &previous)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\0'))
        return false;
    const QByteArray path = bytes(env.media) + '/' + name;
    switch (kind) {
    case 1:
        return ::mkdir(path.constData(), 0700) == 0;
    case 2:
        return ::symlink(bytes(env.outside + QStringLiteral("/secret.jpg")).constData(),
                         path.constData()) == 0;
    case 3:
        return !previous.isEmpty() &&
               ::symlink(QByteArray(bytes(env.media) + '/' + previous).constData(),
                         path.constData()) == 0;
    case 4:
        return ::mkfifo(path.constData(), 0600) == 0;
    case 6:
        return ::symlink(bytes(env.outside + QStringLiteral("/fifo.mp4")).constData(),
                         path.constData()) == 0;
    default: {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        ::close(fd);
        return ok;
    }
    }
}

} // namespace

namespace MediaNamesFeeder {

void feed(const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    Environment &env = environment();
    const bool folderIsLink = data[0] & 1;
    prepare(env, folderIsLink);

    QStringList handed; // names that go to the upload without a listing
    QByteArray previous;
    size_t pos = 1;
    for (int record = 0; record < 16 && pos + 2 <= size; ++record) {
        const int kind = data[pos] % 8;
        const size_t nameLength = std::min<size_t>(data[pos + 1], size - pos - 2);
        const QByteArray name(reinterpret_cast<const char *>(data + pos + 2), int(nameLength));
        pos += 2 + nameLength;
        QByteArray content;
        if (pos < size) {
            const size_t length = std::min<size_t>(data[pos], size - pos - 1);
            content = QByteArray(reinterpret_cast<const char *>(data + pos + 1), int(length));
            pos += 1 + length;
        }
        if (kind != 5 && !folderIsLink && make(env, kind, name, content, previous)) {
            previous = name;
            continue;
        }
        // A name that was not made goes to the upload as it is, as if the
        // list held it: the upload must stay in its folders all the same.
        const QString text = QFile::decodeName(name);
        if (!folderIsLink && safeToHand(text))
            handed << text;
    }

    const auto before = FuzzScratch::snapshot(env.scan, env.card);

    UsbStorageMediaListModel model;
    model.findAndShowFilesInPath(env.stick);
    const QString folder = env.stick + QStringLiteral("/brevanto/media/");
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const QString name = model.data(index, UsbStorageMediaListModel::FileNameRole).toString();
        if (model.data(index, UsbStorageMediaListModel::FilePathRole).toString() != folder + name)
            FuzzScratch::fail(
                QStringLiteral("the path of %1 is not in the media folder").arg(name));
        names << name;
    }
    names << handed;

    const QStringList failed = MediaUploadJob(folder, names, env.card + QLatin1Char('/')).run();

    // Nothing but the card changed.
    if (FuzzScratch::snapshot(env.scan, env.card) != before)
        FuzzScratch::fail(QStringLiteral("the upload changed something outside the card"));

    // The card holds copies of the stick's own regular files under their
    // own names, and nothing else.
    const QByteArray card = bytes(env.card);
    const QByteArray stick = bytes(env.stick);
    const auto onCard = FuzzScratch::snapshot(env.card);
    for (auto it = onCard.cbegin(); it != onCard.cend(); ++it) {
        const QByteArray name = it.key().mid(card.size() + 1);
        const QByteArray source = bytes(env.media) + '/' + name;
        struct stat status;
        if (::lstat(source.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            !inside(resolved(source), stick) || !it.value().startsWith("file:") ||
            it.value().mid(it.value().indexOf(':', 5) + 1) != FuzzScratch::readPath(source))
            FuzzScratch::fail(QStringLiteral("the card holds %1, no copy of a file of the stick")
                                  .arg(QString::fromLatin1(name.toPercentEncoding())));
    }
    // Each name counted as copied is on the card, read from the stick.
    for (const QString &name : qAsConst(names)) {
        if (failed.contains(name))
            continue;
        const QByteArray source = bytes(folder + name);
        const QByteArray target = bytes(env.card + QLatin1Char('/') + name);
        const QString shown = QString::fromLatin1(bytes(name).toPercentEncoding());
        if (!inside(resolved(source), stick))
            FuzzScratch::fail(QStringLiteral("%1 was read from off the stick").arg(shown));
        if (!inside(resolved(target), card))
            FuzzScratch::fail(QStringLiteral("%1 was written off the card").arg(shown));
        struct stat status;
        if (::lstat(target.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            FuzzScratch::readPath(target) != FuzzScratch::readPath(resolved(source)))
            FuzzScratch::fail(QStringLiteral("%1 counted as copied, not on the card").arg(shown));
    }
}

} // namespace MediaNamesFeeder
