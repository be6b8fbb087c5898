/*
 * Runs the built tag writer as a separate process on three files in a temporary folder, then lets
 * UsbStorageMediaListModel search the same stick in this process. Exit codes and row counts are
 * compared after tagging and again after one file has grown. The steps build on each other, so
 * their order matters.
 */
#include "builtprogram.h"
#include "usbstoragemedialistmodel.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The tag writer and the display's check must agree: a stick prepared with
// the tool shows its maker files, and a file changed afterwards drops out.
class tst_MediaTagWriter : public QObject
{
    Q_OBJECT

private slots:
    void preparedStickIsListed();

private:
    static int run(const QStringList &arguments);
};

int tst_MediaTagWriter::run(const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    startBuiltProgram(tool, QStringLiteral(MEDIA_TAG_WRITER), arguments);
    // -1 stands for a timeout or a crash, where exitCode() means nothing; no caller expects it, so
    // the comparison fails.
    if (!tool.waitForFinished(timeLimit(10000)) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

void tst_MediaTagWriter::preparedStickIsListed()
{
    QTemporaryDir stick;
    const QString media = stick.filePath(QStringLiteral("brevanto/media/"));
    QVERIFY(QDir().mkpath(media));
    for (const auto &[name, size] :
         {std::pair {"qvdb3.mp4", 70000}, {"qvda12.jpg", 123}, {"beach.jpg", 10}}) {
        QFile file(media + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    const QStringList files = {media + "qvdb3.mp4", media + "qvda12.jpg", media + "beach.jpg"};

    QCOMPARE(run(files), 0);
    // beach.jpg passes the tagging, the check and the listing without getting an .update file.
    QVERIFY(!QFileInfo::exists(media + "beach.update"));
    QCOMPARE(run(QStringList {"--check"} + files), 0);

    UsbStorageMediaListModel model;
    model.findAndShowFilesInPath(stick.path());
    QCOMPARE(model.rowCount(), 3);

    // Changed after tagging: the tag no longer fits.
    QFile changed(media + "qvdb3.mp4");
    QVERIFY(changed.open(QIODevice::Append));
    changed.write("more");
    // Closing writes the buffered bytes out, so the tool and the model meet 70004 bytes instead of
    // 70000.
    changed.close();
    QCOMPARE(run({"--check", media + "qvdb3.mp4"}), 1);
    model.clearModel();
    model.findAndShowFilesInPath(stick.path());
    QCOMPARE(model.rowCount(), 2);

    QCOMPARE(run({media + "missing.mp4"}), 1);
}

QTEST_GUILESS_MAIN(tst_MediaTagWriter)
#include "tst_mediatagwriter.moc"
