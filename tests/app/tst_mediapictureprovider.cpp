#include "mediapictureprovider.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// The screensaver's picture reader: PNG and JPEG within the size limits are
// decoded, anything else is refused with a reason before it costs memory;
// only files directly in the media folder, never through a link.
class tst_MediaPictureProvider : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void keepsToTheFolder_data();
    void keepsToTheFolder();
};

namespace {

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
}

QByteArray chunk(const QByteArray &kind, const QByteArray &data)
{
    return bigEndian(quint32(data.size())) + kind + data + bigEndian(crc32(kind + data));
}

// A PNG whose header claims width x height, with a few rows of data behind it.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    const QByteArray header =
        bigEndian(width) + bigEndian(height) + QByteArray::fromHex("0802000000");
    const QByteArray rows =
        qCompress(QByteArray(64, '\0')).mid(4); // zlib stream without Qt's length
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", rows) +
           chunk("IEND", QByteArray());
}

QByteArray drawn(const char *format, const QSize &size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

void tst_MediaPictureProvider::reads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("size");     // invalid: refused
    QTest::addColumn<QString>("reason"); // part of the reason given

    QTest::newRow("png") << drawn("png") << QSize(40, 30) << QString();
    QTest::newRow("jpeg") << drawn("jpg") << QSize(40, 30) << QString();
    QTest::newRow("png at the side limit")
        << drawn("png", QSize(16384, 1)) << QSize(16384, 1) << QString();
    QTest::newRow("claims 30000 x 30000")
        << pngClaiming(30000, 30000) << QSize() << QStringLiteral("30000 x 30000 pixels");
    QTest::newRow("side beyond the limit")
        << pngClaiming(16385, 1) << QSize() << QStringLiteral("16385 x 1 pixels");
    QTest::newRow("more pixels than the limit")
        << pngClaiming(16384, 2049) << QSize() << QStringLiteral("16384 x 2049 pixels");
    QTest::newRow("png cut short") << drawn("png").left(60) << QSize() << QString();
    QTest::newRow("bmp") << drawn("bmp") << QSize() << QStringLiteral("bmp content");
    // Qt's ICO reader takes a size from the file and allocates it: these 36
    // bytes asked for 1.9 GB (found by fuzz_picture).
    QTest::newRow("ico asking for gigabytes")
        << QByteArray::fromHex("0000010000084708000001000000000000740000008089504e470d0a1a0ab646"
                               "38373d00")
        << QSize() << QStringLiteral("ico content");
    QTest::newRow("empty") << QByteArray() << QSize() << QStringLiteral("no picture");
}

void tst_MediaPictureProvider::reads()
{
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    QFETCH(QString, reason);

    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QString error;
    const QImage image = MediaPictureProvider::read(&buffer, &error);

    QCOMPARE(image.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(image.size(), size);
    else
        QVERIFY2(!error.isEmpty() && error.contains(reason), qPrintable(error));
}

void tst_MediaPictureProvider::keepsToTheFolder_data()
{
    QTest::addColumn<QString>("address"); // as the screensaver makes it
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain name") << "image://media/sea.png" << true;
    QTest::newRow("address syntax in the name") << "image://media/a%20%23%3F%2541.png" << true;
    // Not the byte order mark of a text: a name of its own.
    QTest::newRow("name starting with U+FEFF") << "image://media/%EF%BB%BFsea.png" << false;
    QTest::newRow("up and out") << "image://media/..%2Foutside.png" << false;
    QTest::newRow("the folder itself") << "image://media/." << false;
    QTest::newRow("a link to a picture off the folder") << "image://media/link.png" << false;
}

void tst_MediaPictureProvider::keepsToTheFolder()
{
    QFETCH(QString, address);
    QFETCH(bool, shown);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString folder = work.filePath(QStringLiteral("sdcard/"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray picture = drawn("png");
    const QStringList paths = {folder + QStringLiteral("sea.png"),
                               folder + QStringLiteral("a #?%41.png"),
                               work.filePath(QStringLiteral("outside.png"))};
    for (const QString &path : paths) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
    }
    QVERIFY(QFile::link(work.filePath(QStringLiteral("outside.png")),
                        folder + QStringLiteral("link.png")));
    MediaPictureProvider provider([folder] { return folder; });
    if (!shown)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not shown")));

    // The id as Qt Quick hands it: the address without scheme and host.
    const QUrl url(address);
    QSize size;
    const QImage image = provider.requestImage(
        url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1), &size, QSize());

    QCOMPARE(!image.isNull(), shown);
    QCOMPARE(size, shown ? QSize(40, 30) : QSize(0, 0));
}

QTEST_MAIN(tst_MediaPictureProvider)
#include "tst_mediapictureprovider.moc"
