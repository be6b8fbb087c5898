// Upload of a realistic media set from a stick folder to a card folder: the
// display's upload job against "cp" followed by "sync" of the copied files,
// in the same run on the same folders. Both end with the data on the disk.
//
//   bench_upload [folder] [rounds]
//
// folder defaults to the temporary folder; the media set (about 320 MB of
// pictures and videos of mixed sizes) is made there and removed afterwards.

#include "mediauploadjob.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

struct MediaSet
{
    QStringList names;
    qint64 bytes = 0;
};

MediaSet makeMediaSet(const QString &folder)
{
    // Pictures of 0.3 to 6 MB and videos of 8 to 40 MB, as a maker's
    // screensaver set has them; content that no file system can shortcut.
    QRandomGenerator random(20210122);
    MediaSet set;
    const auto add = [&](const QString &name, qint64 size) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        for (qint64 left = size; left > 0; left -= block.size()) {
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            file.write(block.constData(), std::min<qint64>(left, block.size()));
        }
        set.names << name;
        set.bytes += size;
    };
    for (int i = 0; i < 40; ++i)
        add(QStringLiteral("picture%1.jpg").arg(i), random.bounded(300, 6000) * qint64(1024));
    for (int i = 0; i < 12; ++i)
        add(QStringLiteral("clip%1.mp4").arg(i), random.bounded(8, 40) * qint64(1024 * 1024));
    return set;
}

// Runs a program with an argument list (no shell: every path stays one
// argument) and returns whether it ended normally with status 0.
bool runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void syncFilesystemOf(const QString &folder)
{
    runProgram(QStringLiteral("sync"), {QStringLiteral("-f"), QStringLiteral("--"), folder});
}

void emptyFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    syncFilesystemOf(folder);
}

double runCopy(const QString &source, const MediaSet &set, const QString &target)
{
    QStringList cpArguments = {QStringLiteral("--")};
    QStringList syncArguments = {QStringLiteral("--")};
    for (const QString &name : set.names) {
        cpArguments << QDir(source).filePath(name);
        syncArguments << QDir(target).filePath(name);
    }
    cpArguments << target + QLatin1Char('/');
    syncArguments << target;
    QElapsedTimer timer;
    timer.start();
    if (!runProgram(QStringLiteral("cp"), cpArguments) ||
        !runProgram(QStringLiteral("sync"), syncArguments)) {
        qFatal("cp or sync failed");
    }
    return timer.nsecsElapsed() / 1e9;
}

double runUpload(const QString &source, const MediaSet &set, const QString &target)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList failed = MediaUploadJob(source, set.names, target).run();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!failed.isEmpty())
        qFatal("upload failed for %s", qPrintable(failed.join(QLatin1Char(' '))));
    return seconds;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("display.storage.debug=false"));
    const QStringList arguments = app.arguments();
    const QString base = arguments.value(1, QDir::tempPath());
    const int rounds = std::max(1, arguments.value(2, QStringLiteral("5")).toInt());

    QTemporaryDir work(QDir(base).filePath(QStringLiteral("bench_upload-XXXXXX")));
    if (!work.isValid())
        qFatal("cannot make a folder in %s", qPrintable(base));
    const QString stick = work.filePath(QStringLiteral("stick"));
    const QString cpCard = work.filePath(QStringLiteral("card-cp"));
    const QString uploadCard = work.filePath(QStringLiteral("card-upload"));
    QDir().mkpath(stick);
    const MediaSet set = makeMediaSet(stick);
    syncFilesystemOf(stick);

    QVector<double> cpTimes, uploadTimes;
    for (int round = 0; round < rounds; ++round) {
        // Alternate the order so neither side always meets the warmer disk.
        for (int side = 0; side < 2; ++side) {
            if ((round + side) % 2 == 0) {
                emptyFolder(cpCard);
                cpTimes << runCopy(stick, set, cpCard);
            } else {
                emptyFolder(uploadCard);
                uploadTimes << runUpload(stick, set, uploadCard);
            }
        }
    }

    const double megabytes = set.bytes / 1e6;
    const double cpRate = megabytes / median(cpTimes);
    const double uploadRate = megabytes / median(uploadTimes);
    QTextStream out(stdout);
    out << "media set: " << set.names.size() << " files, " << qRound(megabytes) << " MB in " << base
        << '\n'
        << "rounds: " << rounds << " (median)\n"
        << "cp + sync:      " << QString::number(cpRate, 'f', 1) << " MB/s\n"
        << "upload job:     " << QString::number(uploadRate, 'f', 1) << " MB/s\n"
        << "ratio:          " << QString::number(uploadRate / cpRate, 'f', 2)
        << " (goal >= 0.90)\n";
    return 0;
}
