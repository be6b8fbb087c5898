#include "artworkprovider.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGTexture>
#include <QTest>

#include <memory>

// The display's own pictures through the artwork provider: each decoded (on
// a worker thread) as the resource holds it, at the size asked for, a
// missing one refused at once, and a texture made again (as after the scene
// graph lost its textures) as whole as the first, although the provider keeps
// no pixels once a texture exists.
class tst_ArtworkProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(qml); }
    void decodesThePictureAtTheSizeAskedFor_data();
    void decodesThePictureAtTheSizeAskedFor();
    void refusesAPictureThatIsNotThere();
    void aTextureMadeAgainIsAsWholeAsTheFirst();
};

namespace {

std::unique_ptr<QQuickTextureFactory> request(const QString &id, QSize *size,
                                              const QSize &requested = {})
{
    ArtworkProvider provider;
    return std::unique_ptr<QQuickTextureFactory>(provider.requestTexture(id, size, requested));
}

} // namespace

void tst_ArtworkProvider::decodesThePictureAtTheSizeAskedFor_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    // An opaque full-screen picture, a card and an icon with transparent
    // parts, which are premultiplied where they are decoded.
    QTest::newRow("own size") << "operation/background.png" << QSize() << QSize(1280, 800);
    QTest::newRow("card") << "operation/sun.png" << QSize() << QSize(750, 470);
    QTest::newRow("with alpha") << "operation/iconSunOn.png" << QSize() << QSize(144, 144);
    QTest::newRow("both sides") << "operation/background.png" << QSize(640, 100) << QSize(640, 100);
    QTest::newRow("width only") << "operation/background.png" << QSize(320, 0) << QSize(320, 200);
    QTest::newRow("height only") << "operation/sun.png" << QSize(0, 235) << QSize(375, 235);
    // What an Image without a sourceSize may hand over.
    QTest::newRow("no size") << "operation/sun.png" << QSize(0, 0) << QSize(750, 470);
}

void tst_ArtworkProvider::decodesThePictureAtTheSizeAskedFor()
{
    QFETCH(QString, id);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QSize size;
    const auto factory = request(id, &size, requested);
    QVERIFY(factory);
    QCOMPARE(size, expected);
    QCOMPARE(factory->textureSize(), expected);

    const QImage resource(ArtworkProvider::resourceOf(id));
    QVERIFY(!resource.isNull());
    // Decoded on a worker thread, the pixels are there once it is done.
    QTRY_VERIFY(!factory->image().isNull());
    const QImage image = factory->image();
    QCOMPARE(image.size(), expected);
    // The premultiplied layout the scene graph takes as it is.
    QVERIFY(image.format() == QImage::Format_RGB32 ||
            image.format() == QImage::Format_ARGB32_Premultiplied);
    if (expected == resource.size())
        QCOMPARE(image, resource.convertToFormat(image.format()));
}

void tst_ArtworkProvider::refusesAPictureThatIsNotThere()
{
    QSize size(-1, -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no picture"));
    QVERIFY(!request(QStringLiteral("operation/nothing.png"), &size));
}

void tst_ArtworkProvider::aTextureMadeAgainIsAsWholeAsTheFirst()
{
    QSize size;
    const auto factory = request(QStringLiteral("operation/background.png"), &size);
    QVERIFY(factory);

    QQuickWindow window;
    window.resize(64, 64);
    QSize first, second;
    bool made = false;
    // Textures are made in the render thread, as the scene graph makes them.
    connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [&] {
            if (made)
                return;
            std::unique_ptr<QSGTexture> a(factory->createTexture(&window));
            std::unique_ptr<QSGTexture> b(factory->createTexture(&window));
            first = a ? a->textureSize() : QSize();
            second = b ? b->textureSize() : QSize();
            made = true;
        },
        Qt::DirectConnection);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.update();
    QTRY_VERIFY(made);
    QCOMPARE(first, QSize(1280, 800));
    QCOMPARE(second, QSize(1280, 800));
    // Qt Quick asks for the pixels whenever an item finishes loading the
    // picture, a page at a time: that must not decode it again.
    QVERIFY(factory->image().isNull());
}

QTEST_MAIN(tst_ArtworkProvider)
#include "tst_artworkprovider.moc"
