// The screensaver as the controller and a customer meet it: when the idle
// operation page asks for it, what it plays, and how it hands back.

#include "sdcardfixture.h"
#include "testport.h"
#include "uiharness.h"

#include <QCanBusFrame>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// Runs a function when the signal it is connected to fires.
class Probe : public QObject
{
    Q_OBJECT

public:
    explicit Probe(std::function<void()> function)
        : m_function(std::move(function))
    { }

public slots:
    void fire() { m_function(); }

private:
    std::function<void()> m_function;
};

class tst_Screensaver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeoutRequestsOnlyWhenDue_data();
    void timeoutRequestsOnlyWhenDue();
    void onePictureRepeats();
    void endPlaylistPlaysOnce();
    void touchRestoresFullTimeout();
    void leavingReleasesFreedHeap();
    void emptyPlaylistText_data();
    void emptyPlaylistText();
    void videoEndsInItsLastFrame();
    void unplayableVideoShowsError();
    void hostilePlaylistShowsWhatItCan();
    void demoModeSwitchesLocally();

private:
    bool startDisplay(const QString &switches = QString());
    void writePlaylist(const char *file, const QByteArray &content);
    void writePicture(const QString &name);
    bool writeVideo(const QString &name);
    QObject *timeout() const;
    bool timeoutRunning() const { return timeout()->property("running").toBool(); }
    int timeoutInterval() const { return timeout()->property("interval").toInt(); }
    // The page requests for the screensaver and the operation page are the
    // screensaver and operation frames, the same frames as the keep-alive on
    // those pages: a request shows as a frame of the page not commanded.
    QByteArray screensaverRequest() const;
    QByteArray operationRequest() const;
    int screensaverRequests() { return countFrames(screensaverRequest()); }
    int countFrames(const QByteArray &payload);
    bool waitForFrame(const QByteArray &payload, int timeoutMs);

    std::unique_ptr<SdCardFixture> sdcard;
    std::unique_ptr<UiHarness> ui;
};

void tst_Screensaver::init()
{
    sdcard = std::make_unique<SdCardFixture>();
    QVERIFY(sdcard->isValid());
    writePicture(QStringLiteral("dune.png"));
}

void tst_Screensaver::cleanup()
{
    ui.reset();
    sdcard.reset();
}

bool tst_Screensaver::startDisplay(const QString &switches)
{
    ui = std::make_unique<UiHarness>(testCanPort());
    QString all =
        QStringLiteral("screensaver_video_timeout=1,sdcard_media_path=%1/").arg(sdcard->path());
    if (!switches.isEmpty())
        all += QLatin1Char(',') + switches;
    return ui->start(all);
}

void tst_Screensaver::writePlaylist(const char *file, const QByteArray &content)
{
    QVERIFY(sdcard->write(QLatin1String(file), content));
}

void tst_Screensaver::writePicture(const QString &name)
{
    QImage image(900, 560, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, 560);
    sky.setColorAt(0, QColor("#f6a04d"));
    sky.setColorAt(0.6, QColor("#fdd9a0"));
    sky.setColorAt(0.61, QColor("#d8b27a"));
    sky.setColorAt(1, QColor("#a07840"));
    QPainter painter(&image);
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Roboto"), 40));
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    painter.end();
    QVERIFY(image.save(sdcard->filePath(name)));
}

// One second of test picture, made at test time.
bool tst_Screensaver::writeVideo(const QString &name)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=25", "-t",
                  "1", "-pix_fmt", "yuv420p", sdcard->filePath(name)});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0;
}

QObject *tst_Screensaver::timeout() const
{
    return ui->item(QStringLiteral("screensaverTimeout"));
}

QByteArray tst_Screensaver::screensaverRequest() const
{
    QByteArray bytes(8, 0);
    bytes[0] = char(ui->key("messageIDscreensaver"));
    bytes[1] = char(ui->key("screensaverMenu"));
    bytes[2] = char(ui->key("screensaverIndex"));
    return UiHarness::withChecksum(bytes);
}

QByteArray tst_Screensaver::operationRequest() const
{
    QByteArray bytes(8, 0);
    bytes[0] = char(ui->key("messageIDoperation"));
    bytes[1] = char(ui->key("operationMenu"));
    bytes[2] = char(ui->key("operationIndex"));
    return UiHarness::withChecksum(bytes);
}

int tst_Screensaver::countFrames(const QByteArray &payload)
{
    int count = 0;
    const auto frames = ui->drain();
    for (const QCanBusFrame &frame : frames)
        count += frame.payload() == payload;
    return count;
}

bool tst_Screensaver::waitForFrame(const QByteArray &payload, int timeoutMs)
{
    return QTest::qWaitFor([&] { return countFrames(payload) > 0; }, timeoutMs);
}

void tst_Screensaver::timeoutRequestsOnlyWhenDue_data()
{
    QTest::addColumn<QByteArray>("startPlaylist");
    QTest::addColumn<QByteArray>("endPlaylist");
    QTest::addColumn<int>("status"); // status bits of the operation message
    QTest::addColumn<QString>("switches");
    QTest::addColumn<bool>("requested");

    const QByteArray on = R"([{"filename":"dune.png"},true,5])";
    const QByteArray off = R"([{"filename":"dune.png"},false,5])";
    QTest::newRow("start playlist on") << on << off << 0 << QString() << true;
    QTest::newRow("start playlist off") << off << on << 0 << QString() << false;
    QTest::newRow("tanning ended, end playlist on") << off << on << 2 << QString() << true;
    QTest::newRow("tanning ended, end playlist off") << on << off << 2 << QString() << false;
    QTest::newRow("screensaver disabled")
        << on << on << 0 << QStringLiteral("screensaverEnable=0") << false;
}

void tst_Screensaver::timeoutRequestsOnlyWhenDue()
{
    QFETCH(QByteArray, startPlaylist);
    QFETCH(QByteArray, endPlaylist);
    QFETCH(int, status);
    QFETCH(QString, switches);
    QFETCH(bool, requested);

    writePlaylist("beforePlaylist.txt", startPlaylist);
    writePlaylist("afterPlaylist.txt", endPlaylist);
    QVERIFY(startDisplay(switches));
    QVERIFY(ui->sendOperation(QByteArray::fromHex("960500") + char(0) + char(status) + char(1)));
    ui->drain();

    QSignalSpy fired(timeout(), SIGNAL(triggered()));
    QVERIFY(fired.wait(3000));
    if (requested) {
        // Asked again every second until the controller shows the page.
        QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 3, 5000);
        QVERIFY(screensaverRequests() >= 2);
        QVERIFY(ui->sendMenu(ui->key("screensaverMenu"), 0, 0, 1, status));
        QVERIFY(!timeoutRunning());
        QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    } else {
        QCOMPARE(screensaverRequests(), 0);
        if (switches.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 3, 5000);
        else
            QVERIFY(!timeoutRunning());
        QCOMPARE(screensaverRequests(), 0);
    }
}

void tst_Screensaver::onePictureRepeats()
{
    writePlaylist("beforePlaylist.txt", R"([{"filename":"dune.png"},true,7])");
    QVERIFY(startDisplay());
    QVERIFY(ui->sendMenu(ui->key("screensaverMenu")));
    ui->drain(); // operation keep-alives sent before the switch
    QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    QCOMPARE(ui->read("screensaverImageTimer", "interval").toInt(), 7000);
    ui->screenshot(QStringLiteral("screensaver-picture"));

    // Hidden at the end of its time, shown again for the next round.
    auto *picture = ui->item(QStringLiteral("screensaverPicture"));
    QSignalSpy shown(picture, SIGNAL(visibleChanged()));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 9000);
    QVERIFY(picture->property("visible").toBool());
    QCOMPARE(countFrames(operationRequest()), 0);
}

void tst_Screensaver::endPlaylistPlaysOnce()
{
    writePlaylist("beforePlaylist.txt", R"([{"filename":"dune.png"},true,5])");
    writePlaylist("afterPlaylist.txt", R"([{"filename":"dune.png"},true,1])");
    QVERIFY(startDisplay());
    const int tanningEnd = ui->key("tanning_end");

    // The controller shows the screensaver after a tanning: the end playlist
    // plays once, then the page asks to go back.
    QVERIFY(ui->sendMenu(ui->key("screensaverMenu"), 0, 0, 1, tanningEnd));
    ui->drain(); // operation keep-alives sent before the switch
    QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    QVERIFY(waitForFrame(operationRequest(), 4000));
    QVERIFY(ui->sendMenu(ui->key("operationMenu"), 0, 0, 1, tanningEnd));
    ui->drain();

    // While the end of tanning stands, the idle operation page asks nothing.
    QSignalSpy fired(timeout(), SIGNAL(triggered()));
    QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 2, 4000);
    QCOMPARE(screensaverRequests(), 0);

    // Tanning end cleared: the start playlist is due again.
    QVERIFY(ui->sendMenu(ui->key("operationMenu"), 0, 0, 1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 4, 4000);
    QVERIFY(screensaverRequests() >= 1);
}

void tst_Screensaver::touchRestoresFullTimeout()
{
    writePlaylist("beforePlaylist.txt", R"([{"filename":"dune.png"},true,5])");
    QVERIFY(startDisplay());
    QSignalSpy fired(timeout(), SIGNAL(triggered()));
    QVERIFY(fired.wait(3000));
    QCOMPARE(timeoutInterval(), 1000);

    ui->setRegistry("screensaver_video_timeout", 30);
    ui->tap(640, 200); // anywhere on the operation page
    QCOMPARE(timeoutInterval(), 30000);
    QVERIFY(timeoutRunning());

    // On the screensaver, a touch hands back with the full time-out as well.
    QVERIFY(ui->sendMenu(ui->key("screensaverMenu")));
    ui->drain(); // operation keep-alives sent before the switch
    QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    timeout()->setProperty("interval", 1000);
    ui->drain();
    ui->tap(640, 400);
    QVERIFY(waitForFrame(operationRequest(), 3000));
    QCOMPARE(timeoutInterval(), 30000);
}

// Pictures and videos leave large freed blocks in the allocator; they go back
// to the system once the screensaver is left, not while it plays.
void tst_Screensaver::leavingReleasesFreedHeap()
{
    writePlaylist("beforePlaylist.txt", R"([{"filename":"dune.png"},true,1])");
    QVERIFY(startDisplay());
    QSignalSpy released(ui->backend("heapRelease"), SIGNAL(released(qint64, qint64)));
    QVERIFY(released.isValid());

    QVERIFY(ui->sendMenu(ui->key("screensaverMenu")));
    QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    // Several pictures in turn.
    QSignalSpy shown(ui->item(QStringLiteral("screensaverPicture")), SIGNAL(visibleChanged()));
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= 3, 5000);
    QCOMPARE(released.count(), 0);

    QVERIFY(ui->sendMenu(ui->key("operationMenu")));
    QVERIFY(released.wait(5000));
    QCOMPARE(released.count(), 1);
}

void tst_Screensaver::emptyPlaylistText_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("start playlist") << 0 << QStringLiteral("Playlist start is empty.");
    QTest::newRow("end playlist") << 2 << QStringLiteral("Playlist end is empty.");
}

void tst_Screensaver::emptyPlaylistText()
{
    QFETCH(int, status);
    QFETCH(QString, text);

    QVERIFY(startDisplay()); // no playlist files: both empty and on
    QVERIFY(ui->sendMenu(ui->key("screensaverMenu"), 0, 0, 1, status));
    QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPlaylistError")));
    QCOMPARE(ui->read("screensaverPlaylistError", "text").toString(), text);

    // It stays until the page is left.
    QVERIFY(ui->sendMenu(ui->key("operationMenu")));
    QVERIFY(!ui->read("screensaverPlaylistError", "visible").toBool());
}

void tst_Screensaver::videoEndsInItsLastFrame()
{
    QVERIFY(writeVideo(QStringLiteral("clip.mp4")));
    writePlaylist("beforePlaylist.txt",
                  R"([{"filename":"clip.mp4"},{"filename":"dune.png"},true,5])");
    QVERIFY(startDisplay());

    QObject *video = ui->item(QStringLiteral("screensaverVideo"));
    QObject *picture = ui->item(QStringLiteral("screensaverPicture"));
    QVERIFY(video && picture);
    // Samples, the moment the picture appears, whether the video is still
    // shown beneath it.
    QVector<bool> videoUnderPicture;
    Probe pictureShown([&] {
        if (picture->property("visible").toBool())
            videoUnderPicture << video->property("visible").toBool();
    });
    connect(picture, SIGNAL(visibleChanged()), &pictureShown, SLOT(fire()));

    QVERIFY(ui->sendMenu(ui->key("screensaverMenu")));
    QTRY_VERIFY_WITH_TIMEOUT(video->property("playbackState").toInt() == 1, 5000); // playing
    QVERIFY(ui->isShown(QStringLiteral("screensaverVideo")));

    // From the end of the video until the picture replaces it, the video's
    // last frame stays on screen: no black frame between the two.
    QTRY_VERIFY_WITH_TIMEOUT(ui->isShown(QStringLiteral("screensaverPicture")), 5000);
    QCOMPARE(videoUnderPicture, QVector<bool> {true});
    QVERIFY(!ui->isShown(QStringLiteral("screensaverVideo")));
    QVERIFY(!ui->isShown(QStringLiteral("screensaverVideoError")));
}

void tst_Screensaver::unplayableVideoShowsError()
{
    QFile broken(sdcard->filePath(QStringLiteral("broken.mp4")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is no video");
    broken.close();
    writePlaylist("beforePlaylist.txt", R"([{"filename":"broken.mp4"},true,5])");
    QVERIFY(startDisplay());

    QVERIFY(ui->sendMenu(ui->key("screensaverMenu")));
    QTRY_VERIFY_WITH_TIMEOUT(ui->isShown(QStringLiteral("screensaverVideoError")), 5000);
    QVERIFY(!ui->read("screensaverVideoError", "text").toString().isEmpty());
}

// What a stick can bring onto the card: a picture whose header claims
// 30000 x 30000 pixels, a corrupt picture, a cut video, and a picture whose
// name is address syntax. The screensaver gets past all of it to the
// picture it can show, decoding nothing it cannot afford.
void tst_Screensaver::hostilePlaylistShowsWhatItCan()
{
    const QString tricky = QStringLiteral("a #?%41 b.png");
    writePicture(tricky);
    // A whole PNG: header, a few rows' worth of data, end.
    const QByteArray bomb = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d4948445200007530000075300802000000e9456fed0000000c4944"
        "4154789c6360a00c000000400001b7347cef0000000049454e44ae426082");
    QVERIFY(sdcard->write(QStringLiteral("bomb.png"), bomb));
    QVERIFY(sdcard->write(QStringLiteral("broken.jpg"),
                          QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(4096, '\x5a')));
    QVERIFY(writeVideo(QStringLiteral("cut.mp4")));
    QFile cut(sdcard->filePath(QStringLiteral("cut.mp4")));
    QVERIFY(cut.resize(cut.size() * 2 / 5));
    writePlaylist("beforePlaylist.txt",
                  R"([{"filename":"bomb.png"},{"filename":"broken.jpg"},{"filename":"cut.mp4"},)"
                  R"({"filename":"../dune.png"},{"filename":"a #?%41 b.png"},true,1])");
    QVERIFY(startDisplay());
    QCOMPARE(ui->window("beforePlaylistModel").value<QObject *>()->property("count").toInt(), 4);

    QVERIFY(ui->sendMenu(ui->key("screensaverMenu")));
    QObject *picture = ui->item(QStringLiteral("screensaverPicture"));
    QVERIFY(picture);
    QTRY_VERIFY_WITH_TIMEOUT(
        picture->property("visible").toBool() &&
            picture->property("status").toInt() == 1 /* Image.Ready */ &&
            picture->property("source").toUrl().toString().contains(QLatin1String("%2541")),
        30000);
    QCOMPARE(picture->property("implicitWidth").toInt(), 900);
    QVERIFY(!ui->log()
                 .filter(QStringLiteral("\"bomb.png\" not shown: a picture of 30000 x 30000"))
                 .isEmpty());
}

void tst_Screensaver::demoModeSwitchesLocally()
{
    writePlaylist("beforePlaylist.txt", R"([{"filename":"dune.png"},true,5])");
    QVERIFY(startDisplay(QStringLiteral("demoMode=1")));

    QTRY_VERIFY_WITH_TIMEOUT(ui->isShown(QStringLiteral("screensaverPicture")), 3000);
    QCOMPARE(ui->currentPage(), ui->key("screensaverMenu"));

    ui->tap(640, 400);
    QTRY_COMPARE(ui->currentPage(), ui->key("operationMenu"));
    QCOMPARE(timeoutInterval(), 1000); // screensaver_video_timeout is 1 s here
    QVERIFY(timeoutRunning());
}

QTEST_MAIN(tst_Screensaver)
#include "tst_screensaver.moc"
