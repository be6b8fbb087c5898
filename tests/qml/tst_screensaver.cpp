// The screensaver as the controller and a customer meet it: when the idle
// operation page asks for it, what it plays, and how it hands back.

#include "uiharness.h"

#include <QCanBusFrame>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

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

private:
    bool startDisplay(const QString &switches = QString());
    void writePlaylist(const char *file, const QByteArray &content);
    void writePicture(const QString &name);
    QTimer *timeout() const;
    int screensaverRequests();

    std::unique_ptr<QTemporaryDir> sdcard;
    std::unique_ptr<UiHarness> ui;
};

void tst_Screensaver::init()
{
    sdcard = std::make_unique<QTemporaryDir>();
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
    ui = std::make_unique<UiHarness>(40360);
    QString all = QStringLiteral("screensaver_video_timeout=1,sdcard_media_path=%1/").arg(sdcard->path());
    if (!switches.isEmpty())
        all += QLatin1Char(',') + switches;
    return ui->start(all);
}

void tst_Screensaver::writePlaylist(const char *file, const QByteArray &content)
{
    QFile out(sdcard->filePath(QLatin1String(file)));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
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

QTimer *tst_Screensaver::timeout() const
{
    return qobject_cast<QTimer *>(ui->item(QStringLiteral("screensaverTimeout")));
}

int tst_Screensaver::screensaverRequests()
{
    int count = 0;
    const QByteArray request = ui->menuFrame(ui->key("screensaverMenu"), 0);
    const auto frames = ui->drain();
    for (const QCanBusFrame &frame : frames)
        count += frame.payload() == request;
    return count;
}

void tst_Screensaver::timeoutRequestsOnlyWhenDue_data()
{
    QTest::addColumn<QByteArray>("startPlaylist");
    QTest::addColumn<QByteArray>("endPlaylist");
    QTest::addColumn<int>("status");          // status bits of the operation message
    QTest::addColumn<QString>("switches");
    QTest::addColumn<bool>("requested");

    const QByteArray on = R"([{"filename":"dune.png"},true,5])";
    const QByteArray off = R"([{"filename":"dune.png"},false,5])";
    QTest::newRow("start playlist on") << on << off << 0 << QString() << true;
    QTest::newRow("start playlist off") << off << on << 0 << QString() << false;
    QTest::newRow("tanning ended, end playlist on") << off << on << 2 << QString() << true;
    QTest::newRow("tanning ended, end playlist off") << on << off << 2 << QString() << false;
    QTest::newRow("screensaver disabled") << on << on << 0 << QStringLiteral("screensaverEnable=0") << false;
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

    QSignalSpy fired(timeout(), &QTimer::timeout);
    QVERIFY(fired.wait(3000));
    if (requested) {
        // Asked again every second until the controller shows the page.
        QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 3, 5000);
        QVERIFY(screensaverRequests() >= 2);
        QVERIFY(ui->sendMenu(ui->key("screensaverMenu"), 0, 0, 1, status));
        QVERIFY(!timeout()->isActive());
        QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    } else {
        QCOMPARE(screensaverRequests(), 0);
        if (switches.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 3, 5000);
        else
            QVERIFY(!timeout()->isActive());
        QCOMPARE(screensaverRequests(), 0);
    }
}

void tst_Screensaver::onePictureRepeats()
{
    writePlaylist("beforePlaylist.txt", R"([{"filename":"dune.png"},true,7])");
    QVERIFY(startDisplay());
    QVERIFY(ui->sendMenu(ui->key("screensaverMenu")));
    QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    QCOMPARE(ui->read("screensaverImageTimer", "interval").toInt(), 7000);
    ui->screenshot(QStringLiteral("screensaver-picture"));

    // Hidden at the end of its time, shown again for the next round.
    auto *picture = ui->item(QStringLiteral("screensaverPicture"));
    QSignalSpy shown(picture, SIGNAL(visibleChanged()));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 9000);
    QVERIFY(picture->property("visible").toBool());
    QCOMPARE(screensaverRequests(), 0);
    const QByteArray backToOperation = ui->menuFrame(ui->key("operationMenu"), 0);
    for (const QCanBusFrame &frame : ui->drain())
        QVERIFY(frame.payload() != backToOperation);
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
    QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    QVERIFY(ui->expectPageRequest(ui->key("operationMenu"), ui->key("operationIndex"), 4000));
    QVERIFY(ui->sendMenu(ui->key("operationMenu"), 0, 0, 1, tanningEnd));
    ui->drain();

    // While the end of tanning stands, the idle operation page asks nothing.
    QSignalSpy fired(timeout(), &QTimer::timeout);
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
    QSignalSpy fired(timeout(), &QTimer::timeout);
    QVERIFY(fired.wait(3000));
    QCOMPARE(timeout()->interval(), 1000);

    ui->setRegistry("screensaver_video_timeout", 30);
    ui->tap(640, 200);   // anywhere on the operation page
    QCOMPARE(timeout()->interval(), 30000);
    QVERIFY(timeout()->isActive());

    // On the screensaver, a touch hands back with the full time-out as well.
    QVERIFY(ui->sendMenu(ui->key("screensaverMenu")));
    QTRY_VERIFY(ui->isShown(QStringLiteral("screensaverPicture")));
    timeout()->setInterval(1000);
    ui->drain();
    ui->tap(640, 400);
    QVERIFY(ui->expectPageRequest(ui->key("operationMenu"), ui->key("operationIndex")));
    QCOMPARE(timeout()->interval(), 30000);
}

QTEST_MAIN(tst_Screensaver)
#include "tst_screensaver.moc"
