/*
 * Checks which files of a stick's "brevanto/media" folder UsbStorageMediaListModel lists, and what
 * an upload leaves on the SD card. A listing test builds the stick as a plain folder with
 * makeStick(), lets findAndShowFilesInPath() fill the model and compares the rows by name. An
 * upload test then ticks rows through setData(), calls requestFileUpload() and waits for
 * downloadFinished. Two tests run a MediaUploadJob directly instead, to hand it names of their own
 * choosing. Work folder and card fixture are new for each test row.
 */
#include "mediatag.h"
#include "mediauploadjob.h"
#include "mountnamespace.h"
#include "sdcardfixture.h"
#include "storagetestmain.h"
#include "usbstoragemedialistmodel.h"

#include "logcapture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using Roles = UsbStorageMediaListModel::Roles;

// The media list of a stick and the upload to the SD card. Listings run on
// plain folders; uploads need an SD card that is a mount point of its own, a
// tmpfs in the test's private mount namespace. A stick's file content
// "<folder>" makes a folder, "<fifo>" a FIFO and "<link:path>" a symbolic
// link to path.
class tst_UsbStorageMediaListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsByFilterAndTag_data();
    void listsByFilterAndTag();
    void parsesTagLine_data();
    void parsesTagLine();
    void keepsListWhenFolderHasNothing();
    void appendsUntilCleared();
    void storesOnlyTheSelection();
    void refusesUploadWithoutUsableCard_data();
    void refusesUploadWithoutUsableCard();
    void uploadReplacesFile();
    void failedCopyKeepsOldFile_data();
    void failedCopyKeepsOldFile();
    void uploadKeepsItsSelectionWhenListChanges();
    void leavesOutWhatIsNotOfTheStick_data();
    void leavesOutWhatIsNotOfTheStick();
    void uploadKeepsToItsTwoFolders();
    void logsEachNameOnOneLine();

private:
    QString makeStick(const QString &name, const QMap<QString, QByteArray> &files);
    QString mountCard(const QString &options = QStringLiteral("size=4m"));
    std::unique_ptr<UsbStorageMediaListModel> modelOnCard(const QString &card);
    static QStringList listed(const UsbStorageMediaListModel &model);
    static void select(UsbStorageMediaListModel &model, const QString &fileName);

    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<SdCardFixture> m_card;
};

// QSKIP returns from the function it stands in, so this belongs directly in a test function; in a
// helper it would end the helper alone. It is an if without braces, so an else after it would bind
// to it.
#define REQUIRE_NAMESPACE()                                                                        \
    if (!MountNamespace::isActive())                                                               \
    QSKIP(qPrintable(QStringLiteral("the SD card is a tmpfs in a private mount namespace, "        \
                                    "not available here: ") +                                      \
                     MountNamespace::whyInactive()))

static QByteArray content(int size, char fill = 'm')
{
    return QByteArray(size, fill);
}

// The marker stands for a file that cannot be opened, so a missing file differs from an empty one
// in a comparison.
static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void tst_UsbStorageMediaListModel::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_card = std::make_unique<SdCardFixture>();
    QVERIFY(m_card->isValid());
}

void tst_UsbStorageMediaListModel::cleanup()
{
    m_card.reset();
    m_work.reset();
}

// Makes the media folder of a stick and fills it from a map of file names and contents. The result
// is the stick's root, the folder that holds "brevanto". It is empty if a FIFO, a link or a file
// could not be made; a folder that could not be made is not reported.
QString tst_UsbStorageMediaListModel::makeStick(const QString &name,
                                                const QMap<QString, QByteArray> &files)
{
    const QString root = m_work->filePath(name);
    const QDir media(root + QStringLiteral("/brevanto/media"));
    media.mkpath(QStringLiteral("."));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.value() == "<folder>") {
            media.mkpath(it.key());
            continue;
        }
        if (it.value() == "<fifo>") {
            if (::mkfifo(QFile::encodeName(media.filePath(it.key())).constData(), 0600) != 0)
                return {};
            continue;
        }
        if (it.value().startsWith("<link:")) {
            // mid(6) drops the six characters of "<link:" and chopped(1) the closing bracket, so
            // "<link:/tmp/t>" gives "/tmp/t". The target need not exist.
            const QByteArray target = it.value().mid(6).chopped(1);
            if (!QFile::link(QString::fromUtf8(target), media.filePath(it.key())))
                return {};
            continue;
        }
        QFile file(media.filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(it.value());
    }
    return root;
}

// An empty result means that the mount failed, so callers check the path before using it. The
// options set the card's size, 4 MiB by default, or make it read-only.
QString tst_UsbStorageMediaListModel::mountCard(const QString &options)
{
    QString error;
    const QString card = m_card->mountTmpfs(QStringLiteral("sdcard"), options, &error);
    if (card.isEmpty())
        qWarning() << error;
    return card;
}

std::unique_ptr<UsbStorageMediaListModel>
tst_UsbStorageMediaListModel::modelOnCard(const QString &card)
{
    UsbStorageMediaListModel::Options options;
    options.sdcardMountPoint = card;
    options.sdcardPath = card + QLatin1Char('/');
    return std::make_unique<UsbStorageMediaListModel>(options);
}

QStringList tst_UsbStorageMediaListModel::listed(const UsbStorageMediaListModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row), Roles::FileNameRole).toString();
    return names;
}

// A failed QVERIFY in this helper marks the test as failed but returns from the helper alone, so
// the calling test goes on. indexOf() gives -1 for a name that is not listed, and the first row if
// a name occurs twice.
void tst_UsbStorageMediaListModel::select(UsbStorageMediaListModel &model, const QString &fileName)
{
    const int row = listed(model).indexOf(fileName);
    QVERIFY2(row >= 0, qPrintable(fileName));
    QVERIFY(model.setData(model.index(row), true, Roles::FileSelectedRole));
}

// The media files are 1234 bytes long except qvdb12.jpg, and tag is the number MediaTag expects
// for that size. Lower-case maker names with digits, such as qvdb12.mp4, need a companion
// qvdb12.update with the fitting number; the other names go through the file filters alone.
void tst_UsbStorageMediaListModel::listsByFilterAndTag_data()
{
    const int size = 1234;
    const QByteArray tag = QByteArray::number(MediaTag::expectedTag(size));

    QTest::addColumn<QStringList>("mediaFiles");
    QTest::addColumn<QByteArray>("companion"); // qvdb12.update; empty: none
    QTest::addColumn<QStringList>("expected");

    // Three of the seven are left out: the text file, the GIF and the hidden picture. In the
    // sorted result c.jpeg comes before clip.MP4, as the dot sorts before the letter l.
    const QStringList ordinary = {"clip.MP4",  "a.jpg", "b.png",      "c.jpeg",
                                  "notes.txt", "d.gif", ".hidden.jpg"};
    QTest::newRow("filters ignore case, sorted ignoring case")
        << ordinary << QByteArray() << QStringList {"a.jpg", "b.png", "c.jpeg", "clip.MP4"};
    QTest::newRow("upper-case maker name needs no tag")
        << QStringList {"QVDA1.mp4"} << QByteArray() << QStringList {"QVDA1.mp4"};
    QTest::newRow("maker name without digits is ordinary")
        << QStringList {"qvda.mp4"} << QByteArray() << QStringList {"qvda.mp4"};
    QTest::newRow("good tag") << QStringList {"qvdb12.mp4", "beach.jpg"} << tag + '\n'
                              << QStringList {"beach.jpg", "qvdb12.mp4"};
    QTest::newRow("good tag with blanks, no line end")
        << QStringList {"qvdb12.mp4"} << "  " + tag + "\t " << QStringList {"qvdb12.mp4"};
    // The length has to be given, or QByteArray would stop at the NUL and the junk would be
    // missing. The five bytes are the NUL and "junk".
    QTest::newRow("good tag before a NUL")
        << QStringList {"qvdb12.mp4"} << tag + QByteArray("\0junk", 5)
        << QStringList {"qvdb12.mp4"};
    QTest::newRow("wrong tag") << QStringList {"qvdb12.mp4", "beach.jpg"}
                               << QByteArray::number(MediaTag::expectedTag(size) + 1)
                               << QStringList {"beach.jpg"};
    QTest::newRow("tag on the second line")
        << QStringList {"qvdb12.mp4"} << "\n" + tag << QStringList();
    QTest::newRow("missing companion")
        << QStringList {"qvdb12.mp4", "beach.jpg"} << QByteArray() << QStringList {"beach.jpg"};
    QTest::newRow("unreadable companion (a folder)")
        << QStringList {"qvdb12.mp4", "beach.jpg"} << QByteArray("<folder>")
        << QStringList {"beach.jpg"};
    // A FIFO would hold the listing until something writes to it; a link
    // vouches with a file from off the stick.
    QTest::newRow("companion is a FIFO") << QStringList {"qvdb12.mp4", "beach.jpg"}
                                         << QByteArray("<fifo>") << QStringList {"beach.jpg"};
    // The real path is not known here: init() makes the work folder for a row after this data
    // function has run. The test recognises the text and puts a link to a real tag file in its
    // place.
    QTest::newRow("companion is a link to a right tag off the stick")
        << QStringList {"qvdb12.mp4", "beach.jpg"} << QByteArray("<link:<tag off the stick>>")
        << QStringList {"beach.jpg"};
    // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would become 0, so it has to be
    // refused as out of range.
    QTest::newRow("number too large for 32 bits")
        << QStringList {"qvdb12.mp4", "beach.jpg"} << QByteArray("4294967296")
        << QStringList {"beach.jpg"};
    // Both files share the companion qvdb12.update. Its number fits the 1234 bytes of the video
    // but not the 99 bytes of the picture, so the picture is left out.
    QTest::newRow("one companion vouches for one size only")
        << QStringList {"qvdb12.mp4", "qvdb12.jpg"} << tag << QStringList {"qvdb12.mp4"};
}

void tst_UsbStorageMediaListModel::listsByFilterAndTag()
{
    QFETCH(QStringList, mediaFiles);
    QFETCH(QByteArray, companion);
    QFETCH(QStringList, expected);

    QMap<QString, QByteArray> files;
    for (const QString &name : mediaFiles)
        files.insert(name, content(name == QLatin1String("qvdb12.jpg") ? 99 : 1234));
    if (companion == "<link:<tag off the stick>>") {
        const QString tagFile = m_work->filePath(QStringLiteral("tag"));
        QFile file(tagFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(MediaTag::expectedTag(1234)) + '\n');
        companion = "<link:" + tagFile.toUtf8() + '>';
    }
    if (!companion.isEmpty())
        files.insert(QStringLiteral("qvdb12.update"), companion);
    const QString stick = makeStick(QStringLiteral("stick"), files);
    QVERIFY(!stick.isEmpty());

    UsbStorageMediaListModel model;
    QSignalSpy shown(&model, &UsbStorageMediaListModel::dataToShow);
    model.findAndShowFilesInPath(stick);

    QCOMPARE(listed(model), expected);
    // One signal is expected per listing, also for the row "tag on the second line", whose list
    // stays empty: its video passes the file filter and is refused by its tag. A folder without a
    // filter hit gives none, as keepsListWhenFolderHasNothing() checks.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    const QString folder = stick + QStringLiteral("/brevanto/media/");
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        QCOMPARE(model.data(index, Roles::FileSelectedRole).toBool(), false);
        QCOMPARE(model.data(index, Roles::FilePathRole).toString(), folder + expected.at(row));
    }
}

// 0 is the answer for a line that is no decimal number or is too large for a signed 32-bit value.
// 2147483647 still fits and one more gives 0; "12ab" is refused as a whole instead of being read
// as 12.
void tst_UsbStorageMediaListModel::parsesTagLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("10387\n") << 10387;
    QTest::newRow("largest 32-bit") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("one beyond 32 bits") << QByteArray("2147483648") << 0;
    QTest::newRow("not a number") << QByteArray("12ab") << 0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void tst_UsbStorageMediaListModel::parsesTagLine()
{
    QFETCH(QByteArray, line);
    QFETCH(int, value);
    QCOMPARE(MediaTag::parseTagLine(line), value);
}

void tst_UsbStorageMediaListModel::keepsListWhenFolderHasNothing()
{
    const QString full = makeStick(QStringLiteral("full"), {{"a.jpg", content(10)}});
    const QString empty = makeStick(QStringLiteral("empty"), {{"readme.txt", content(10)}});
    UsbStorageMediaListModel model;
    model.findAndShowFilesInPath(full);
    // The spies are attached after the first listing, so they count what the two fruitless
    // listings do: no signal and no reset, and the old row stays. reinitQml() then repeats the
    // current state, true because the list still has a row.
    QSignalSpy shown(&model, &UsbStorageMediaListModel::dataToShow);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.findAndShowFilesInPath(empty);
    model.findAndShowFilesInPath(m_work->filePath(QStringLiteral("no-such-stick")));

    QCOMPARE(shown.count(), 0);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(listed(model), QStringList {"a.jpg"});
    model.reinitQml();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
}

void tst_UsbStorageMediaListModel::appendsUntilCleared()
{
    const QString stick =
        makeStick(QStringLiteral("stick"), {{"a.jpg", content(10)}, {"b.mp4", content(10)}});
    UsbStorageMediaListModel model;
    QSignalSpy shown(&model, &UsbStorageMediaListModel::dataToShow);

    model.findAndShowFilesInPath(stick);
    model.findAndShowFilesInPath(stick);
    QCOMPARE(listed(model), (QStringList {"a.jpg", "b.mp4", "a.jpg", "b.mp4"}));

    model.clearModel();
    QCOMPARE(model.rowCount(), 0);
    model.reinitQml();
    // Two listings, clearModel() and reinitQml() send one signal each, which makes four. The last
    // two carry false, as the list is empty from clearModel() on.
    QCOMPARE(shown.count(), 4);
    QCOMPARE(shown.at(2).at(0).toBool(), false);
    QCOMPARE(shown.at(3).at(0).toBool(), false);
}

void tst_UsbStorageMediaListModel::storesOnlyTheSelection()
{
    const QString stick = makeStick(QStringLiteral("stick"), {{"a.jpg", content(10)}});
    UsbStorageMediaListModel model;
    model.findAndShowFilesInPath(stick);
    const QModelIndex row = model.index(0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(model.setData(row, true, Roles::FileSelectedRole));
    QCOMPARE(model.data(row, Roles::FileSelectedRole).toBool(), true);
    QVERIFY(!model.setData(row, QStringLiteral("x.jpg"), Roles::FileNameRole));
    QVERIFY(!model.setData(row, QStringLiteral("/x.jpg"), Roles::FilePathRole));
    QCOMPARE(model.data(row, Roles::FileNameRole).toString(), QStringLiteral("a.jpg"));
    // The list has one row, so index(1) is invalid; writing through it has to fail, and reading
    // has to give an invalid QVariant.
    QVERIFY(!model.setData(model.index(1), true, Roles::FileSelectedRole));
    QVERIFY(!model.data(model.index(1), Roles::FileNameRole).isValid());
    // One notice, for the selection only; storing the same value again is none.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), row);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> {Roles::FileSelectedRole});
    QVERIFY(model.setData(row, true, Roles::FileSelectedRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.roleNames().value(Roles::FileSelectedRole), QByteArray("fileSelected"));
}

void tst_UsbStorageMediaListModel::refusesUploadWithoutUsableCard_data()
{
    QTest::addColumn<QString>("card"); // "plain", "missing" or mount options
    QTest::newRow("folder on the root filesystem") << "plain";
    QTest::newRow("no folder at all") << "missing";
    QTest::newRow("read-only card") << "ro";
}

void tst_UsbStorageMediaListModel::refusesUploadWithoutUsableCard()
{
    QFETCH(QString, card);
    QString cardPath = m_work->filePath(QStringLiteral("sdcard"));
    if (card == QLatin1String("plain")) {
        QDir().mkpath(cardPath);
    } else if (card != QLatin1String("missing")) {
        // Of the three rows this one alone mounts something, so the other two also run without a
        // namespace.
        REQUIRE_NAMESPACE();
        cardPath = mountCard(card);
        QVERIFY(!cardPath.isEmpty());
    }
    const QString stick = makeStick(QStringLiteral("stick"), {{"a.jpg", content(10)}});
    auto model = modelOnCard(cardPath);
    model->findAndShowFilesInPath(stick);
    select(*model, QStringLiteral("a.jpg"));
    QSignalSpy refused(model.get(), &UsbStorageMediaListModel::sdcardNotMounted);
    QSignalSpy started(model.get(), &UsbStorageMediaListModel::downloadStarted);

    // The results are compared straight afterwards, so the refusal has to come from within the
    // call. A plain folder could be written to; in that row it is the missing mount that has to
    // stop the upload.
    model->requestFileUpload();

    QCOMPARE(refused.count(), 1);
    QCOMPARE(started.count(), 0);
    QVERIFY(!QFileInfo::exists(cardPath + QStringLiteral("/a.jpg")));
}

void tst_UsbStorageMediaListModel::uploadReplacesFile()
{
    REQUIRE_NAMESPACE();
    const QString card = mountCard();
    QVERIFY(!card.isEmpty());
    QFile old(card + QStringLiteral("/a.jpg"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    const QByteArray picture = content(300 * 1024, 'p');
    const QString stick = makeStick(
        QStringLiteral("stick"), {{"a.jpg", picture},
                                  {"b.png", content(10)},
                                  {"qvda1.mp4", content(20)},
                                  {"qvda1.update", QByteArray::number(MediaTag::expectedTag(20))}});
    auto model = modelOnCard(card);
    model->findAndShowFilesInPath(stick);
    select(*model, QStringLiteral("a.jpg"));
    select(*model, QStringLiteral("qvda1.mp4"));
    QSignalSpy started(model.get(), &UsbStorageMediaListModel::downloadStarted);
    int finished = 0;
    // The connection is queued with the test object as its context, so the lambda runs in the
    // test's thread, whichever thread sends the signal. The counter therefore needs no lock, but
    // the wait below has to turn the event loop.
    connect(
        model.get(), &UsbStorageMediaListModel::downloadFinished, this, [&] { ++finished; },
        Qt::QueuedConnection);

    model->requestFileUpload();
    QCOMPARE(started.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 10000);

    QCOMPARE(readFile(card + QStringLiteral("/a.jpg")), picture);
    QCOMPARE(readFile(card + QStringLiteral("/qvda1.mp4")), content(20));
    // Nothing else: no unticked file, no tag file, no temporary file.
    QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList {"a.jpg", "qvda1.mp4"}));
    // The ticks stay for another upload.
    QCOMPARE(model->data(model->index(0), Roles::FileSelectedRole).toBool(), true);
}

void tst_UsbStorageMediaListModel::failedCopyKeepsOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("card full") << "full";
    QTest::newRow("stick pulled before the copy") << "gone";
    QTest::newRow("entry is a folder") << "folder";
}

void tst_UsbStorageMediaListModel::failedCopyKeepsOldFile()
{
    REQUIRE_NAMESPACE();
    QFETCH(QString, failure);
    // The card holds 256 KiB and big.mp4 has 1 MiB, so its copy cannot fit, while the 1000 bytes
    // of small.jpg can. In the "folder" row big.mp4 is itself a folder that gets listed by its
    // name, so the copy has to notice.
    const QString card = mountCard(QStringLiteral("size=256k"));
    QVERIFY(!card.isEmpty());
    QFile old(card + QStringLiteral("/big.mp4"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old video");
    old.close();
    const QByteArray big =
        failure == QLatin1String("folder") ? QByteArray("<folder>") : content(1024 * 1024, 'v');
    const QString stick =
        makeStick(QStringLiteral("stick"), {{"big.mp4", big}, {"small.jpg", content(1000)}});
    auto model = modelOnCard(card);
    model->findAndShowFilesInPath(stick);
    select(*model, QStringLiteral("big.mp4"));
    select(*model, QStringLiteral("small.jpg"));
    if (failure == QLatin1String("gone"))
        QVERIFY(QFile::remove(stick + QStringLiteral("/brevanto/media/big.mp4")));
    int finished = 0;
    connect(
        model.get(), &UsbStorageMediaListModel::downloadFinished, this, [&] { ++finished; },
        Qt::QueuedConnection);
    // Has to be set before the upload. Qt Test also fails the test if the announced warning does
    // not come, so this checks the report as well.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("upload: not copied: \"big.mp4\"")));

    model->requestFileUpload();
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 10000);

    QCOMPARE(readFile(card + QStringLiteral("/big.mp4")), QByteArray("old video"));
    // The job goes on with the next file and leaves no partial file behind.
    QCOMPARE(readFile(card + QStringLiteral("/small.jpg")), content(1000));
    QCOMPARE(
        QDir(card).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList {"big.mp4", "small.jpg"}));
}

void tst_UsbStorageMediaListModel::uploadKeepsItsSelectionWhenListChanges()
{
    REQUIRE_NAMESPACE();
    const QString card = mountCard();
    QVERIFY(!card.isEmpty());
    const QString first =
        makeStick(QStringLiteral("first"), {{"a.jpg", content(2 * 1024 * 1024, 'a')}});
    const QString second = makeStick(QStringLiteral("second"), {{"z.jpg", content(10)}});
    auto model = modelOnCard(card);
    model->findAndShowFilesInPath(first);
    select(*model, QStringLiteral("a.jpg"));
    int finished = 0;
    connect(
        model.get(), &UsbStorageMediaListModel::downloadFinished, this, [&] { ++finished; },
        Qt::QueuedConnection);

    // The stick goes and another comes while the job runs.
    model->requestFileUpload();
    // The job may still be copying the 2 MiB when the list changes. z.jpg now sits in row 0, where
    // a.jpg was ticked, so a job that looked up its files by row would copy the wrong one.
    model->clearModel();
    model->findAndShowFilesInPath(second);
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 10000);

    QCOMPARE(readFile(card + QStringLiteral("/a.jpg")), content(2 * 1024 * 1024, 'a'));
    QVERIFY(!QFileInfo::exists(card + QStringLiteral("/z.jpg")));
}

void tst_UsbStorageMediaListModel::leavesOutWhatIsNotOfTheStick_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("link to a file of the board") << "link" << QStringList {"own.jpg"};
    QTest::newRow("link to a FIFO") << "link to fifo" << QStringList {"own.jpg"};
    QTest::newRow("media folder is a link off the stick") << "folder link" << QStringList();
}

void tst_UsbStorageMediaListModel::leavesOutWhatIsNotOfTheStick()
{
    QFETCH(QString, what);
    QFETCH(QStringList, expected);
    // The board folder lies beside the stick and plays the device's own files. shadow.jpg and the
    // links secret.jpg and pipe.mp4 have names that pass the file filter, so the name alone cannot
    // keep them out.
    const QString board = m_work->filePath(QStringLiteral("board"));
    QVERIFY(QDir().mkpath(board));
    QFile shadow(board + QStringLiteral("/shadow.jpg"));
    QVERIFY(shadow.open(QIODevice::WriteOnly));
    shadow.write("the board's own");
    shadow.close();
    QVERIFY(::mkfifo(QFile::encodeName(board + QStringLiteral("/pipe")).constData(), 0600) == 0);

    QMap<QString, QByteArray> files {{"own.jpg", content(10)}};
    if (what == QLatin1String("link"))
        files.insert(QStringLiteral("secret.jpg"), "<link:" + board.toUtf8() + "/shadow.jpg>");
    else if (what == QLatin1String("link to fifo"))
        files.insert(QStringLiteral("pipe.mp4"), "<link:" + board.toUtf8() + "/pipe>");
    const QString stick = makeStick(QStringLiteral("stick"), files);
    QVERIFY(!stick.isEmpty());
    if (what == QLatin1String("folder link")) {
        const QString media = stick + QStringLiteral("/brevanto/media");
        // The folder has to go first, as a link cannot be made over an existing name. After that
        // "brevanto/media" leads to the board, whose shadow.jpg must not be listed.
        QVERIFY(QDir(media).removeRecursively());
        QVERIFY(QFile::link(board, media));
    }

    UsbStorageMediaListModel model;
    QSignalSpy shown(&model, &UsbStorageMediaListModel::dataToShow);
    model.findAndShowFilesInPath(stick);
    QCOMPARE(listed(model), expected);
    QCOMPARE(shown.count(), expected.isEmpty() ? 0 : 1);
}

// The job as the list hands it names, and as it might: names that lead out
// of a folder, links (on the stick or the card) and FIFOs are not copied,
// and nothing outside the two folders is read or written. (The card's mount check is the model's, so
// plain folders do here.)
void tst_UsbStorageMediaListModel::uploadKeepsToItsTwoFolders()
{
    // The card as deep as the stick's media folder: "../../../x" would
    // reach the same file from both.
    const QString card = m_work->filePath(QStringLiteral("sd/x/card"));
    // With W as the work folder, three steps up from W/stick/brevanto/media and from W/sd/x/card
    // both lead to W. So "../../../board.jpg" names W/board.jpg from either side, and a job that
    // followed it would copy the file onto itself.
    QVERIFY(QDir().mkpath(card));
    const QString board = m_work->filePath(QStringLiteral("board.jpg"));
    QFile boardFile(board);
    QVERIFY(boardFile.open(QIODevice::WriteOnly));
    boardFile.write("the board's own");
    boardFile.close();
    const QString stick =
        makeStick(QStringLiteral("stick"), {{"a.jpg", content(10, 'a')},
                                            {"b.jpg", content(10, 'b')},
                                            {"link.jpg", "<link:" + board.toUtf8() + '>'},
                                            {"pipe.mp4", "<fifo>"}});
    QVERIFY(!stick.isEmpty());
    // A link on the card is not written through either.
    QVERIFY(QFile::link(board, card + QStringLiteral("/b.jpg")));
    // b.jpg is a good file on the stick, refused because the card has a link of that name.
    // "../../../stick/brevanto/media/a.jpg" and "./a.jpg" reach a real stick file and are refused
    // all the same: a name has to be plain. ".." and the empty name lead to folders, and the last
    // two entries are a link and a FIFO.
    const QStringList hostile = {"b.jpg",
                                 "../../../board.jpg",
                                 "../../../stick/brevanto/media/a.jpg",
                                 "./a.jpg",
                                 "..",
                                 "",
                                 "link.jpg",
                                 "pipe.mp4"};
    // ignoreMessage() covers one message per call, so the loop announces one warning for each of
    // the eight names.
    for (int i = 0; i < hostile.size(); ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("upload: not copied")));
    const QFileInfo boardBefore(board);

    // run() is called directly, so the copying is done when it returns. Its result names what was
    // not copied, in the order given; a.jpg missing from it means that the one good name went
    // through.
    const QStringList failed =
        MediaUploadJob(stick + QStringLiteral("/brevanto/media/"), QStringList {"a.jpg"} + hostile,
                       card + QLatin1Char('/'))
            .run();

    QCOMPARE(failed, hostile);
    QCOMPARE(
        QDir(card).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList {"a.jpg", "b.jpg"}));
    QCOMPARE(readFile(card + QStringLiteral("/a.jpg")), content(10, 'a'));
    QVERIFY(QFileInfo(card + QStringLiteral("/b.jpg")).isSymLink());
    // The board's file is the one it was, not a copy of itself.
    QCOMPARE(readFile(board), QByteArray("the board's own"));
    QCOMPARE(QFileInfo(board).lastModified(), boardBefore.lastModified());
    QCOMPARE(QDir(m_work->path()).entryList(QDir::Files), QStringList {"board.jpg"});
}

void tst_UsbStorageMediaListModel::logsEachNameOnOneLine()
{
    const QString card = m_work->filePath(QStringLiteral("card"));
    QVERIFY(QDir().mkpath(card));
    // A file name may hold a line break on Linux. Written out raw, the part after it would look
    // like a log line of the job's own, with invented counts.
    const QString forged = QStringLiteral("x\nupload: finished, 9 copied, 0 not copied.jpg");
    const QString stick = makeStick(QStringLiteral("stick"), {{forged, content(10)}});
    QVERIFY(!stick.isEmpty());
    LogCapture log("display.storage");

    // The first name exists on the stick and the second, with an x added, does not, so the log has
    // to cope with both a found and a missing file.
    MediaUploadJob(stick + QStringLiteral("/brevanto/media/"), {forged, forged + QLatin1Char('x')},
                   card + QLatin1Char('/'))
        .run();

    QCOMPARE(log.lines().size(), 2);
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
        // The two backslashes in the source stand for one in the log: the line break has to appear
        // as a backslash and the letter n.
        QVERIFY2(line.contains(QLatin1String("x\\nupload: finished")), qPrintable(line));
    }
}

STORAGE_TEST_MAIN(tst_UsbStorageMediaListModel)
#include "tst_usbstoragemedialistmodel.moc"
