/*
 * Reads, writes, checks and deletes files through an object whose source property names the file
 * to use. init() gives each test and each data row a new temporary folder, and the helpers put
 * files there without going through FileIO. Signal spies then show which failures are signalled
 * and which are told by the return value alone. One test lowers the file-size limit of the whole
 * process and has to restore it before its first check.
 */
#include "fileio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// FileIO as the playlists use it, on a temporary folder.
class tst_FileIO : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this by its name before each test function and before each data row, so files
    // of one row cannot be seen by the next.
    void init();

    void read_data();
    void read();
    void readFailures_data();
    void readFailures();
    void writeFailures_data();
    void writeFailures();
    void jsonRoundTrip();
    void writeReplacesLongerContent();
    void interruptedWriteKeepsOldContent();
    void setSourceEmitsNothing();
    void checkFile();
    void deleteFile();

private:
    // Only joins the names. The file need not exist, which the failure rows rely on.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void writeFile(const QString &path, const QByteArray &content);

    // Replacing the pointer deletes the old QTemporaryDir, and that removes its folder with the
    // content.
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_FileIO::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// A failed open marks the test as failed but leaves just this helper. The file is closed on
// return, so the content is on disk when FileIO opens it.
void tst_FileIO::writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_FileIO::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // Lines are joined with nothing between them, and a last line without a line end is kept.
    QTest::newRow("no line end at the end") << QByteArray("ab\ncd") << "abcd";
    QTest::newRow("three lines joined") << QByteArray("one\ntwo\nthree\n") << "onetwothree";
    // The CR has to go along with the LF, or it would stay inside the joined text.
    QTest::newRow("CR LF") << QByteArray("ab\r\ncd\r\n") << "abcd";
    // An empty file is a success: the text is empty and no error is signalled, unlike in
    // readFailures().
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("JSON on one line") << QByteArray("[\"/sdcard/a.jpg\"]") << "[\"/sdcard/a.jpg\"]";
}

void tst_FileIO::read()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    writeFile(path("list.txt"), content);

    FileIO io;
    io.setSource(path("list.txt"));
    // Created after setSource(), so it records what read() signals.
    QSignalSpy errors(&io, &FileIO::error);
    QCOMPARE(io.read(), expected);
    QCOMPARE(errors.count(), 0);
}

void tst_FileIO::readFailures_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty source") << QString() << "source is empty";
    QTest::newRow("missing file") << "missing.txt"
                                  << "Unable to open the file";
    QTest::newRow("missing folder") << "gone/list.txt"
                                    << "Unable to open the file";
}

void tst_FileIO::readFailures()
{
    QFETCH(QString, source);
    QFETCH(QString, message);

    FileIO io;
    // An empty name is passed on as it is. Joining it to the folder would give a non-empty path
    // and miss the case.
    io.setSource(source.isEmpty() ? source : path(source));
    QSignalSpy errors(&io, &FileIO::error);
    // The returned text is the same as for an empty file, so callers can tell the two apart by the
    // error signal alone.
    QCOMPARE(io.read(), QString());
    QCOMPARE(errors.count(), 1);
    // The first list is the first emission, the second call takes its first argument, the message.
    QCOMPARE(errors.first().first().toString(), message);
}

void tst_FileIO::writeFailures_data()
{
    QTest::addColumn<QString>("source");

    QTest::newRow("empty source") << QString();
    QTest::newRow("missing folder") << "gone/list.txt";
    // Resolves to the temporary folder itself, which exists but cannot be opened for writing as a
    // file.
    QTest::newRow("source is a folder") << ".";
}

void tst_FileIO::writeFailures()
{
    QFETCH(QString, source);

    FileIO io;
    io.setSource(source.isEmpty() ? source : path(source));
    QSignalSpy errors(&io, &FileIO::error);
    QSignalSpy sourceChanges(&io, &FileIO::sourceChanged);
    // A failed write answers with false and stays silent on both signals, so a caller that ignores
    // the result learns nothing.
    QVERIFY(!io.write(QStringLiteral("[]")));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(sourceChanges.count(), 0);
}

void tst_FileIO::jsonRoundTrip()
{
    // The euro sign does not exist in ISO 8859-1, so the text survives only if writing and reading
    // agree on a Unicode encoding such as UTF-8.
    const QString json = QStringLiteral(
        "[\"/sdcard/Bräune Übung.mp4\",\"/sdcard/Größe ß.jpg\",\"/sdcard/€ 5.png\"]");
    FileIO writer;
    writer.setSource(path("beforePlaylist.txt"));
    QVERIFY(writer.write(json));

    // A second object, so that the text has to come from the file and not from something the
    // writer kept.
    FileIO reader;
    reader.setSource(path("beforePlaylist.txt"));
    QCOMPARE(reader.read(), json);
}

void tst_FileIO::writeReplacesLongerContent()
{
    // Longer than the new text on purpose. If the write did not replace the whole file, the tail
    // of the old list would follow "[]".
    writeFile(path("list.txt"), "[\"a long old playlist\",\"with two entries\"]\n");
    FileIO io;
    io.setSource(path("list.txt"));
    QVERIFY(io.write(QStringLiteral("[]")));
    QCOMPARE(io.read(), QStringLiteral("[]"));
}

// A write that cannot be completed (here: the file-size limit stops it, as a
// full card or a power cut would) must leave the previous playlist as it was.
void tst_FileIO::interruptedWriteKeepsOldContent()
{
    const QByteArray old = "[\"/sdcard/old.jpg\"]";
    writeFile(path("afterPlaylist.txt"), old);

    FileIO io;
    io.setSource(path("afterPlaylist.txt"));
    // Gives 200004 characters, far more than the 4096 bytes allowed below, so the write cannot
    // complete.
    const QString big = QStringLiteral("[\"%1\"]").arg(QString(200000, QLatin1Char('x')));

    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, the write call
    // fails with an error that FileIO can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Lowers the soft limit and keeps the hard one, so the process may raise it again without
    // special rights.
    limited.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is stored and checked later. A failing check here would return at once and leave
    // the limit and the signal setting on the rest of the run.
    const bool written = io.write(big);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(io.read(), QString::fromUtf8(old));
    // Hidden files are listed too, so a half-written temporary file left beside the playlist would
    // fail the comparison.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("afterPlaylist.txt")});
}

void tst_FileIO::setSourceEmitsNothing()
{
    FileIO io;
    QSignalSpy sourceChanges(&io, &FileIO::sourceChanged);
    io.setSource(path("a.txt"));
    // setProperty() returns true only for a declared property; for an unknown name it would add a
    // dynamic one and return false.
    QVERIFY(io.setProperty("source", path("b.txt")));
    QCOMPARE(io.source(), path("b.txt"));
    QCOMPARE(sourceChanges.count(), 0);
}

void tst_FileIO::checkFile()
{
    writeFile(path("photo.jpg"), "jpeg");
    FileIO io;
    QVERIFY(io.checkFile(path("photo.jpg")));
    // An existing folder counts as present as well, not just a regular file.
    QVERIFY(io.checkFile(m_dir->path()));
    QVERIFY(!io.checkFile(path("video.mp4")));
    QVERIFY(!io.checkFile(QString()));
}

void tst_FileIO::deleteFile()
{
    writeFile(path("photo.jpg"), "jpeg");
    FileIO io;
    // Source names another file, which shows that deleteFile() goes by its argument.
    io.setSource(path("other.txt"));
    QVERIFY(io.deleteFile(path("photo.jpg")));
    QVERIFY(!QFile::exists(path("photo.jpg")));
    // The file is gone by now, so a second deletion reports failure.
    QVERIFY(!io.deleteFile(path("photo.jpg")));
}

QTEST_GUILESS_MAIN(tst_FileIO)
#include "tst_fileio.moc"
