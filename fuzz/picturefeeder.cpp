/*
 * Hands the input to the picture reader through a memory buffer and accepts two outcomes: a null
 * image with a reason in the error text, or a picture within the reader's limits on side and pixel
 * count.
 */
#include "picturefeeder.h"

#include "fuzzscratch.h"
#include "mediapictureprovider.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace PictureFeeder {

void feed(const uint8_t *data, size_t size)
{
    FuzzScratch::ensureApplication();
    // Wraps the input without copying it, so data must stay valid for as long as the buffer is
    // read.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const QImage image = MediaPictureProvider::read(&buffer, &error);
    if (image.isNull()) {
        if (error.isEmpty())
            FuzzScratch::fail(QStringLiteral("no picture, and no reason"));
        return;
    }
    // What is decoded keeps to the limits.
    if (image.width() > MediaPictureProvider::maximumSide ||
        image.height() > MediaPictureProvider::maximumSide ||
        qint64(image.width()) * image.height() > MediaPictureProvider::maximumPixels)
        FuzzScratch::fail(QStringLiteral("decoded a picture of %1 x %2 pixels")
                              .arg(image.width())
                              .arg(image.height()));
}

} // namespace PictureFeeder
