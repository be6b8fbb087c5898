// The "Video / Picture" page on a temporary SD card folder, through the real
// main window: the maker's files heading the start playlist and the arrows
// that follow from it, the library's case-sensitive filters, ticks that add
// and remove playlist entries, deletion behind its confirmation, playlists
// written when the page is left, and the USB upload page with its list,
// ticks, upload, busy overlay and SD-card error.

#include "mountnamespace.h"
#include "sdcardfixture.h"
#include "settingspoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace SettingsPoints;

namespace {

const quint16 port = testCanPort();

// Sub-page positions of the video page.
constexpr int playlistStart = 2;
constexpr int library = 4;
constexpr int upload = 5;

} // namespace

class tst_VideoPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchAndPictureTimeEditThePlaylist();
    void makerFilesHeadTheStartPlaylist();
    void libraryFiltersAreCaseSensitive();
    void ticksAddAndRemoveEntries_data();
    void ticksAddAndRemoveEntries();
    void deleteNeedsConfirmation();
    void uploadPageShowsAListFilledBeforeIt();
    void stickNamesShowAsOneLineOfPlainText();
    void uploadTicksShowAndCopyExactlyTheTickedFiles();
    void uploadShowsBusyOverlayAndSdcardError();

private:
    bool startDisplay();
    void touch(const QString &file, const QByteArray &content = "x");
    void writePlaylist(const QString &file, const QByteArray &content);
    QByteArray readFile(const QString &name) const;
    QStringList entries(const char *model) const;
    QQuickItem *videoSettings() const;
    bool goTo(int position);
    QQuickItem *inVideoPage(const QString &name) const;
    bool tapIn(QQuickItem *item);
    QQuickItem *libraryRow(const QString &file) const;
    int libraryRows() const;

    std::unique_ptr<SdCardFixture> sdcard;
    std::unique_ptr<UiHarness> ui;
};

void tst_VideoPage::init()
{
    sdcard = std::make_unique<SdCardFixture>();
    QVERIFY(sdcard->isValid());
}

void tst_VideoPage::cleanup()
{
    ui.reset();
    sdcard.reset();
}

bool tst_VideoPage::startDisplay()
{
    ui = std::make_unique<UiHarness>(port);
    if (!ui->start(QStringLiteral("sdcard_media_path=%1/").arg(sdcard->path())))
        return false;
    if (!ui->sendMenu(ui->key("videoMenu"), 0, 1) || !ui->waitForPage(ui->key("videoMenu")))
        return false;
    return ui->write(QStringLiteral("videoSettings"), "pathviewSpeed", 0);
}

void tst_VideoPage::touch(const QString &file, const QByteArray &content)
{
    QVERIFY(sdcard->write(file, content));
}

void tst_VideoPage::writePlaylist(const QString &file, const QByteArray &content)
{
    touch(file, content);
}

QByteArray tst_VideoPage::readFile(const QString &name) const
{
    QFile file(sdcard->filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList tst_VideoPage::entries(const char *model) const
{
    auto *list = qobject_cast<QAbstractItemModel *>(ui->window(model).value<QObject *>());
    QStringList names;
    if (!list)
        return {QStringLiteral("<no model>")};
    const int role = list->roleNames().key("filename");
    for (int i = 0; i < list->rowCount(); ++i)
        names << list->index(i, 0).data(role).toString();
    return names;
}

QQuickItem *tst_VideoPage::videoSettings() const
{
    return qobject_cast<QQuickItem *>(ui->item(QStringLiteral("videoSettings")));
}

// As a tile of the quick view does it: the sub-page becomes current and the
// window hears of the sub-page change.
bool tst_VideoPage::goTo(int position)
{
    QQuickItem *settings = videoSettings();
    if (!settings || !QMetaObject::invokeMethod(settings, "showSubPage", Q_ARG(QVariant, position)))
        return false;
    QQuickItem *view = findItem(settings, QStringLiteral("settingsCompPathView"));
    return QTest::qWaitFor([view] { return !view->property("moving").toBool(); }, 3000);
}

QQuickItem *tst_VideoPage::inVideoPage(const QString &name) const
{
    return findItem(videoSettings(), name);
}

bool tst_VideoPage::tapIn(QQuickItem *item)
{
    return tapItem(*ui, item);
}

QQuickItem *tst_VideoPage::libraryRow(const QString &file) const
{
    return inVideoPage(QLatin1String("libraryRow_") + file);
}

int tst_VideoPage::libraryRows() const
{
    QQuickItem *view = inVideoPage(QStringLiteral("libraryView"));
    return view ? view->property("count").toInt() : -1;
}

void tst_VideoPage::switchAndPictureTimeEditThePlaylist()
{
    QVERIFY(startDisplay());
    QObject *before = ui->window("beforePlaylistModel").value<QObject *>();
    QVERIFY(before);

    // The switch: the playlist's own on/off setting, no frame to the bed.
    ui->drain();
    QVERIFY(tapIn(findItem(inVideoPage(QStringLiteral("videoSettings_1")),
                           QStringLiteral("playlistSwitchArea"))));
    QTRY_COMPARE(before->property("onSetting").toBool(), false);
    QCOMPARE(ui->drainInteractions().size(), 0);

    // The picture time stays within 1 to 99 seconds.
    QVERIFY(goTo(1));
    QQuickItem *picTime = inVideoPage(QStringLiteral("pictureTime_1"));
    QVERIFY(picTime);
    QVERIFY(before->setProperty("picTime", 99));
    QVERIFY(tapIn(findItem(picTime, QStringLiteral("picTimeUp"))));
    // A tap is handled before tap() returns: nothing to wait for.
    QCOMPARE(before->property("picTime").toInt(), 99);
    QVERIFY(tapIn(findItem(picTime, QStringLiteral("picTimeDown"))));
    QTRY_COMPARE(before->property("picTime").toInt(), 98);
    QVERIFY(before->setProperty("picTime", 1));
    QVERIFY(tapIn(findItem(picTime, QStringLiteral("picTimeDown"))));
    QCOMPARE(before->property("picTime").toInt(), 1);
    QVERIFY(tapIn(findItem(picTime, QStringLiteral("picTimeUp"))));
    QTRY_COMPARE(findItem(picTime, QStringLiteral("picTimeValue"))->property("text").toString(),
                 QStringLiteral("2"));

    // Both are written with the playlist when the page is left.
    QVERIFY(ui->sendMenu(ui->key("mainMenu"), 0, 1));
    QCOMPARE(readFile(QStringLiteral("beforePlaylist.txt")), QByteArray("[false,2]"));

    // Below level 1 the lock covers the switch and opens the standard PIN page.
    QVERIFY(ui->sendMenu(ui->key("videoMenu"), 0, 0));
    QVERIFY(goTo(0));
    ui->drain();
    QVERIFY(tapIn(findItem(inVideoPage(QStringLiteral("videoSettings_1")),
                           QStringLiteral("playlistSwitchArea"))));
    QVERIFY(ui->expectPageRequest(ui->key("securelevelPinMenu"), 0));
    QCOMPARE(before->property("onSetting").toBool(), false);
}

void tst_VideoPage::makerFilesHeadTheStartPlaylist()
{
    for (const char *file : {"qvdb3.mp4", "qvdb1.mp4", "beach.jpg", "dune.png", "qvda7.mp4"})
        touch(QLatin1String(file));
    writePlaylist(QStringLiteral("beforePlaylist.txt"),
                  R"([{"filename":"beach.jpg"},{"filename":"dune.png"},true,5])");
    QVERIFY(startDisplay());
    QVERIFY(goTo(1));
    ui->screenshot(QStringLiteral("video-picture-time"));

    // Showing the library lists the card and puts the maker's files first.
    QVERIFY(goTo(library));
    const QStringList expected {"qvdb1.mp4", "qvdb3.mp4", "beach.jpg", "dune.png"};
    QTRY_COMPARE(entries("beforePlaylistModel"), expected);
    QCOMPARE(entries("afterPlaylistModel"), QStringList {"qvda7.mp4"});
    // The maker's files never show in the library.
    QTRY_COMPARE(libraryRows(), 2);
    QVERIFY(!libraryRow(QStringLiteral("qvdb1.mp4")));

    QVERIFY(goTo(playlistStart));
    QTRY_VERIFY(inVideoPage(QStringLiteral("playlistRow_dune.png")));
    ui->screenshot(QStringLiteral("video-playlist-start"));
    struct Arrows
    {
        const char *file;
        bool up;
        bool down;
    };
    for (const Arrows &a : {Arrows {"qvdb1.mp4", false, false}, Arrows {"qvdb3.mp4", false, false},
                            Arrows {"beach.jpg", false, true}, Arrows {"dune.png", true, false}}) {
        QQuickItem *row = inVideoPage(QLatin1String("playlistRow_") + a.file);
        QVERIFY2(row, a.file);
        QCOMPARE(findItem(row, QStringLiteral("up"))->isVisible(), a.up);
        QCOMPARE(findItem(row, QStringLiteral("down"))->isVisible(), a.down);
    }

    // The user's entries swap; the maker's stay on top.
    QVERIFY(tapIn(
        findItem(inVideoPage(QStringLiteral("playlistRow_beach.jpg")), QStringLiteral("down"))));
    QTRY_COMPARE(entries("beforePlaylistModel"),
                 (QStringList {"qvdb1.mp4", "qvdb3.mp4", "dune.png", "beach.jpg"}));
    QTRY_VERIFY(!findItem(inVideoPage(QStringLiteral("playlistRow_dune.png")), QStringLiteral("up"))
                     ->isVisible());

    // Leaving the page writes the playlist; a maker file gone from the card
    // is gone from the playlist the next time the page is shown.
    QVERIFY(ui->sendMenu(ui->key("mainMenu"), 0, 1));
    QCOMPARE(
        readFile(QStringLiteral("beforePlaylist.txt")),
        QByteArray(
            R"([{"filename":"qvdb1.mp4"},{"filename":"qvdb3.mp4"},{"filename":"dune.png"},{"filename":"beach.jpg"},true,5])"));
    QVERIFY(QFile::remove(sdcard->filePath(QStringLiteral("qvdb3.mp4"))));
    QVERIFY(ui->sendMenu(ui->key("videoMenu"), 0, 1));
    QTRY_COMPARE(entries("beforePlaylistModel"),
                 (QStringList {"qvdb1.mp4", "dune.png", "beach.jpg"}));
}

void tst_VideoPage::libraryFiltersAreCaseSensitive()
{
    for (const char *file :
         {"clip.MP4", "photo.JPG", "a.jpeg", "b.png", "c.mp4", "d.jpg", "notes.txt"})
        touch(QLatin1String(file));
    QVERIFY(QDir(sdcard->path()).mkdir(QStringLiteral("folder.jpg")));
    QVERIFY(startDisplay());
    QVERIFY(goTo(library));
    QTRY_COMPARE(libraryRows(), 4);
    for (const char *file : {"a.jpeg", "b.png", "c.mp4", "d.jpg"})
        QVERIFY2(libraryRow(QLatin1String(file)), file);
    ui->screenshot(QStringLiteral("video-library"));
}

void tst_VideoPage::ticksAddAndRemoveEntries_data()
{
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QString>("file");
    QTest::newRow("before: start playlist")
        << "before" << QByteArray("beforePlaylistModel") << "beforePlaylist.txt";
    QTest::newRow("after: end playlist")
        << "after" << QByteArray("afterPlaylistModel") << "afterPlaylist.txt";
}

void tst_VideoPage::ticksAddAndRemoveEntries()
{
    QFETCH(QString, tick);
    QFETCH(QByteArray, model);
    QFETCH(QString, file);
    touch(QStringLiteral("a.jpg"));
    touch(QStringLiteral("b.mp4"));
    QVERIFY(startDisplay());
    QVERIFY(goTo(library));
    QTRY_COMPARE(libraryRows(), 2);

    QVERIFY(tapIn(findItem(libraryRow(QStringLiteral("b.mp4")), tick)));
    QVERIFY(tapIn(findItem(libraryRow(QStringLiteral("a.jpg")), tick)));
    QTRY_COMPARE(entries(model), (QStringList {"b.mp4", "a.jpg"}));
    QVERIFY(findItem(libraryRow(QStringLiteral("a.jpg")), tick)->property("checked").toBool());

    QVERIFY(tapIn(findItem(libraryRow(QStringLiteral("b.mp4")), tick)));
    QTRY_COMPARE(entries(model), QStringList {"a.jpg"});
    QVERIFY(!findItem(libraryRow(QStringLiteral("b.mp4")), tick)->property("checked").toBool());
    // Nothing is written while the page is open ...
    QCOMPARE(readFile(file), QByteArray("<missing>"));
    // ... and everything when it is left.
    QVERIFY(ui->sendMenu(ui->key("mainMenu"), 0, 1));
    QCOMPARE(readFile(file), QByteArray(R"([{"filename":"a.jpg"},true,5])"));
}

void tst_VideoPage::deleteNeedsConfirmation()
{
    for (const char *file : {"a.jpg", "b.mp4", "c.png"})
        touch(QLatin1String(file));
    writePlaylist(QStringLiteral("afterPlaylist.txt"), R"([{"filename":"b.mp4"},true,5])");
    QVERIFY(startDisplay());
    QVERIFY(goTo(library));
    QTRY_COMPARE(libraryRows(), 3);
    QQuickItem *deleteButton = inVideoPage(QStringLiteral("libraryDeleteButton"));
    QQuickItem *confirmation = inVideoPage(QStringLiteral("libraryConfirmation"));
    QVERIFY(deleteButton && confirmation);
    QVERIFY(!deleteButton->isVisible());

    // Cancel keeps the files and clears the ticks.
    QVERIFY(tapIn(findItem(libraryRow(QStringLiteral("a.jpg")), QStringLiteral("delete"))));
    QTRY_VERIFY(deleteButton->isVisible());
    QVERIFY(tapIn(deleteButton));
    QTRY_VERIFY(confirmation->isVisible());
    ui->screenshot(QStringLiteral("video-library-confirmation"));
    QVERIFY(tapIn(inVideoPage(QStringLiteral("libraryCancelButton"))));
    QTRY_VERIFY(!confirmation->isVisible());
    QVERIFY(!deleteButton->isVisible());
    QVERIFY(!findItem(libraryRow(QStringLiteral("a.jpg")), QStringLiteral("delete"))
                 ->property("checked")
                 .toBool());
    QVERIFY(QFile::exists(sdcard->filePath(QStringLiteral("a.jpg"))));

    // A sub-page change drops the ticks as well.
    QVERIFY(tapIn(findItem(libraryRow(QStringLiteral("a.jpg")), QStringLiteral("delete"))));
    QTRY_VERIFY(deleteButton->isVisible());
    QVERIFY(goTo(library - 1));
    QVERIFY(goTo(library));
    QTRY_VERIFY(!deleteButton->isVisible());

    // OK deletes the ticked files; the listing follows the card, and the
    // playlist loses the entry at its next refresh.
    QVERIFY(tapIn(findItem(libraryRow(QStringLiteral("a.jpg")), QStringLiteral("delete"))));
    QVERIFY(tapIn(findItem(libraryRow(QStringLiteral("b.mp4")), QStringLiteral("delete"))));
    QTRY_VERIFY(deleteButton->isVisible());
    QVERIFY(tapIn(deleteButton));
    QTRY_VERIFY(confirmation->isVisible());
    QVERIFY(tapIn(inVideoPage(QStringLiteral("libraryOkButton"))));
    QTRY_VERIFY(!confirmation->isVisible());
    QVERIFY(!QFile::exists(sdcard->filePath(QStringLiteral("a.jpg"))));
    QVERIFY(!QFile::exists(sdcard->filePath(QStringLiteral("b.mp4"))));
    QVERIFY(QFile::exists(sdcard->filePath(QStringLiteral("c.png"))));
    QTRY_COMPARE_WITH_TIMEOUT(libraryRows(), 1, 5000);
    QTRY_COMPARE(entries("afterPlaylistModel"), QStringList());
}

void tst_VideoPage::uploadPageShowsAListFilledBeforeIt()
{
    QTemporaryDir stick;
    QVERIFY(QDir(stick.path()).mkpath(QStringLiteral("brevanto/media")));
    for (const char *file : {"sea.jpg", "waves.mp4"}) {
        QFile f(stick.filePath(QStringLiteral("brevanto/media/") + QLatin1String(file)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(startDisplay());
    // Away from the upload page, which the view then no longer holds ...
    QVERIFY(goTo(playlistStart));
    QTRY_VERIFY(!inVideoPage(QStringLiteral("usbStorageMedia")));
    // ... a stick is accepted and its media listed ...
    QVERIFY(QMetaObject::invokeMethod(ui->backend("usbStorageMediaFiles"), "findAndShowFilesInPath",
                                      Q_ARG(QString, stick.path())));
    // ... and the page made afterwards shows them at once.
    QVERIFY(goTo(upload));
    QTRY_VERIFY(inVideoPage(QStringLiteral("usbMediaList")) &&
                inVideoPage(QStringLiteral("usbMediaList"))->isVisible());
    QVERIFY(!inVideoPage(QStringLiteral("usbMediaHint"))->isVisible());
    QTRY_VERIFY(inVideoPage(QStringLiteral("usbMediaRow_waves.mp4")));

    // A tap on a row ticks the file in the model.
    QAbstractItemModel *files =
        qobject_cast<QAbstractItemModel *>(ui->backend("usbStorageMediaFiles"));
    const int selected = files->roleNames().key("fileSelected");
    QVERIFY(tapIn(inVideoPage(QStringLiteral("usbMediaRow_waves.mp4"))));
    QTRY_VERIFY(files->index(1, 0).data(selected).toBool());
    QVERIFY(!files->index(0, 0).data(selected).toBool());
    ui->screenshot(QStringLiteral("video-upload"));

    // The stick goes: the hint comes back.
    QVERIFY(QMetaObject::invokeMethod(ui->backend("usbStorageMediaFiles"), "clearModel"));
    QTRY_VERIFY(!inVideoPage(QStringLiteral("usbMediaList"))->isVisible());
    QVERIFY(inVideoPage(QStringLiteral("usbMediaHint"))->isVisible());
}

// A stick's names are shown, never read as markup or broken over lines: a
// name read as rich text could load a picture of the board by its address.
void tst_VideoPage::stickNamesShowAsOneLineOfPlainText()
{
    QTemporaryDir stick;
    const QString media = stick.filePath(QStringLiteral("brevanto/media/"));
    QVERIFY(QDir().mkpath(media));
    const QString markup = QStringLiteral("<a href=x>link.png");
    const QString twoLines = QStringLiteral("two\nlines.png");
    for (const QString &name : {markup, twoLines}) {
        QFile f(media + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(startDisplay());
    QVERIFY(QMetaObject::invokeMethod(ui->backend("usbStorageMediaFiles"), "findAndShowFilesInPath",
                                      Q_ARG(QString, stick.path())));
    QVERIFY(goTo(upload));

    const struct
    {
        QString file;
        QString shown;
    } rows[] = {{markup, markup}, {twoLines, QStringLiteral("two?lines.png")}};
    for (const auto &row : rows) {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = inVideoPage(QLatin1String("usbMediaRow_") + row.file)));
        const QList<QQuickItem *> children = item->childItems();
        const auto text = std::find_if(children.cbegin(), children.cend(), [](QQuickItem *child) {
            return child->inherits("QQuickText");
        });
        QVERIFY(text != children.cend());
        QQuickItem *name = *text;
        QCOMPARE(name->property("text").toString(), row.shown);
        QCOMPARE(name->property("lineCount").toInt(), 1);
        // Read as markup, only "link.png" would be drawn.
        const QFontMetricsF metrics(name->property("font").value<QFont>());
        QVERIFY(qAbs(name->property("contentWidth").toReal() -
                     metrics.horizontalAdvance(row.shown)) < 2);
    }
}

// What the user sees and gets: a tap ticks a row, a second tap unticks it,
// and the upload copies the ticked files and nothing else.
void tst_VideoPage::uploadTicksShowAndCopyExactlyTheTickedFiles()
{
    if (!MountNamespace::isActive())
        QSKIP(qPrintable(QStringLiteral("the SD card is a tmpfs in a private mount namespace: ") +
                         MountNamespace::whyInactive()));
    QString error;
    const QString card =
        sdcard->mountTmpfs(QStringLiteral("card"), QStringLiteral("size=1m"), &error);
    QVERIFY2(!card.isEmpty(), qPrintable(error));

    QTemporaryDir stick;
    QVERIFY(QDir(stick.path()).mkpath(QStringLiteral("brevanto/media")));
    for (const char *file : {"dune.png", "sea.jpg", "waves.mp4"}) {
        QFile f(stick.filePath(QStringLiteral("brevanto/media/") + QLatin1String(file)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    ui = std::make_unique<UiHarness>(port);
    ui->setSdcard(card);
    QVERIFY(ui->start(QStringLiteral("sdcard_media_path=%1/").arg(sdcard->path())));
    QVERIFY(ui->sendMenu(ui->key("videoMenu"), 0, 1) && ui->waitForPage(ui->key("videoMenu")));
    QVERIFY(ui->write(QStringLiteral("videoSettings"), "pathviewSpeed", 0));
    QVERIFY(goTo(upload));
    QVERIFY(QMetaObject::invokeMethod(ui->backend("usbStorageMediaFiles"), "findAndShowFilesInPath",
                                      Q_ARG(QString, stick.path())));
    QTRY_VERIFY(inVideoPage(QStringLiteral("usbMediaRow_waves.mp4")));

    auto row = [&](const char *file) {
        return inVideoPage(QLatin1String("usbMediaRow_") + QLatin1String(file));
    };
    // The tick as the screen shows it: the yellow dot in the middle of the box.
    auto tickShown = [&](const char *file) {
        QQuickItem *tick = findItem(row(file), QStringLiteral("tick"));
        if (!tick)
            return false;
        const QPointF centre = tick->mapToScene(QPointF(tick->width() / 2, tick->height() / 2));
        return ui->pixel(int(centre.x()), int(centre.y())) == QColor(0xff, 0xcc, 0x00);
    };
    QVERIFY(!tickShown("sea.jpg"));

    QVERIFY(tapIn(row("sea.jpg")));
    QTRY_VERIFY(tickShown("sea.jpg"));
    ui->screenshot(QStringLiteral("video-upload-ticked"));
    // A second tap takes the tick away again, on the screen and for the upload.
    QVERIFY(tapIn(row("sea.jpg")));
    QTRY_VERIFY(!tickShown("sea.jpg"));
    // The box itself ticks as the row does.
    QVERIFY(tapIn(findItem(row("waves.mp4"), QStringLiteral("tick"))));
    QVERIFY(tapIn(row("dune.png")));
    QTRY_VERIFY(tickShown("waves.mp4") && tickShown("dune.png"));
    QVERIFY(!tickShown("sea.jpg"));

    QQuickItem *button = inVideoPage(QStringLiteral("usbMediaUploadButton"));
    QVERIFY(tapIn(button));
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisible() && button->isEnabled(), 10000);
    QVERIFY(!ui->isShown(QStringLiteral("usbstorageProcessPending")));
    QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList {"dune.png", "waves.mp4"}));
    QCOMPARE(QFile(card + QStringLiteral("/waves.mp4")).size(), qint64(sizeof("waves.mp4") - 1));

    // A ticked file the stick no longer gives (pulled mid-copy) is named
    // under the list, and the card keeps the copy it had.
    QVERIFY(QFile::remove(stick.filePath(QStringLiteral("brevanto/media/dune.png"))));
    QVERIFY(tapIn(button));
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisible() && button->isEnabled(), 10000);
    QQuickItem *notCopied = inVideoPage(QStringLiteral("usbMediaSdcardError"));
    QTRY_VERIFY(notCopied->isVisible());
    QCOMPARE(notCopied->property("text").toString(), QStringLiteral("Not copied: dune.png"));
    QFile kept(card + QStringLiteral("/dune.png"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("dune.png"));
    ui->screenshot(QStringLiteral("video-upload-not-copied"));
}

void tst_VideoPage::uploadShowsBusyOverlayAndSdcardError()
{
    QVERIFY(startDisplay());
    QVERIFY(goTo(upload));
    QQuickItem *button = inVideoPage(QStringLiteral("usbMediaUploadButton"));
    QQuickItem *error = inVideoPage(QStringLiteral("usbMediaSdcardError"));
    QVERIFY(button && error);
    QTRY_VERIFY(button->isVisible());
    QVERIFY(!error->isVisible());

    // While the files are copied the busy overlay covers everything.
    QObject *files = ui->backend("usbStorageMediaFiles");
    QVERIFY(QMetaObject::invokeMethod(files, "downloadStarted"));
    QTRY_VERIFY(ui->isShown(QStringLiteral("usbstorageProcessPending")));
    QCOMPARE(ui->read(QStringLiteral("usbstorageProcessPending"), "headerTitle").toString(),
             QStringLiteral("Uploading files"));
    QVERIFY(QMetaObject::invokeMethod(files, "downloadFinished"));
    QTRY_VERIFY(!ui->isShown(QStringLiteral("usbstorageProcessPending")));
    QVERIFY(button->isVisible() && button->isEnabled());

    // Without a card mounted at /sdcard the upload is refused.
    if (QStorageInfo(QStringLiteral("/sdcard")).rootPath() == QLatin1String("/sdcard"))
        QSKIP("this machine has a card at /sdcard");
    QVERIFY(tapIn(button));
    QTRY_VERIFY(error->isVisible());
    QVERIFY(!button->isVisible());
    QVERIFY(!ui->isShown(QStringLiteral("usbstorageProcessPending")));
    ui->screenshot(QStringLiteral("video-upload-sdcard-error"));
}

int main(int argc, char *argv[])
{
    // Entered while the process has one thread: the upload test's SD card.
    MountNamespace::enter();
    QTEST_MAIN_IMPL(tst_VideoPage)
}
#include "tst_videopage.moc"
