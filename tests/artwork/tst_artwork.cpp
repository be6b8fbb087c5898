/*
 * Checks the pictures compiled into the resources against the sizes and uses that the UI expects.
 * One table drives two of the tests: each entry is loaded and measured, and the same entries are
 * drawn onto a contact sheet for judging by eye. The keypad test works on a single picture and
 * compares its alpha channel with the touch areas of two pages. All pixel checks go through one
 * loader, which brings pictures to a common format with alpha.
 */
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

// The pictures as the UI documents name them, with the size each is laid at
// and whether it is laid over something (and so needs a transparent ground).
struct NamedPicture
{
    const char *path;
    int width;
    int height;
    // Decides which alpha the top left corner must have: 0 when true, 255 when false.
    bool overlaid;
};

// The order here is also the order on the contact sheet. A picture that the UI starts to use needs
// an entry here to be checked, with the size its layout gives it.
static const NamedPicture s_pictures[] = {
    {"images/arrowUp.png", 50, 28, true},
    {"images/arrowDown.png", 50, 28, true},
    {"images/arrowLeft.png", 28, 50, true},
    {"images/arrowRight.png", 28, 50, true},
    {"images/Auswahl_Pfeil_oben.png", 50, 50, true},
    {"images/Auswahl_Pfeil_unten.png", 50, 50, true},
    {"images/Auswahl_Walze_gross.png", 265, 50, true},
    {"images/Auswahl_Walze_mittel.png", 135, 50, true},
    {"images/Auswahl_Walze_klein.png", 50, 50, true},
    {"images/Start_Button_aus.png", 128, 128, true},
    {"images/Start_Button_an.png", 128, 128, true},
    {"images/Start_Button_blink.png", 128, 128, true},
    {"images/Reset_Button_aus.png", 128, 128, true},
    {"images/Reset_Button_an.png", 128, 128, true},
    {"images/Reset_Circle_Arrow.png", 110, 66, true},
    {"images/keyPad.png", 500, 290, true},
    {"images/spinner.png", 72, 72, true},
    {"images/logo.png", 245, 53, true},
    {"images/storeIcon.png", 50, 50, true},
    {"images/backIcon.png", 50, 50, true},
    {"images/homeIcon.png", 50, 50, true},
    {"images/languageIcon.png", 125, 125, true},
    {"images/bildvideoIcon.png", 125, 125, true},
    {"images/date_timeIcon.png", 125, 125, true},
    {"images/timerIcon.png", 125, 125, true},
    {"images/maxTanningIcon.png", 125, 125, true},
    {"images/hoursIcon.png", 125, 125, true},
    {"images/preselectIcon.png", 125, 125, true},
    {"images/audioIcon.png", 125, 125, true},
    {"images/btIcon.png", 125, 125, true},
    {"images/aquaIcon.png", 125, 125, true},
    {"images/aromaIcon.png", 125, 125, true},
    {"images/airconIcon.png", 125, 125, true},
    {"images/UVIcon.png", 125, 125, true},
    {"images/serviceIcon.png", 125, 125, true},
    {"images/eventlogIcon.png", 125, 125, true},
    {"images/decoLightIcon.png", 125, 125, true},
    {"images/kivaroIcon.png", 125, 125, true},
    {"images/languageIconDE.png", 125, 125, true},
    {"images/languageIconGB.png", 125, 125, true},
    {"images/mediaVideo.png", 50, 40, true},
    {"images/mediaImage.png", 50, 40, true},
    {"images/operation/background.png", 1280, 800, false},
    {"images/operation/sun.png", 750, 470, false},
    {"images/operation/audio.png", 750, 470, false},
    {"images/operation/vocara.png", 750, 470, false},
    {"images/operation/aircon.png", 750, 470, false},
    {"images/operation/aroma.png", 750, 470, false},
    {"images/operation/aqua.png", 750, 470, false},
    {"images/operation/onSwitch2.png", 80, 48, true},
    {"images/operation/offSwitch2.png", 80, 48, true},
    {"images/operation/iconSunOn.png", 144, 144, true},
    {"images/operation/iconSunOff.png", 144, 144, true},
    {"images/operation/iconAudioOn.png", 144, 144, true},
    {"images/operation/iconAudioOff.png", 144, 144, true},
    {"images/operation/iconVocaraOn.png", 144, 144, true},
    {"images/operation/iconVocaraOff.png", 144, 144, true},
    {"images/operation/iconAirconOn.png", 144, 144, true},
    {"images/operation/iconAirconOff.png", 144, 144, true},
    {"images/operation/iconAromaOn.png", 144, 144, true},
    {"images/operation/iconAromaOff.png", 144, 144, true},
    {"images/operation/iconRuriRavoOn.png", 144, 144, true},
    {"images/operation/iconRuriRavoOff.png", 144, 144, true},
};

// Converts to ARGB32 so that alpha can be read from any picture, whatever its file format. A file
// that cannot be read stays a null image through the conversion, which callers test for.
static QImage loadPicture(const QString &path)
{
    return QImage(QStringLiteral(":/") + path).convertToFormat(QImage::Format_ARGB32);
}

class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureResolves_data();
    void pictureResolves();
    void keypadKeysLieUnderTouchAreas_data();
    void keypadKeysLieUnderTouchAreas();
    void writesContactSheet();
};

void tst_Artwork::initTestCase()
{
    // Registers the resources by hand, which is needed when they are linked in from a static
    // library; it must run before any ":/" path is opened.
    Q_INIT_RESOURCE(qml);
}

void tst_Artwork::pictureResolves_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("overlaid");
    for (const NamedPicture &picture : s_pictures) {
        // The path doubles as the row's name, so a failure names its picture and a single one can
        // be picked on the command line.
        QTest::newRow(picture.path) << QString::fromLatin1(picture.path)
                                    << QSize(picture.width, picture.height) << picture.overlaid;
    }
}

// Every name the UI uses loads from the resources, under qrc:/ exactly as the
// documents spell it, at the size its layout gives, with a see-through ground
// where it is laid over something else.
void tst_Artwork::pictureResolves()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, overlaid);

    // Checked apart from loading, so that a missing or misspelt name is reported differently from
    // a file that exists but does not decode.
    QVERIFY2(QFile::exists(QStringLiteral(":/") + path), qPrintable(path));
    const QImage image = loadPicture(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" is not a readable picture")));
    QCOMPARE(image.size(), size);

    // A single corner pixel stands for the ground, so a picture laid over something must leave its
    // top left corner empty.
    const QRgb corner = image.pixel(0, 0);
    if (overlaid)
        QCOMPARE(qAlpha(corner), 0);
    else
        QCOMPARE(qAlpha(corner), 255);

    // Something is drawn: not a blank canvas.
    int opaque = 0;
    // Looks at every second pixel in both directions, about a quarter of the picture, which keeps
    // the large backgrounds quick.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    // The samples number about width * height / 4, and more than a twentieth of them must be
    // mostly opaque. For a 50x28 picture that is 1400 / 4 / 20 = 17, so at least 18 of its 350
    // samples.
    QVERIFY2(opaque > image.width() * image.height() / 4 / 20,
             qPrintable(path + QStringLiteral(" is empty")));
}

void tst_Artwork::keypadKeysLieUnderTouchAreas_data()
{
    // The two PIN pages lay the one keypad picture at different sizes, each
    // with its own grid of touch areas.
    QTest::addColumn<QSize>("laidSize");
    // Sizes and offsets are in the page's laid coordinates, not in pixels of the picture. Each
    // pair of column and row gives the top left corner of one touch area.
    QTest::addColumn<QSize>("keySize");
    QTest::addColumn<QVector<int>>("columns");
    QTest::addColumn<QVector<int>>("rows");
    // The grid fills the laid picture almost exactly: 336 + 163 = 499 of 500 across and 221 + 68 =
    // 289 of 290 down.
    QTest::newRow("service-code page")
        << QSize(500, 290) << QSize(163, 68) << QVector<int> {0, 168, 336}
        << QVector<int> {0, 74, 147, 221};
    // The same picture stretched in height only: 268 + 82 = 350. Changing either page's layout
    // means changing its row here.
    QTest::newRow("security-level page")
        << QSize(500, 350) << QSize(162, 82) << QVector<int> {0, 168, 336}
        << QVector<int> {0, 90, 178, 268};
}

void tst_Artwork::keypadKeysLieUnderTouchAreas()
{
    QFETCH(QSize, laidSize);
    QFETCH(QSize, keySize);
    QFETCH(QVector<int>, columns);
    QFETCH(QVector<int>, rows);

    const QImage keypad = loadPicture(QStringLiteral("images/keyPad.png"));
    QVERIFY(!keypad.isNull());
    // Converts laid coordinates to picture pixels. With a 500x290 picture, the first page has a
    // factor of 1 both ways, while the second has 290 / 350, about 0.83, in height.
    const qreal sx = qreal(keypad.width()) / laidSize.width();
    const qreal sy = qreal(keypad.height()) / laidSize.height();
    const auto alphaAt = [&](qreal x, qreal y) {
        // Clamped because a point on the laid edge can scale to one past the last pixel, which
        // QImage::pixel() does not accept.
        return qAlpha(keypad.pixel(qBound(0, int(x * sx), keypad.width() - 1),
                                   qBound(0, int(y * sy), keypad.height() - 1)));
    };

    // Each touch area, less a small margin, is covered by a drawn key...
    const int margin = 6;
    for (int row : rows) {
        for (int column : columns) {
            const QRect touch(QPoint(column, row), keySize);
            // The margin leaves room for rounded key corners and rounding in the scaling. The
            // first area of the service-code page, 163x68 at 0,0, is probed from 6,6 to 156,61, as
            // a QRect's right and bottom are inclusive.
            const QRect inner = touch.adjusted(margin, margin, -margin, -margin);
            for (const QPoint &point : {inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                                        inner.bottomRight(), inner.center()}) {
                // Full opacity is asked for, so a soft edge or shadow reaching into the inner area
                // fails as well.
                QVERIFY2(
                    alphaAt(point.x(), point.y()) == 255,
                    qPrintable(
                        QStringLiteral("no key drawn at %1,%2").arg(point.x()).arg(point.y())));
            }
        }
    }
    // ...and the gaps between the touch areas show no key.
    for (int i = 0; i + 1 < columns.size(); ++i) {
        // The middle between one area's right edge and the next one's left: (0 + 163 + 168) / 2 =
        // 165.5 on the service-code page. It is probed at half the key height in every row.
        const qreal gapX = (columns[i] + keySize.width() + columns[i + 1]) / 2.0;
        for (int row : rows)
            QCOMPARE(alphaAt(gapX, row + keySize.height() / 2.0), 0);
    }
    for (int i = 0; i + 1 < rows.size(); ++i) {
        // The same between rows: (0 + 82 + 90) / 2 = 86 on the security-level page, which scales
        // to pixel row 71, the very gap that the other page probes at (0 + 68 + 74) / 2 = 71.
        const qreal gapY = (rows[i] + keySize.height() + rows[i + 1]) / 2.0;
        for (int column : columns)
            QCOMPARE(alphaAt(column + keySize.width() / 2.0, gapY), 0);
    }
}

// Lays every picture on the screen's black ground, each at its own size
// (large ones scaled down), labelled with its name, so the set can be judged
// as a whole: build*/screenshots/artwork-contact-sheet.png.
void tst_Artwork::writesContactSheet()
{
    const int columns = 8;
    const QSize cell(236, 200);
    const int labelHeight = 26;
    const int count = int(sizeof(s_pictures) / sizeof(s_pictures[0]));
    // Rounds up so that a partly filled last row still gets its space: 63 pictures in 8 columns
    // give (63 + 7) / 8 = 8 rows.
    const int rows = (count + columns - 1) / columns;
    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn.
    sheet.fill(QColor(0x00, 0x00, 0x00));

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        // Fills row by row from the left: picture 10 goes to column 2 of row 1, at 472,200.
        const QRect area(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()), cell);
        // Leaves 220x166 for the picture, with the strip below it kept for the label.
        const QRect room = area.adjusted(8, 8, -8, -labelHeight);
        const QImage image = loadPicture(QString::fromLatin1(s_pictures[i].path));
        QVERIFY(!image.isNull());
        QSize shown = image.size();
        // Only shrinks, so small icons keep their real size. The 1280x800 background becomes
        // 220x137, limited by the width.
        if (shown.width() > room.width() || shown.height() > room.height())
            shown.scale(room.size(), Qt::KeepAspectRatio);
        const QRect target(room.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
        painter.setPen(QColor(0x30, 0x30, 0x30));
        // A thin frame just outside the picture, so that the extent of one with a transparent or
        // black ground can be seen. Only the left and top are moved, because drawRect's outline
        // already runs one pixel past the right and bottom.
        painter.drawRect(target.adjusted(-1, -1, 0, 0));
        painter.drawImage(target, image);
        painter.setPen(QColor(0xa0, 0xa0, 0xa0));
        // Takes the part after the last slash, as the full path would be long for a cell. Pictures
        // of the same name in different folders would get the same label.
        const QString name = QString::fromLatin1(s_pictures[i].path).section(QLatin1Char('/'), -1);
        painter.drawText(area.adjusted(4, 0, -4, -6), Qt::AlignHCenter | Qt::AlignBottom, name);
    }
    // Ends painting before the sheet is saved, so that nothing is still being drawn into it.
    painter.end();

    // The build has to define this macro as a quoted string, since QStringLiteral accepts only a
    // literal.
    const QString folder = QStringLiteral(DISPLAY_SCREENSHOT_DIR);
    // mkpath() also succeeds when the folder is already there, so repeated runs work and save to
    // the same file name.
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("artwork-contact-sheet.png"));
    QVERIFY2(sheet.save(file), qPrintable(file));
    qInfo("contact sheet: %s", qPrintable(file));
}

// Drawing the labels needs fonts and therefore a GUI application object, which the guiless variant
// of this macro would not create.
QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
