#include "mediapictureprovider.h"

#include "mediafile.h"

#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTextCodec>

Q_LOGGING_CATEGORY(lcMediaPicture, "display.ui.picture")

MediaPictureProvider::MediaPictureProvider(std::function<QString()> folder)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_folder(std::move(folder))
{ }

QString MediaPictureProvider::fileNameOf(const QString &id)
{
    // Decoded as UTF-8 that keeps a leading U+FEFF: QUrl::fromPercentEncoding
    // takes it for a byte order mark and drops it, which named another file
    // (found by fuzz_playlist).
    const QByteArray bytes = QByteArray::fromPercentEncoding(id.toUtf8());
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
}

QImage MediaPictureProvider::read(QIODevice *device, QString *error)
{
    // By content, not by name: a picture saved with the other suffix still shows.
    const QByteArray format = QImageReader::imageFormat(device);
    if (format != "png" && format != "jpeg") {
        *error = format.isEmpty()
                     ? QStringLiteral("no picture")
                     : QStringLiteral("%1 content, not decoded").arg(QString::fromLatin1(format));
        return {};
    }
    QImageReader reader(device, format);
    // The size from the header, before anything is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > maximumSide ||
        size.height() > maximumSide || qint64(size.width()) * size.height() > maximumPixels) {
        *error = QStringLiteral("a picture of %1 x %2 pixels, not decoded")
                     .arg(size.width())
                     .arg(size.height());
        return {};
    }
    QImage image;
    if (!reader.read(&image)) {
        *error = reader.errorString();
        return {};
    }
    return image;
}

QImage MediaPictureProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    const QString name = fileNameOf(id);
    QString error;
    QImage image;
    QFile file;
    if (!MediaFile::isPlainName(name))
        error = QStringLiteral("no file name of the media folder");
    else if (MediaFile::openRegular(file, m_folder() + name, &error))
        image = read(&file, &error);
    if (image.isNull())
        qCWarning(lcMediaPicture) << "picture" << name << "not shown:" << qPrintable(error);
    if (size)
        *size = image.size();
    return image;
}
