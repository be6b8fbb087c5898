// Replays the committed fuzzing corpus through the same entry the fuzzer uses,
// so every build runs the recorded inputs (and any crash found once stays found).

#include "canlinkfeeder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class tst_CanLinkCorpus : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void tst_CanLinkCorpus::replay_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(DISPLAY_FUZZ_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), DISPLAY_FUZZ_CORPUS);
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void tst_CanLinkCorpus::replay()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    CanLinkFeeder::feed(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

QTEST_GUILESS_MAIN(tst_CanLinkCorpus)
#include "tst_canlinkcorpus.moc"
