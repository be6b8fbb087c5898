// The two screensaver playlists as the main window keeps them on the SD card:
// the file format, loading of sound and damaged files, and refresh().

#include "sdcardfixture.h"
#include "testport.h"
#include "uiharness.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// Gives the file a playlist model is kept in. Any name other than beforePlaylistModel yields the
// end playlist's file, so a misspelt name goes unnoticed here.
const char *fileOf(const QByteArray &model)
{
    return model == "beforePlaylistModel" ? "beforePlaylist.txt" : "afterPlaylist.txt";
}

} // namespace

// Each test function, and each data row, gets a fresh card from init. The display is not started
// there: the files must be on the card before the main window loads them, so a test writes them
// first and then calls startDisplay. The helpers model and entries need the running display.
class tst_Playlist : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTripByteForByte();
    void load_data();
    void load();
    void refreshDropsMissingFiles_data();
    void refreshDropsMissingFiles();
    void savedWhenVideoPageIsLeft();

private:
    bool startDisplay();
    void writeFile(const QString &name, const QByteArray &content);
    QByteArray readFile(const QString &name) const;
    QObject *model(const QByteArray &name) const;
    QStringList entries(const QByteArray &name) const;

    std::unique_ptr<SdCardFixture> sdcard;
    // Declared after the card so that it is also destroyed before it, in the same order as in
    // cleanup.
    std::unique_ptr<UiHarness> ui;
};

void tst_Playlist::init()
{
    sdcard = std::make_unique<SdCardFixture>();
    QVERIFY(sdcard->isValid());
}

void tst_Playlist::cleanup()
{
    // The display goes first, so it is no longer running when the card it works on is taken away.
    ui.reset();
    sdcard.reset();
}

bool tst_Playlist::startDisplay()
{
    ui = std::make_unique<UiHarness>(testCanPort());
    return ui->start(QStringLiteral("sdcard_media_path=%1/").arg(sdcard->path()));
}

void tst_Playlist::writeFile(const QString &name, const QByteArray &content)
{
    // A failure here leaves only this helper: the test counts as failed, but the caller carries on
    // with its next line.
    QVERIFY(sdcard->write(name, content));
}

QByteArray tst_Playlist::readFile(const QString &name) const
{
    QFile file(sdcard->filePath(name));
    // The marker tells a file that is not there from an empty one, and a failed comparison shows
    // it as text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QObject *tst_Playlist::model(const QByteArray &name) const
{
    return ui->window(name.constData()).value<QObject *>();
}

QStringList tst_Playlist::entries(const QByteArray &name) const
{
    QStringList names;
    auto *list = qobject_cast<QAbstractItemModel *>(model(name));
    // Without a model the marker makes the comparison fail with a readable message instead of a
    // crash on a null pointer.
    if (!list)
        return {QStringLiteral("<no model>")};
    // The role is looked up by name, so the tests do not depend on its number. An unknown name
    // gives 0, which does not matter for an empty list because the loop never runs.
    const int role = list->roleNames().key("filename");
    for (int row = 0; row < list->rowCount(); ++row)
        names << list->data(list->index(row, 0), role).toString();
    return names;
}

void tst_Playlist::roundTripByteForByte()
{
    // A playlist is one JSON list: first the entries, then onSetting, then picTime. This one reads
    // as two files, off, 12.
    const QByteArray start = R"([{"filename":"a.jpg"},{"filename":"b.mp4"},false,12])";
    const QByteArray end = R"([{"filename":"qvda1.mp4"},true,5])";
    writeFile(QStringLiteral("beforePlaylist.txt"), start);
    writeFile(QStringLiteral("afterPlaylist.txt"), end);
    QVERIFY(startDisplay());

    QCOMPARE(entries("beforePlaylistModel"), (QStringList {"a.jpg", "b.mp4"}));
    QCOMPARE(model("beforePlaylistModel")->property("onSetting").toBool(), false);
    QCOMPARE(model("beforePlaylistModel")->property("picTime").toInt(), 12);

    // Saving what was loaded writes the very same bytes back.
    QFile::remove(sdcard->filePath(QStringLiteral("beforePlaylist.txt")));
    // With both files gone, the comparisons at the end can only succeed on bytes that save has
    // written.
    QFile::remove(sdcard->filePath(QStringLiteral("afterPlaylist.txt")));
    // Functions written in QML return a QVariant, so the result has to be fetched as one and not
    // as a bool.
    QVariant written;
    QVERIFY(QMetaObject::invokeMethod(model("beforePlaylistModel"), "save",
                                      Q_RETURN_ARG(QVariant, written)));
    QVERIFY(written.toBool());
    QVERIFY(QMetaObject::invokeMethod(model("afterPlaylistModel"), "save",
                                      Q_RETURN_ARG(QVariant, written)));
    QCOMPARE(readFile(QStringLiteral("beforePlaylist.txt")), start);
    QCOMPARE(readFile(QStringLiteral("afterPlaylist.txt")), end);
}

void tst_Playlist::load_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>": no file at all
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("onSetting");
    QTest::addColumn<int>("picTime");
    QTest::addColumn<bool>("damaged");

    // Without a file the playlist is empty, on, with a time of 5. This is the normal start and
    // must not be reported, unlike the empty file in the next row.
    QTest::newRow("missing") << QByteArray("<none>") << QStringList() << true << 5 << false;
    QTest::newRow("empty file") << QByteArray() << QStringList() << true << 5 << true;
    // A file cut off in the middle counts as a whole: the complete entry a.jpg before the break is
    // not kept either.
    QTest::newRow("not JSON") << QByteArray(R"([{"filename":"a.jpg"},tru)") << QStringList() << true
                              << 5 << true;
    QTest::newRow("not a list") << QByteArray(R"({"filename":"a.jpg"})") << QStringList() << true
                                << 5 << true;
    QTest::newRow("empty list") << QByteArray("[]") << QStringList() << true << 5 << false;
    QTest::newRow("entry only") << QByteArray(R"([{"filename":"a.jpg"}])") << QStringList {"a.jpg"}
                                << true << 5 << false;
    QTest::newRow("setting only") << QByteArray("[false]") << QStringList() << true << 5 << false;
    // The setting may be left out: the number is still taken as the time, and the setting keeps
    // its default of true.
    QTest::newRow("entry and time")
        << QByteArray(R"([{"filename":"a.jpg"},8])") << QStringList {"a.jpg"} << true << 8 << false;
    // Texts are not converted. "false" and "7" are passed over, so both defaults remain.
    QTest::newRow("trailing texts") << QByteArray(R"([{"filename":"a.jpg"},"false","7"])")
                                    << QStringList {"a.jpg"} << true << 5 << false;
    // Only the bad value falls back: 0 becomes 5, while the false before it is kept.
    QTest::newRow("time out of range") << QByteArray(R"([{"filename":"a.jpg"},false,0])")
                                       << QStringList {"a.jpg"} << false << 5 << false;
    // An entry counts when it is an object whose filename is a text; a further key such as "x"
    // does no harm. The other elements are skipped one by one, and the file does not count as
    // damaged.
    QTest::newRow("foreign elements")
        << QByteArray(
               R"([{"filename":"a.jpg"},{"name":"b.jpg"},{"filename":3},null,"c.jpg",{"filename":"d.png","x":1},false,9])")
        << QStringList {"a.jpg", "d.png"} << false << 9 << false;
    // Only names of files directly in the media folder: the screensaver puts
    // the folder in front of each. A name with "#", "%" or a newline is one.
    QTest::newRow("names leaving the folder")
        << QByteArray(R"([{"filename":"../../etc/x.png"},{"filename":"/etc/y.jpg"},)"
                      R"({"filename":".."},{"filename":""},{"filename":"sub/z.mp4"},)"
                      R"({"filename":"%2e%2e%2fetc.png"},{"filename":"a#b\nc.jpg"},true,5])")
        << QStringList {"%2e%2e%2fetc.png", "a#b\nc.jpg"} << true << 5 << false;
    // A name with a null character or half a surrogate pair is dropped alone; the entry after it
    // still loads.
    QTest::newRow("names that are no text")
        << QByteArray(R"([{"filename":"\u0000.jpg"},{"filename":"\ud800.png"},)"
                      R"({"filename":"ok.png"},true,5])")
        << QStringList {"ok.png"} << true << 5 << false;
}

// A damaged start playlist costs only the start playlist: the end playlist
// still loads, and the damaged file stays on the card as it was.
void tst_Playlist::load()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QFETCH(bool, onSetting);
    QFETCH(int, picTime);
    QFETCH(bool, damaged);

    if (content != "<none>")
        writeFile(QStringLiteral("beforePlaylist.txt"), content);
    // false and 3 both differ from the defaults, so an end playlist that was not loaded cannot
    // pass for one that was.
    writeFile(QStringLiteral("afterPlaylist.txt"), R"([{"filename":"end.jpg"},false,3])");
    QVERIFY(startDisplay());

    QCOMPARE(entries("beforePlaylistModel"), expected);
    QCOMPARE(model("beforePlaylistModel")->property("onSetting").toBool(), onSetting);
    QCOMPARE(model("beforePlaylistModel")->property("picTime").toInt(), picTime);

    QCOMPARE(entries("afterPlaylistModel"), QStringList {"end.jpg"});
    QCOMPARE(model("afterPlaylistModel")->property("onSetting").toBool(), false);
    QCOMPARE(model("afterPlaylistModel")->property("picTime").toInt(), 3);

    // The report has to appear for the damaged rows and be absent for the others, so the
    // comparison works in both directions.
    const bool reported = !ui->log().filter(QStringLiteral("playlist start")).isEmpty();
    QCOMPARE(reported, damaged);
    if (content != "<none>")
        QCOMPARE(readFile(QStringLiteral("beforePlaylist.txt")), content);
}

void tst_Playlist::refreshDropsMissingFiles_data()
{
    QTest::addColumn<QByteArray>("playlist");
    QTest::newRow("start") << QByteArray("beforePlaylistModel");
    QTest::newRow("end") << QByteArray("afterPlaylistModel");
}

void tst_Playlist::refreshDropsMissingFiles()
{
    QFETCH(QByteArray, playlist);

    // Five entries, but only two of the files are put on the card. Their content is a single
    // letter, as only their presence counts.
    writeFile(fileOf(playlist),
              R"([{"filename":"a.jpg"},{"filename":"gone1.jpg"},{"filename":"gone2.mp4"},)"
              R"({"filename":"d.png"},{"filename":"gone3.png"},true,5])");
    writeFile(QStringLiteral("a.jpg"), "x");
    writeFile(QStringLiteral("d.png"), "x");
    QVERIFY(startDisplay());
    // Loading does not look for the files, so all five entries are there until refresh is called.
    QCOMPARE(entries(playlist).size(), 5);

    QVERIFY(QMetaObject::invokeMethod(model(playlist), "refresh"));
    QCOMPARE(entries(playlist), (QStringList {"a.jpg", "d.png"}));

    // removeEntry takes the file name and not a row number, passed as a QVariant because the
    // function is written in QML.
    QVERIFY(QMetaObject::invokeMethod(model(playlist), "removeEntry", Q_ARG(QVariant, "a.jpg")));
    QCOMPARE(entries(playlist), QStringList {"d.png"});
}

// Changes made on the video page reach the card when the page is left, and
// only then; a damaged file is replaced by that save.
void tst_Playlist::savedWhenVideoPageIsLeft()
{
    // Cut off after "tr", so it is no valid JSON and loads as an empty playlist with default
    // settings.
    const QByteArray damaged = R"([{"filename":"a.jpg"},tr)";
    writeFile(QStringLiteral("beforePlaylist.txt"),
              R"([{"filename":"a.jpg"},{"filename":"b.png"},true,5])");
    writeFile(QStringLiteral("afterPlaylist.txt"), damaged);
    writeFile(QStringLiteral("a.jpg"), "x");
    writeFile(QStringLiteral("b.png"), "x");
    QVERIFY(startDisplay());

    QVERIFY(ui->sendMenu(ui->key("videoMenu"), 0, 1));
    QCOMPARE(ui->currentPage(), ui->key("videoMenu"));
    QVERIFY(QMetaObject::invokeMethod(model("beforePlaylistModel"), "removeEntry",
                                      Q_ARG(QVariant, "a.jpg")));
    QVERIFY(model("afterPlaylistModel")->setProperty("picTime", 9));
    // The model has already changed, yet the file still holds the damaged text.
    QCOMPARE(readFile(QStringLiteral("afterPlaylist.txt")), damaged);

    // Showing another page is what triggers the save; the test does not call save itself.
    QVERIFY(ui->sendMenu(ui->key("operationMenu")));
    QCOMPARE(readFile(QStringLiteral("beforePlaylist.txt")),
             QByteArray(R"([{"filename":"b.png"},true,5])"));
    // No entries, the default true and the new time of 9: nothing of the damaged text is left.
    QCOMPARE(readFile(QStringLiteral("afterPlaylist.txt")), QByteArray("[true,9]"));
}

QTEST_MAIN(tst_Playlist)
#include "tst_playlist.moc"
