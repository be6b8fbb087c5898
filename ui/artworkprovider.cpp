#include "artworkprovider.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickTextureFactory>
#include <QQuickWindow>

#include <utility>

Q_LOGGING_CATEGORY(lcArtwork, "display.ui.artwork")

namespace {

// The size a picture is drawn at: its own, or the sourceSize asked for, a
// side of 0 keeping the picture's proportions.
QSize drawnSize(const QSize &size, const QSize &requestedSize)
{
    if ((requestedSize.width() <= 0 && requestedSize.height() <= 0) || size.isEmpty())
        return size;
    QSize scaled = requestedSize;
    if (scaled.width() <= 0)
        scaled.setWidth(size.width() * scaled.height() / size.height());
    if (scaled.height() <= 0)
        scaled.setHeight(size.height() * scaled.width() / size.width());
    return scaled;
}

// Decoded in the layout the scene graph uploads without converting.
QImage decode(const QString &resource, const QSize &requestedSize)
{
    QImageReader reader(resource);
    const QSize size = reader.size();
    const QSize drawn = drawnSize(size, requestedSize);
    if (drawn != size)
        reader.setScaledSize(drawn);
    QImage image;
    if (!reader.read(&image))
        return {};
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    return image;
}

// Holds a picture's pixels only until its texture is made, which the scene
// graph does once for all the items showing it.
class ArtworkTextureFactory : public QQuickTextureFactory
{
public:
    ArtworkTextureFactory(QString resource, QSize requestedSize, QImage image)
        : m_resource(std::move(resource))
        , m_requestedSize(requestedSize)
        , m_size(image.size())
        , m_image(std::move(image))
    { }

    // In the render thread.
    QSGTexture *createTexture(QQuickWindow *window) const override
    {
        QImage image = takeImage();
        if (image.isNull())
            image = decode(m_resource, m_requestedSize);
        return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    }

    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return m_size.width() * m_size.height() * 4; }

    // The pixels until the texture is made, and none after it, as with
    // Qt's own transient images: Qt Quick asks for them whenever an item
    // finishes loading a picture (for its colour space), which must not
    // decode the picture anew for every page that shows it.
    QImage image() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_image;
    }

private:
    QImage takeImage() const
    {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_image, QImage());
    }

    const QString m_resource;
    const QSize m_requestedSize;
    const QSize m_size;
    mutable QMutex m_mutex;
    mutable QImage m_image;
};

} // namespace

ArtworkProvider::ArtworkProvider()
    : QQuickImageProvider(QQuickImageProvider::Texture)
{ }

QString ArtworkProvider::resourceOf(const QString &id)
{
    return QStringLiteral(":/images/") + id;
}

QQuickTextureFactory *ArtworkProvider::requestTexture(const QString &id, QSize *size,
                                                      const QSize &requestedSize)
{
    const QString resource = resourceOf(id);
    // Decoded here, in the thread that loads the page: decoding in the render
    // thread when the texture is made held the first frame back and left
    // more memory with the renderer's allocator.
    QImage image = decode(resource, requestedSize);
    if (image.isNull()) {
        qCWarning(lcArtwork) << "no picture" << resource;
        return nullptr;
    }
    if (size)
        *size = image.size();
    return new ArtworkTextureFactory(resource, requestedSize, std::move(image));
}
