/*
 * Draws the display's pictures in code instead of storing them. A table built once pairs a path
 * and a pixel size with a drawing function; render() runs that function on a transparent image and
 * drops the alpha channel if no pixel needs it. The small factories return closures that hold a
 * glyph and its settings, so nothing is painted until render() calls them. Drawing functions may
 * leave pen, brush and font changed, because render() makes a new painter for each picture.
 */
#include "artworkcatalogue.h"

#include "artkit.h"
#include "glyphs.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

using namespace ArtKit;
using Glyphs::Glyph;

namespace {

using Draw = std::function<void(QPainter &, const QSizeF &)>;

// --- Icons -----------------------------------------------------------------

// A service-menu icon: the glyph in white and yellow on a transparent ground,
// laid on a tile, a page title or beside a quick switch.
Draw menuIcon(Glyph glyph)
{
    return [glyph](QPainter &p, const QSizeF &size) {
        // The margin of 3 pixels leaves a 125-pixel icon a box of 119, so one glyph unit becomes
        // 1.19 pixels.
        UnitBox box(p, QRectF(QPointF(0, 0), size).adjusted(3, 3, -3, -3));
        glyph(p, white, accent);
    };
}

// A header button icon (50 x 50): the same glyphs, thicker relative to size.
Draw headerIcon(Glyph glyph)
{
    return [glyph](QPainter &p, const QSizeF &size) {
        // The guard stands inside the closure because the factor has to hold while the glyph is
        // drawn; in the factory it would be gone before that. At 50 pixels the box is 46 wide, so
        // a glyphLine() stroke measures 6 x 1.4 x 0.46, about 3.9 pixels instead of 2.8.
        LineWeight heavier(1.4);
        UnitBox box(p, QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2));
        glyph(p, white, accent);
    };
}

// A quick-start icon. On: a yellow disc with the glyph in ink. Off: a dark
// disc in a grey ring with the glyph in grey. The two read apart at a glance
// even at the 0.7 scale of the tiles beside the current one.
Draw quickStartIcon(Glyph glyph, bool on)
{
    return [glyph, on](QPainter &p, const QSizeF &size) {
        const QRectF disc = QRectF(QPointF(0, 0), size).adjusted(4, 4, -4, -4);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            p.drawEllipse(disc);
        } else {
            // No UnitBox is active yet, so this width is in picture pixels.
            p.setPen(linePen(grey, 4));
            p.setBrush(panel);
            // Half of the 4-pixel ring lies outside its path. Shrinking the path by 2 brings the
            // outer edge back to that of the yellow disc, so the picture keeps its size when the
            // state changes.
            p.drawEllipse(disc.adjusted(2, 2, -2, -2));
        }
        // For 144 pixels the disc is 136 wide and the inset 28.56, which leaves the glyph a box of
        // about 79 in the middle of the disc.
        const qreal inset = disc.width() * 0.21;
        UnitBox box(p, disc.adjusted(inset, inset, -inset, -inset));
        // Both glyph colours are the same here: the usual accent parts would vanish on the yellow
        // disc, and in the off state they would look switched on.
        if (on)
            glyph(p, ink, ink);
        else
            glyph(p, grey, grey);
    };
}

// --- Operation cards and background ----------------------------------------

// A card picture (750 x 470): the component's glyph large on the left in a
// glow of the component's own hue, on a dark ground that keeps the program
// buttons on the right (x 424 to 728) readable; a faint echo of the glyph
// gives the right half some depth.
Draw cardPicture(Glyph glyph, QColor tint)
{
    return [glyph, tint](QPainter &p, const QSizeF &size) {
        const QRectF all(QPointF(0, 0), size);
        QLinearGradient ground(all.topLeft(), all.bottomRight());
        ground.setColorAt(0.0, QColor(0x30, 0x33, 0x35));
        ground.setColorAt(1.0, QColor(0x0b, 0x0c, 0x0d));
        p.fillRect(all, ground);

        // Takes the colour by value, so the captured tint stays as it is for the next call.
        const auto withAlpha = [](QColor color, qreal alpha) {
            color.setAlphaF(alpha);
            return color;
        };
        QLinearGradient wash(all.topLeft(), all.topRight());
        wash.setColorAt(0.0, withAlpha(tint, 0.30));
        // The far stop is the tint itself at alpha 0, so only the opacity changes along the way.
        // On a 750-pixel card the wash has gone at x 562.
        wash.setColorAt(0.75, withAlpha(tint, 0.0));
        p.fillRect(all, wash);

        {
            // Drawn on a layer first, so overlapping strokes do not add up.
            QImage layer(420, 420, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so it must be cleared before the glyph is
            // drawn.
            layer.fill(Qt::transparent);
            QPainter echo(&layer);
            echo.setRenderHint(QPainter::Antialiasing);
            {
                // The inner block ends the UnitBox while its painter is still active; its
                // destructor calls restore(), which has to come before echo.end().
                UnitBox box(echo, QRectF(0, 0, 420, 420));
                glyph(echo, white, white);
            }
            echo.end();
            p.save();
            // The opacity applies to the finished layer as a whole, so a spot where two strokes
            // cross is as faint as the rest.
            p.setOpacity(0.045);
            // The layer spans x 440 to 860 and y -40 to 380, so the card's top and right edges
            // crop the echo.
            p.drawImage(QPointF(440, -40), layer);
            p.restore();
        }

        // From here on the positions are fixed pixels for the 750 x 470 card: 235 is half its
        // height, and x 212 keeps the symbol left of the buttons. A card of another size would
        // need new numbers, since only the ground and the washes follow the size argument.
        const QPointF centre(212, 235);
        QRadialGradient glow(centre, 330);
        glow.setColorAt(0.0, withAlpha(tint, 0.75));
        glow.setColorAt(0.45, withAlpha(tint, 0.22));
        glow.setColorAt(1.0, withAlpha(tint, 0.0));
        p.fillRect(all, glow);

        // Fine rings around the symbol, the set's echo of the sun.
        p.setBrush(Qt::NoBrush);
        // The rings get fainter as they grow: radius 205 at alpha 0.12, 245 at 0.08 and 285 at
        // 0.04. The outer two pass beyond the card and are cut off at its edges.
        for (int i = 1; i <= 3; ++i) {
            p.setPen(QPen(withAlpha(white, 0.16 - i * 0.04), 2));
            p.drawEllipse(centre, 165 + i * 40.0, 165 + i * 40.0);
        }
        p.setPen(QPen(withAlpha(white, 0.35), 3));
        // Partly transparent, so that the glow still tints the disc while the glyph gets a darker
        // ground. It has to be drawn after the glow and before the glyph.
        p.setBrush(withAlpha(deep, 0.6));
        p.drawEllipse(centre, 165, 165);

        // The corners of this 250-pixel box lie about 177 from the centre, outside the disc's
        // radius of 165; a glyph that fills its corners would reach over the rim.
        UnitBox box(p, QRectF(centre.x() - 125, centre.y() - 125, 250, 250));
        glyph(p, white, accent);
    };
}

void drawBackground(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    QLinearGradient ground(all.topLeft(), all.bottomLeft());
    ground.setColorAt(0.0, QColor(0x20, 0x22, 0x24));
    ground.setColorAt(1.0, QColor(0x08, 0x08, 0x09));
    // This opaque fill covers the whole picture, and the layers above it only blend onto it. That
    // lets render() store the background without alpha.
    p.fillRect(all, ground);

    QColor warm = accent;
    warm.setAlphaF(0.05);
    // Fading to the accent at alpha 0 keeps the hue constant along the gradient.
    QColor none = accent;
    none.setAlphaF(0.0);
    QRadialGradient glow(QPointF(size.width() / 2, size.height() * 0.4), size.width() * 0.55);
    glow.setColorAt(0.0, warm);
    glow.setColorAt(1.0, none);
    p.fillRect(all, glow);

    // Broad, faint rays from a sun above the top edge, fading as they fall.
    const QPointF origin(size.width() / 2, -size.height() * 0.35);
    const qreal reach = size.height() * 1.5;
    QRadialGradient fade(origin, reach);
    fade.setColorAt(0.2, QColor(255, 255, 255, 6));
    fade.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    // Odd steps from -7 to 7 give eight rays, 14 degrees apart and 4 degrees wide, at 7, 21, 35
    // and 49 degrees to either side of straight down. None falls exactly on the middle line.
    for (int i = -7; i <= 7; i += 2) {
        const qreal a0 = qDegreesToRadians(-90.0 + i * 7.0 - 2.0);
        const qreal a1 = qDegreesToRadians(-90.0 + i * 7.0 + 2.0);
        QPolygonF ray;
        // The sine is negated because y grows downwards: at -90 degrees, -sin is +1, which points
        // down the screen. The flat far end of the triangle does not show, as the fade reaches
        // zero there.
        ray << origin << origin + QPointF(qCos(a0), -qSin(a0)) * reach
            << origin + QPointF(qCos(a1), -qSin(a1)) * reach;
        p.drawPolygon(ray);
    }
}

// --- Controls ----------------------------------------------------------------

void drawSwitch(QPainter &p, const QSizeF &size, bool on)
{
    // An 80 x 48 switch has a track of 74 x 38, hence an end radius of 19 and a knob radius of 13.
    // The knob's centre is at x 58 when on and x 22 when off.
    const QRectF track = QRectF(QPointF(0, 0), size).adjusted(3, 5, -3, -5);
    const qreal radius = track.height() / 2;
    const qreal knobRadius = radius - 6;
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRoundedRect(track, radius, radius);
        p.setBrush(white);
        p.drawEllipse(QPointF(track.right() - radius, track.center().y()), knobRadius, knobRadius);
    } else {
        p.setPen(QPen(grey, 3));
        p.setBrush(panel);
        // Inset by half the 3-pixel pen, with the radius reduced by the same amount, so that the
        // outline's outer edge follows the shape of the yellow track.
        p.drawRoundedRect(track.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(grey);
        // The grey knob is 2 pixels smaller in radius than the white one, which leaves more room
        // inside the outlined track.
        p.drawEllipse(QPointF(track.left() + radius, track.center().y()), knobRadius - 2,
                      knobRadius - 2);
    }
}

// Selects one still picture. The pulse comes from showing Blink and Active in turn; nothing in
// this code moves.
enum class ButtonState { Idle, Active, Blink };

// The round hold-to-activate button (128 x 128). Idle: dark with a grey
// ring; active: solid yellow; blink phase: dark with a yellow ring and halo,
// so that the alternation with the active picture shows as a pulse.
Draw roundButton(Glyph glyph, ButtonState state, qreal glyphScale = 1.15)
{
    return [glyph, state, glyphScale](QPainter &p, const QSizeF &size) {
        const QPointF c(size.width() / 2, size.height() / 2);
        // The 10 pixels outside the disc are room for the halo. At 128 pixels r is 54, and the
        // three states keep this outer radius by shrinking their path by half the pen: 2.5 for the
        // grey ring, none for the solid disc, 3.5 for the yellow ring.
        const qreal r = size.width() / 2 - 10;
        switch (state) {
        case ButtonState::Idle:
            p.setPen(QPen(grey, 5));
            p.setBrush(panel);
            p.drawEllipse(c, r - 2.5, r - 2.5);
            break;
        case ButtonState::Active:
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            p.drawEllipse(c, r, r);
            break;
        case ButtonState::Blink: {
            QRadialGradient halo(c, size.width() / 2);
            QColor strong = accent;
            strong.setAlphaF(0.55);
            QColor none = accent;
            none.setAlphaF(0.0);
            // Gradient stops are fractions of the halo radius: 54 / 64 - 0.02 is about 0.82. The
            // full strength thus begins slightly inside the ring's outer edge, so no dark gap
            // shows between ring and halo. The picture must be wider than 20 pixels, or r is no
            // longer positive.
            halo.setColorAt(r / (size.width() / 2) - 0.02, strong);
            halo.setColorAt(1.0, none);
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(c, size.width() / 2, size.height() / 2);
            p.setPen(QPen(accent, 7));
            p.setBrush(panel);
            // Drawn over the halo, whose colour also fills the middle; the panel brush covers that
            // part again.
            p.drawEllipse(c, r - 3.5, r - 3.5);
            break;
        }
        }
        // The glyph box is measured against the radius, not the diameter: 54 x 1.15 is 62 pixels,
        // and the reset arrow's 1.35 gives 73. Both fit well inside the 108-pixel disc.
        const qreal g = r * glyphScale;
        UnitBox box(p, QRectF(c.x() - g / 2, c.y() - g / 2, g, g));
        // As on the quick-start icons, the glyph is drawn in a single colour; ink stands out on
        // the yellow disc where white or accent would not.
        if (state == ButtonState::Active)
            glyph(p, ink, ink);
        else if (state == ButtonState::Blink)
            glyph(p, accent, accent);
        else
            glyph(p, white, white);
    };
}

// White chevrons for paging and scrolling; direction is where the tip points.
Draw pageArrow(Qt::Edge direction)
{
    return [direction](QPainter &p, const QSizeF &size) {
        const qreal w = size.width(), h = size.height();
        // The margin must exceed half the pen width: a 6-pixel round stroke reaches 3 pixels past
        // its path, so 2 stay free at the edge. For 50 x 28 pointing up, the points are (5, 23),
        // (25, 5) and (45, 23).
        const qreal m = 5;
        QPolygonF shape;
        switch (direction) {
        case Qt::TopEdge:
            shape << QPointF(m, h - m) << QPointF(w / 2, m) << QPointF(w - m, h - m);
            break;
        case Qt::BottomEdge:
            shape << QPointF(m, m) << QPointF(w / 2, h - m) << QPointF(w - m, m);
            break;
        case Qt::LeftEdge:
            shape << QPointF(w - m, m) << QPointF(m, h / 2) << QPointF(w - m, h - m);
            break;
        case Qt::RightEdge:
            shape << QPointF(m, m) << QPointF(w - m, h / 2) << QPointF(m, h - m);
            break;
        }
        p.setPen(linePen(white, 6));
        p.setBrush(Qt::NoBrush);
        // A polyline stays open; drawPolygon() would add the base and turn the chevron into a
        // triangle.
        p.drawPolyline(shape);
    };
}

// The value arrows of the up/down controls: a yellow rounded triangle.
Draw valueArrow(bool up)
{
    return [up](QPainter &p, const QSizeF &size) {
        const qreal w = size.width(), h = size.height();
        // In a 50 x 50 picture the triangle runs from y 10 to 39 and from x 3 to 47. The corner
        // radius of 6 is in pixels and does not grow with the picture.
        const qreal top = h * 0.2, bottom = h * 0.78;
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        if (up)
            p.drawPath(roundedTriangle({w * 0.06, bottom}, {w / 2, top}, {w * 0.94, bottom}, 6));
        else
            p.drawPath(roundedTriangle({w * 0.06, top}, {w * 0.94, top}, {w / 2, bottom}, 6));
    };
}

// The light drum behind a value: black digits sit on it. Shaded top and
// bottom so it reads as a wheel that turns when the value changes.
void drawWheel(QPainter &p, const QSizeF &size)
{
    // Inset by half the 2-pixel frame, so the line is not cut off at the picture's edge.
    const QRectF field = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QLinearGradient drum(field.topLeft(), field.bottomLeft());
    // The stops mirror each other about 0.5. In a 50-pixel picture the dark bands take up roughly
    // the top and bottom 10 pixels and leave the middle light for the digits.
    drum.setColorAt(0.0, QColor(0x9c, 0xa0, 0xa1));
    drum.setColorAt(0.22, QColor(0xf4, 0xf4, 0xf4));
    drum.setColorAt(0.5, white);
    drum.setColorAt(0.78, QColor(0xf4, 0xf4, 0xf4));
    drum.setColorAt(1.0, QColor(0x9c, 0xa0, 0xa1));
    p.setPen(QPen(frame, 2));
    p.setBrush(drum);
    p.drawRoundedRect(field, 7, 7);
}

void drawResetCircleArrow(QPainter &p, const QSizeF &size)
{
    LineWeight heavier(1.25);
    const qreal side = size.height();
    // The box is a square as high as the picture and centred across it: for 110 x 66 it is 66 wide
    // and starts at x 22. Mapping the glyph onto the full width would stretch it.
    UnitBox box(p, QRectF((size.width() - side) / 2, 0, side, side));
    Glyphs::resetArrow(p, white, accent);
}

// The PIN keypad. The twelve keys lie exactly where the PIN pages put their
// touch areas (keys of 163 x 68 at x 0, 168, 336 and y 0, 74, 147, 221 for
// the 500 x 290 layout, which the 500 x 350 layout stretches).
void drawKeypad(QPainter &p, const QSizeF &size)
{
    // Left and top edges in the 500 x 290 layout. They have to change together with the touch
    // areas on the PIN pages, or presses would land beside the drawn keys.
    const qreal xs[3] = {0, 168, 336};
    const qreal ys[4] = {0, 74, 147, 221};
    const QString labels[12] = {QStringLiteral("1"),  QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"),  QStringLiteral("5"), QStringLiteral("6"),
                                QStringLiteral("7"),  QStringLiteral("8"), QStringLiteral("9"),
                                QStringLiteral("OK"), QStringLiteral("0"), QString()};
    // Both factors are 1 at 500 x 290. At 500 x 350 only the vertical one grows, to about 1.21, so
    // keys and gaps get taller while the text and the backspace sign keep their pixel size.
    const qreal sx = size.width() / 500.0, sy = size.height() / 290.0;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Counts the keys row by row from 0: the bottom row holds 9 (OK), 10 (the zero) and 11
            // (backspace), whose label is empty because it is drawn as a shape.
            const int index = row * 3 + col;
            // The last column is one unit wider, so that it ends at 336 + 164 = 500, the full
            // width.
            const qreal width = col == 2 ? 164 : 163;
            const QRectF key(xs[col] * sx, ys[row] * sy, width * sx, 68 * sy);
            const QRectF body = key.adjusted(1.5, 1.5, -1.5, -1.5);
            const bool ok = index == 9;
            // The yellow OK key has no frame; the other keys get a 3-pixel one, and the body is
            // inset by 1.5 so that it stays within the key's area.
            p.setPen(ok ? QPen(Qt::NoPen) : QPen(frame, 3));
            p.setBrush(ok ? accent : panel);
            p.drawRoundedRect(body, 10, 10);
            if (index == 11) {
                // Backspace: a left-pointing tag with a cross in it.
                const QPointF c = body.center();
                // Offsets are pixels from the key's centre: the point is 30 to the left, the flat
                // end 28 to the right. The cross is centred at +6, near the middle of the straight
                // part, which runs from -14 to 28.
                QPainterPath tag;
                tag.moveTo(c.x() - 30, c.y());
                tag.lineTo(c.x() - 14, c.y() - 16);
                tag.lineTo(c.x() + 28, c.y() - 16);
                tag.lineTo(c.x() + 28, c.y() + 16);
                tag.lineTo(c.x() - 14, c.y() + 16);
                tag.closeSubpath();
                p.setPen(linePen(white, 4));
                p.setBrush(Qt::NoBrush);
                p.drawPath(tag);
                p.setPen(linePen(accent, 4));
                p.drawLine(c + QPointF(-1, -7), c + QPointF(13, 7));
                p.drawLine(c + QPointF(-1, 7), c + QPointF(13, -7));
                // Skips the text below, which would otherwise be drawn with an empty label.
                continue;
            }
            p.setPen(ok ? ink : white);
            p.setFont(ok ? roboto(QStringLiteral("Bold"), 30)
                         : roboto(QStringLiteral("Regular"), 38));
            p.drawText(body, Qt::AlignCenter, labels[index]);
        }
    }
}

void drawSpinner(QPainter &p, const QSizeF &size)
{
    const QPointF c(size.width() / 2, size.height() / 2);
    // The 9-pixel pen reaches 4.5 beyond the radius: in a 72-pixel picture r is 30 and the outer
    // edge 34.5, just inside the 36 available.
    const qreal r = size.width() / 2 - 6;
    QConicalGradient sweep(c, 90);
    QColor tail = accent;
    tail.setAlphaF(0.0);
    sweep.setColorAt(0.0, accent);
    sweep.setColorAt(0.85, tail);
    sweep.setColorAt(1.0, tail);
    // The gradient serves as the pen's brush, so the colour changes along the arc instead of
    // filling the circle.
    p.setPen(QPen(QBrush(sweep), 9, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // drawArc() counts in sixteenths of a degree from three o'clock: 90 x 16 is the top, and a
    // negative span runs clockwise.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 * 16, -330 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The radius is half the pen width, so the dot is as wide as the arc.
    p.drawEllipse(QPointF(c.x(), c.y() - r), 4.5, 4.5);
}

// --- Brand and flags -----------------------------------------------------------

void drawLogo(QPainter &p, const QSizeF &size)
{
    // A rising sun beside the word mark.
    const qreal h = size.height();
    const QPointF sunCentre(25, h * 0.66);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // Zero to 180 degrees, in sixteenths, is the upper half of the disc.
    p.drawPie(QRectF(sunCentre.x() - 14, sunCentre.y() - 14, 28, 28), 0, 180 * 16);
    p.setPen(linePen(accent, 3.5));
    // Five rays at 0, 45, 90, 135 and 180 degrees cover the same half circle. They run from 19 to
    // 26 pixels from the centre, which leaves a gap around the sun's radius of 14.
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(i * 45.0);
        const QPointF dir(qCos(a), -qSin(a));
        p.drawLine(sunCentre + dir * 19, sunCentre + dir * 26);
    }
    // The horizon lies at the height of the word mark's baseline below, so the two must move
    // together.
    p.drawLine(QPointF(2, sunCentre.y() + 4), QPointF(48, sunCentre.y() + 4));

    QFont font = roboto(QStringLiteral("Medium"), 40);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const QFontMetricsF metrics(font);
    const qreal left = 58;
    const qreal room = size.width() - left - 2;
    const qreal width = metrics.horizontalAdvance(QStringLiteral("brevanto"));
    // Shrinks the text when the font in use runs too wide. A 245-pixel logo has 185 pixels of
    // room; a word measuring 200 would get size 37. Rounding down errs on the narrow side.
    if (width > room)
        font.setPixelSize(qFloor(40 * room / width));
    p.setFont(font);
    p.setPen(white);
    p.drawText(QPointF(left, sunCentre.y() + 4), QStringLiteral("brevanto"));
}

void drawFlagFrame(QPainter &p, const QSizeF &size, const std::function<void(const QRectF &)> &fill)
{
    const QRectF disc = QRectF(QPointF(0, 0), size).adjusted(4, 4, -4, -4);
    p.save();
    // Limits the fill to the disc, so callers can paint plain rectangles and lines. The clip has
    // to be lifted before the ring is drawn, because half of the ring lies outside it; the ring
    // then covers the edge of the cut.
    p.setClipPath(circlePath(disc.center(), disc.width() / 2));
    fill(disc);
    p.restore();
    p.setPen(QPen(white, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.center(), disc.width() / 2, disc.height() / 2);
}

void drawFlagGerman(QPainter &p, const QSizeF &size)
{
    drawFlagFrame(p, size, [&p](const QRectF &r) {
        const qreal band = r.height() / 3;
        // The upper two bands are a pixel too tall and the next band paints over the excess, so no
        // seam shows where a boundary falls between two pixels. This relies on drawing from top to
        // bottom.
        p.fillRect(QRectF(r.left(), r.top(), r.width(), band + 1), QColor(0x00, 0x00, 0x00));
        p.fillRect(QRectF(r.left(), r.top() + band, r.width(), band + 1), QColor(0xdd, 0x00, 0x00));
        p.fillRect(QRectF(r.left(), r.top() + 2 * band, r.width(), band), QColor(0xff, 0xce, 0x00));
    });
}

void drawFlagBritish(QPainter &p, const QSizeF &size)
{
    drawFlagFrame(p, size, [&p](const QRectF &r) {
        const QColor blue(0x01, 0x21, 0x69), red(0xc8, 0x10, 0x2e);
        // A 125-pixel icon has a disc of 117, so u is 3.9. The field is square, so the diagonals
        // run at 45 degrees.
        const qreal u = r.height() / 30.0; // the flag's own unit: it is 30 high
        p.fillRect(r, blue);
        const QPointF c = r.center();
        p.setPen(QPen(Qt::white, 6 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        // The red diagonals are counterchanged: offset to one side of the
        // white in a pinwheel round the centre.
        const qreal off = 1.0 * u;
        p.setPen(QPen(red, 2 * u, Qt::SolidLine, Qt::FlatCap));
        const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        // Each shift is at right angles to its arm and makes a quarter turn from one arm to the
        // next. It moves the red line by 1.4 u: with a half width of 1 u, red reaches from 0.4 to
        // 2.4 u and stays within the white's 3 u.
        const QPointF shift[4] = {{-off, off}, {-off, -off}, {off, -off}, {off, off}};
        for (int i = 0; i < 4; ++i)
            p.drawLine(c + shift[i], corners[i] + shift[i]);
        // The upright cross comes after the diagonals to cover their meeting point, white before
        // red. Widths of 10 u and 6 u leave a white border of 2 u on either side.
        p.fillRect(QRectF(c.x() - 5 * u, r.top(), 10 * u, r.height()), Qt::white);
        p.fillRect(QRectF(r.left(), c.y() - 5 * u, r.width(), 10 * u), Qt::white);
        p.fillRect(QRectF(c.x() - 3 * u, r.top(), 6 * u, r.height()), red);
        p.fillRect(QRectF(r.left(), c.y() - 3 * u, r.width(), 6 * u), red);
    });
}

Draw mediaIcon(Glyph glyph)
{
    return [glyph](QPainter &p, const QSizeF &size) {
        LineWeight heavier(1.3);
        const qreal side = size.height();
        // Centred square as for the reset arrow: a 50 x 40 icon uses x 5 to 45. At a scale of 0.4,
        // a glyphLine() stroke becomes about 3.1 pixels instead of 2.4.
        UnitBox box(p, QRectF((size.width() - side) / 2, 0, side, side));
        glyph(p, white, accent);
    };
}

QVector<ArtworkCatalogue::Picture> buildCatalogue()
{
    const QSize menu(125, 125), header(50, 50), quick(144, 144), card(750, 470), button(128, 128);
    // One hue per component, only ever as a glow behind the white and yellow.
    const QColor warm(0xfe, 0x9c, 0x00), violet(0x8a, 0x5c, 0xd6), rose(0xd6, 0x57, 0x7a),
        ice(0x4f, 0xc3, 0xf7), green(0x8b, 0xc3, 0x4a), blue(0x1e, 0x6f, 0xd8);

    // The path is the key that find() compares, so it must match the caller's spelling exactly. If
    // a path were listed twice, the first entry would win.
    QVector<ArtworkCatalogue::Picture> list = {
        // Navigation arrows and value controls
        {"images/arrowUp.png", {50, 28}, pageArrow(Qt::TopEdge)},
        {"images/arrowDown.png", {50, 28}, pageArrow(Qt::BottomEdge)},
        {"images/arrowLeft.png", {28, 50}, pageArrow(Qt::LeftEdge)},
        {"images/arrowRight.png", {28, 50}, pageArrow(Qt::RightEdge)},
        {"images/Auswahl_Pfeil_oben.png", {50, 50}, valueArrow(true)},
        {"images/Auswahl_Pfeil_unten.png", {50, 50}, valueArrow(false)},
        {"images/Auswahl_Walze_gross.png", {265, 50}, drawWheel},
        {"images/Auswahl_Walze_mittel.png", {135, 50}, drawWheel},
        {"images/Auswahl_Walze_klein.png", {50, 50}, drawWheel},
        {"images/operation/onSwitch2.png",
         {80, 48},
         [](QPainter &p, const QSizeF &s) { drawSwitch(p, s, true); }},
        {"images/operation/offSwitch2.png",
         {80, 48},
         [](QPainter &p, const QSizeF &s) { drawSwitch(p, s, false); }},
        {"images/Start_Button_aus.png", button, roundButton(Glyphs::play, ButtonState::Idle)},
        {"images/Start_Button_an.png", button, roundButton(Glyphs::play, ButtonState::Active)},
        {"images/Start_Button_blink.png", button, roundButton(Glyphs::play, ButtonState::Blink)},
        {"images/Reset_Button_aus.png", button,
         roundButton(Glyphs::resetArrow, ButtonState::Idle, 1.35)},
        {"images/Reset_Button_an.png", button,
         roundButton(Glyphs::resetArrow, ButtonState::Active, 1.35)},
        {"images/Reset_Circle_Arrow.png", {110, 66}, drawResetCircleArrow},
        {"images/keyPad.png", {500, 290}, drawKeypad},
        {"images/spinner.png", {72, 72}, drawSpinner},
        // Header
        {"images/logo.png", {245, 53}, drawLogo},
        {"images/storeIcon.png", header, headerIcon(Glyphs::store)},
        {"images/backIcon.png", header, headerIcon(Glyphs::back)},
        {"images/homeIcon.png", header, headerIcon(Glyphs::home)},
        // Service menu: tiles, page titles, quick switches
        {"images/languageIcon.png", menu, menuIcon(Glyphs::globe)},
        {"images/bildvideoIcon.png", menu, menuIcon(Glyphs::pictureVideo)},
        {"images/date_timeIcon.png", menu, menuIcon(Glyphs::calendarClock)},
        {"images/timerIcon.png", menu, menuIcon(Glyphs::stopwatch)},
        {"images/maxTanningIcon.png", menu, menuIcon(Glyphs::hourglass)},
        {"images/hoursIcon.png", menu, menuIcon(Glyphs::hourCounter)},
        {"images/preselectIcon.png", menu, menuIcon(Glyphs::preselection)},
        {"images/audioIcon.png", menu, menuIcon(Glyphs::speaker)},
        {"images/btIcon.png", menu, menuIcon(Glyphs::wireless)},
        {"images/aquaIcon.png", menu, menuIcon(Glyphs::water)},
        {"images/aromaIcon.png", menu, menuIcon(Glyphs::aroma)},
        {"images/airconIcon.png", menu, menuIcon(Glyphs::fan)},
        {"images/UVIcon.png", menu, menuIcon(Glyphs::lampTubes)},
        {"images/serviceIcon.png", menu, menuIcon(Glyphs::gear)},
        {"images/eventlogIcon.png", menu, menuIcon(Glyphs::eventLog)},
        {"images/decoLightIcon.png", menu, menuIcon(Glyphs::bulb)},
        {"images/kivaroIcon.png", menu, menuIcon(Glyphs::skinSensor)},
        {"images/languageIconDE.png", menu, drawFlagGerman},
        {"images/languageIconGB.png", menu, drawFlagBritish},
        // Media library
        {"images/mediaVideo.png", {50, 40}, mediaIcon(Glyphs::filmStrip)},
        {"images/mediaImage.png", {50, 40}, mediaIcon(Glyphs::landscape)},
        // Operation screen
        {"images/operation/background.png", {1280, 800}, drawBackground},
        {"images/operation/sun.png", card, cardPicture(Glyphs::sun, warm)},
        {"images/operation/audio.png", card, cardPicture(Glyphs::music, violet)},
        {"images/operation/vocara.png", card, cardPicture(Glyphs::voice, rose)},
        {"images/operation/aircon.png", card, cardPicture(Glyphs::fan, ice)},
        {"images/operation/aroma.png", card, cardPicture(Glyphs::aroma, green)},
        {"images/operation/aqua.png", card, cardPicture(Glyphs::water, blue)},
    };
    const struct
    {
        const char *name;
        Glyph glyph;
    } quickStart[] = {
        {"Sun", Glyphs::sun},    {"Audio", Glyphs::music}, {"Vocara", Glyphs::voice},
        {"Aircon", Glyphs::fan}, {"Aroma", Glyphs::aroma}, {"RuriRavo", Glyphs::water},
    };
    for (const auto &entry : quickStart) {
        // "Sun" yields images/operation/iconSunOn.png and iconSunOff.png. The names are part of
        // the lookup key, so renaming one here changes the path a caller has to ask for.
        const QString base = QStringLiteral("images/operation/icon") + QLatin1String(entry.name);
        list.append({base + QStringLiteral("On.png"), quick, quickStartIcon(entry.glyph, true)});
        list.append({base + QStringLiteral("Off.png"), quick, quickStartIcon(entry.glyph, false)});
    }
    return list;
}

} // namespace

// A picture without a single transparent pixel is stored without an alpha
// channel: the scene graph then draws it as opaque and blends nothing, which
// matters for the full-screen background drawn on every frame.
static bool isOpaque(const QImage &image)
{
    // Reads the pixels as 32-bit values with alpha, so the image must be in such a format, as
    // render() makes it. The scan stops at the first pixel that is not fully opaque; an image
    // without pixels counts as opaque.
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

const QVector<ArtworkCatalogue::Picture> &ArtworkCatalogue::pictures()
{
    // Built at the first call and kept until the program ends, so references and pointers to its
    // entries stay valid.
    static const QVector<Picture> catalogue = buildCatalogue();
    return catalogue;
}

const ArtworkCatalogue::Picture *ArtworkCatalogue::find(const QString &path)
{
    // A linear search with an exact, case-sensitive comparison; an unknown path gives a null
    // pointer, which the caller has to check.
    for (const Picture &picture : pictures()) {
        if (picture.path == path)
            return &picture;
    }
    return nullptr;
}

QImage ArtworkCatalogue::render(const Picture &picture)
{
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    // Needed because a new QImage is not cleared: parts that no drawing touches, such as the
    // corners around a disc, would otherwise hold random pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture.draw(painter, QSizeF(picture.size));
    // Painting must be finished before the pixels are examined and the image is converted or
    // returned.
    painter.end();
    // The result's format therefore depends on what was drawn: pictures with clear corners, like
    // the keypad, keep their alpha channel.
    return isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
}
