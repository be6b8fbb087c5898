// Replays the committed corpora of the media fuzzers through the same entries
// the fuzzers use, so every build runs the recorded inputs (and any fault
// found once stays found). One row per input, named <fuzzer>/<input>.

#include "mediatagfeeder.h"
#include "medianamesfeeder.h"
#include "picturefeeder.h"
#include "playlistfeeder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

using Feed = void (*)(const uint8_t *, size_t);

const struct
{
    const char *corpus;
    Feed feed;
} fuzzers[] = {
    {"playlist", PlaylistFeeder::feed},
    {"mediatag", MediaTagFeeder::feed},
    {"medianames", MediaNamesFeeder::feed},
    {"picture", PictureFeeder::feed},
};

} // namespace

class tst_MediaCorpus : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void tst_MediaCorpus::replay_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("fuzzer");
    for (int i = 0; i < int(std::size(fuzzers)); ++i) {
        const QDir corpus(QStringLiteral(DISPLAY_FUZZ_CORPUS "/") +
                          QLatin1String(fuzzers[i].corpus));
        const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!files.isEmpty(), qPrintable(corpus.path()));
        for (const QString &name : files) {
            QTest::addRow("%s/%s", fuzzers[i].corpus, qPrintable(name))
                << corpus.filePath(name) << i;
        }
    }
}

void tst_MediaCorpus::replay()
{
    QFETCH(QString, path);
    QFETCH(int, fuzzer);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    fuzzers[fuzzer].feed(reinterpret_cast<const uint8_t *>(input.constData()),
                         size_t(input.size()));
}

QTEST_MAIN(tst_MediaCorpus)
#include "tst_mediacorpus.moc"
