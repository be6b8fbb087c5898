#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <functional>

class QIODevice;

// The screensaver's pictures (image://media/<name>, the name percent-encoded):
// files of the SD card's media folder, which came from USB sticks. Only PNG
// and JPEG content is decoded, and only when its header promises a picture
// within the limits below: a few hundred bytes of PNG can claim a picture
// that would take gigabytes to decode, and Qt 5 sets no limit of its own.
// A picture refused or broken gives an empty image; the screensaver then
// shows nothing for the picture's time and goes on.
class MediaPictureProvider : public QQuickImageProvider
{
public:
    // At most 32 megapixels (128 MiB at 32 bits a pixel: a 24-megapixel
    // camera picture passes), and neither side longer than 16384 pixels.
    static constexpr qint64 maximumPixels = 32 * 1024 * 1024;
    static constexpr int maximumSide = 16384;

    // folder: the media folder, with its trailing slash, asked at each
    // request (the registry's sdcard_media_path).
    explicit MediaPictureProvider(std::function<QString()> folder);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The file name an id stands for: Qt Quick hands the address's path
    // with most of its percent-encoding undone, but never that of "%" or "/".
    static QString fileNameOf(const QString &id);

    // Decodes a picture within the limits; a null image, and the reason in
    // *error, when the content is no PNG or JPEG, claims too large a
    // picture or cannot be decoded.
    static QImage read(QIODevice *device, QString *error);

private:
    std::function<QString()> m_folder;
};
