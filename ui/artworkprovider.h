#pragma once

#include <QQuickImageProvider>
#include <QString>
#include <QThreadPool>

// The display's own pictures (image://artwork/<path>, the resource
// :/images/<path>), decoded on threads of their own while the page naming
// them is made, and whose decoded pixels are let go once their texture
// exists. Qt Quick's image cache keeps the pixels of every picture in use
// beside its texture, although the one window never needs them again; under
// a software renderer the texture is in the process too, so every
// full-screen picture was held twice (4 MB more each). Should the scene graph
// ever ask again (after it lost its textures), the picture is decoded anew.
// What the display's documents must therefore not do with these pictures is
// read their pixels back (a Canvas drawing one): once drawn, there are none.
class ArtworkProvider : public QQuickImageProvider
{
public:
    ArtworkProvider();
    // Waits for the pictures still being decoded.
    ~ArtworkProvider() override;

    QQuickTextureFactory *requestTexture(const QString &id, QSize *size,
                                         const QSize &requestedSize) override;

    // The resource a picture's id names.
    static QString resourceOf(const QString &id);

private:
    QThreadPool m_decoders;
};
