#include "artworkprovider.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickTextureFactory>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <utility>

#include <sys/mman.h>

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

// Pixels in a mapping of their own, given back to the system the moment
// the last copy lets them go. Pictures are decoded on worker threads, and
// the allocator keeps what a worker freed in that thread's arena, where the
// process would go on holding a full-screen picture it no longer has.
QImage mappedImage(const QSize &size, QImage::Format format)
{
    struct Mapping
    {
        void *pixels;
        size_t bytes;
    };
    const int bytesPerLine = size.width() * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    void *pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED)
        return QImage(size, format);
    return QImage(
        static_cast<uchar *>(pixels), size.width(), size.height(), bytesPerLine, format,
        [](void *info) {
            const auto *mapping = static_cast<Mapping *>(info);
            munmap(mapping->pixels, mapping->bytes);
            delete mapping;
        },
        new Mapping {pixels, bytes});
}

// The artwork is PNG by construction. Left to guess, the reader would load
// every image-format plug-in to ask it first (the SVG one brings Qt Widgets
// along), all before the first frame.
void readAsPng(QImageReader &reader)
{
    reader.setFormat(QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
}

// Decoded in the layout the scene graph uploads without converting.
QImage decode(const QString &resource, const QSize &requestedSize)
{
    QImageReader reader(resource);
    readAsPng(reader);
    const QSize size = reader.size();
    const QSize drawn = drawnSize(size, requestedSize);
    if (drawn != size)
        reader.setScaledSize(drawn);
    // The reader decodes into an image of the size and layout it would make.
    QImage image;
    const QImage::Format format = reader.imageFormat();
    if (!drawn.isEmpty() && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32))
        image = mappedImage(drawn, format);
    if (!reader.read(&image))
        return {};
    if (image.format() == QImage::Format_ARGB32) {
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            std::transform(line, line + image.width(), line,
                           [](QRgb pixel) { return qPremultiply(pixel); });
        }
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    return image;
}

// Has a picture decoded on the provider's decoding thread and holds its
// pixels only until its texture is made, which the scene graph does once for
// all the items showing it. The page that names the picture is made
// meanwhile: the first screen's pictures are decoded beside the making of
// the window instead of one after another in front of it.
class ArtworkTextureFactory : public QQuickTextureFactory
{
public:
    ArtworkTextureFactory(QThreadPool &decoders, QString resource, QSize requestedSize, QSize size)
        : m_resource(std::move(resource))
        , m_requestedSize(requestedSize)
        , m_size(size)
    {
        auto decoded = std::make_shared<std::promise<QImage>>();
        m_pixels = decoded->get_future().share();
        decoders.start([decoded, resource = m_resource, requestedSize] {
            decoded->set_value(decode(resource, requestedSize));
        });
    }

    // In the render thread, which waits here for a decoding still running.
    QSGTexture *createTexture(QQuickWindow *window) const override
    {
        QImage image = takeImage();
        if (image.isNull())
            image = decode(m_resource, m_requestedSize);
        if (image.isNull()) {
            qCWarning(lcArtwork) << "picture cannot be decoded" << m_resource;
            image = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    }

    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return m_size.width() * m_size.height() * 4; }

    // The pixels once decoded and until the texture is made, and none
    // before or after, as with Qt's own transient images: Qt Quick asks for
    // them whenever an item finishes loading a picture (for its colour
    // space), which must neither wait for the decoding nor decode the
    // picture anew for every page that shows it.
    QImage image() const override
    {
        QMutexLocker lock(&m_mutex);
        if (!m_pixels.valid() ||
            m_pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return {};
        return m_pixels.get();
    }

private:
    QImage takeImage() const
    {
        QMutexLocker lock(&m_mutex);
        if (!m_pixels.valid())
            return {};
        QImage image = m_pixels.get();
        // The future's shared state would keep the pixels alive.
        m_pixels = {};
        return image;
    }

    const QString m_resource;
    const QSize m_requestedSize;
    const QSize m_size;
    mutable QMutex m_mutex;
    mutable std::shared_future<QImage> m_pixels;
};

} // namespace

ArtworkProvider::ArtworkProvider()
    : QQuickImageProvider(QQuickImageProvider::Texture)
{
    // Two threads: the first screen's large pictures are ready when the
    // carousel's cards, made last, are drawn; every further worker would
    // keep an allocator arena of its own.
    m_decoders.setMaxThreadCount(2);
}

ArtworkProvider::~ArtworkProvider() = default;

QString ArtworkProvider::resourceOf(const QString &id)
{
    return QStringLiteral(":/images/") + id;
}

QQuickTextureFactory *ArtworkProvider::requestTexture(const QString &id, QSize *size,
                                                      const QSize &requestedSize)
{
    const QString resource = resourceOf(id);
    // The page needs the picture's size now, its pixels only when the
    // texture is made; the header tells the one without decoding the other.
    QImageReader reader(resource);
    readAsPng(reader);
    const QSize header = reader.size();
    if (!header.isValid()) {
        qCWarning(lcArtwork) << "no picture" << resource;
        return nullptr;
    }
    const QSize drawn = drawnSize(header, requestedSize);
    if (size)
        *size = drawn;
    return new ArtworkTextureFactory(m_decoders, resource, requestedSize, drawn);
}
