/*
 * Draws line icons with QPainter, one function per icon, on coordinates that lie within a square
 * of 100 by 100 units. The functions do not fit the icon to a target, so the painter's transform
 * has to map that square to the wanted place and size. Each takes a line colour and an accent
 * colour, sets its own pen and brush before drawing, and leaves them changed on return. Small
 * helpers switch between outline and fill and supply points, waves, arrow heads and clock faces.
 * Order matters throughout, as later shapes cover earlier ones and pen and brush stay in force
 * until the next switch.
 */
#include "glyphs.h"

#include "artkit.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace ArtKit;

namespace {

// Clears the brush as well as setting the pen, because a brush left by an earlier fill would also
// fill the open paths drawn here as plain lines, such as hills or a cradle.
void strokeOnly(QPainter &p, const QColor &color, qreal width = glyphLine())
{
    p.setPen(linePen(color, width));
    p.setBrush(Qt::NoBrush);
}

// Drops the pen so that the shape ends exactly at its coordinates; a leftover pen would widen it
// by half the line width on every side.
void fillOnly(QPainter &p, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
}

// Angles run counterclockwise from three o'clock, the same sense as drawArc and arcTo. The sine is
// subtracted because y grows downwards: radius 41 at 90 degrees round (50, 50) gives (50, 9),
// above the centre.
QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal r = qDegreesToRadians(degrees);
    return {centre.x() + radius * qCos(r), centre.y() - radius * qSin(r)};
}

// A sine wave from (x, top) to (x, bottom), used for scent and water.
QPainterPath wave(qreal x, qreal top, qreal bottom, qreal amplitude, qreal periods,
                  bool vertical = true)
{
    QPainterPath path;
    // Forty segments need forty-one points, so the loop includes the last index and the path ends
    // exactly at bottom. At two periods this leaves twenty segments for each period.
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal along = top + (bottom - top) * t;
        const qreal across = x + amplitude * qSin(t * periods * 2 * M_PI);
        // With vertical false the axes swap: x becomes the height of the centre line, and top and
        // bottom become the left and right ends. So wave(84, 14, 86, 4, 2.0, false) runs from x =
        // 14 to x = 86 round y = 84.
        const QPointF point = vertical ? QPointF(across, along) : QPointF(along, across);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// The direction is where the tip points, in the angles polar uses. The two rear corners lie size
// units from the tip, 32 degrees either side of the reverse direction. With direction 180 and size
// 24 they fall about 20.4 to the right of the tip and 12.7 above and below it.
QPainterPath arrowHead(QPointF tip, qreal directionDegrees, qreal size)
{
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(polar(tip, size, directionDegrees + 180 - 32));
    path.lineTo(polar(tip, size, directionDegrees + 180 + 32));
    path.closeSubpath();
    return path;
}

// The hands stand at three o'clock, the longer one pointing up. The face is not filled, so
// whatever lies beneath shows through unless the caller covers it first.
void clockFace(QPainter &p, QPointF centre, qreal radius, const QColor &line, const QColor &accent,
               qreal width = glyphLine())
{
    strokeOnly(p, line, width);
    p.drawEllipse(centre, radius, radius);
    p.setPen(linePen(accent, width));
    p.drawLine(centre, centre + QPointF(0, -radius * 0.58));
    p.drawLine(centre, centre + QPointF(radius * 0.45, 0));
}

} // namespace

namespace Glyphs {

void sun(QPainter &p, const QColor &line, const QColor &accent)
{
    const QPointF c(50, 50);
    fillOnly(p, accent);
    p.drawEllipse(c, 19, 19);
    p.setPen(linePen(line));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 45.0;
        // Even steps are the upright and level rays and reach 41; the diagonal ones stop at 37.
        // They start at 29, ten units clear of the disc.
        p.drawLine(polar(c, 29, a), polar(c, i % 2 ? 37 : 41, a));
    }
}

void music(QPainter &p, const QColor &line, const QColor &accent)
{
    // Two beamed eighth notes.
    fillOnly(p, accent);
    // Each head is drawn round the origin under its own shift and tilt. Without the restore, the
    // second head would inherit the first one's transform, and the stems and beam would be
    // displaced as well.
    for (const QPointF &head : {QPointF(30, 73), QPointF(70, 65)}) {
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.drawEllipse(QPointF(0, 0), 12, 8.5);
        p.restore();
    }
    strokeOnly(p, line);
    p.drawLine(QPointF(40, 70), QPointF(40, 26));
    p.drawLine(QPointF(80, 62), QPointF(80, 18));
    fillOnly(p, line);
    // The beam is drawn over the stems and hides their upper ends: at x = 40 it covers roughly y =
    // 18 to 30, and that stem starts at 26.
    QPainterPath beam;
    beam.moveTo(37, 19);
    beam.lineTo(83, 10);
    beam.lineTo(83, 22);
    beam.lineTo(37, 31);
    beam.closeSubpath();
    p.drawPath(beam);
}

void voice(QPainter &p, const QColor &line, const QColor &accent)
{
    // A microphone with the sound it picks up.
    fillOnly(p, accent);
    // The corner radius is half the width of 24, which turns both ends into half circles.
    p.drawRoundedRect(QRectF(38, 12, 24, 42), 12, 12);
    strokeOnly(p, line);
    QPainterPath cradle;
    cradle.moveTo(28, 42);
    cradle.cubicTo(28, 72, 72, 72, 72, 42);
    p.drawPath(cradle);
    // The cradle curve bottoms out at y = 64.5, so the stand starting at 65 meets it.
    p.drawLine(QPointF(50, 65), QPointF(50, 82));
    p.drawLine(QPointF(36, 84), QPointF(64, 84));
    // QPainter counts arc angles in sixteenths of a degree, hence the factor 16. This arc runs
    // from 120 to 240 degrees and bulges left; the next runs from -60 to 60 and bulges right.
    p.drawArc(QRectF(6, 18, 24, 30), 120 * 16, 120 * 16);
    p.drawArc(QRectF(70, 18, 24, 30), -60 * 16, 120 * 16);
}

void fan(QPainter &p, const QColor &line, const QColor &accent)
{
    const QPointF c(50, 50);
    strokeOnly(p, line);
    p.drawEllipse(c, 40, 40);
    // The blade has its root at the origin, so moving the origin to the hub and turning by 120
    // degrees repeats it in place. The hub is painted last to cover the roots where they meet.
    QPainterPath blade;
    blade.moveTo(0, 0);
    blade.cubicTo(-14, -6, -14, -30, 2, -33);
    blade.cubicTo(14, -33, 14, -14, 0, 0);
    fillOnly(p, accent);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 120.0 + 15);
        p.drawPath(blade);
        p.restore();
    }
    fillOnly(p, line);
    p.drawEllipse(c, 6, 6);
}

void aroma(QPainter &p, const QColor &line, const QColor &accent)
{
    // A bowl with scent rising from it.
    QPainterPath bowl;
    bowl.moveTo(20, 60);
    bowl.lineTo(80, 60);
    bowl.cubicTo(80, 78, 66, 86, 50, 86);
    bowl.cubicTo(34, 86, 20, 78, 20, 60);
    bowl.closeSubpath();
    fillOnly(p, accent);
    p.drawPath(bowl);
    strokeOnly(p, line);
    // The waves are given their lower end first, which works because the step between the ends is
    // signed. They start at y = 50, ten units above the rim.
    for (qreal x : {36.0, 50.0, 64.0})
        p.drawPath(wave(x, 50, 14, 5, 1.0));
}

void water(QPainter &p, const QColor &line, const QColor &accent)
{
    QPainterPath drop;
    drop.moveTo(50, 10);
    drop.cubicTo(50, 10, 28, 38, 28, 54);
    // The arc starts at (28, 54), where the left side ended, and sweeps under the drop to (72,
    // 54). A different start angle would add a stray connecting line.
    drop.arcTo(QRectF(28, 32, 44, 44), 180, 180);
    drop.cubicTo(72, 38, 50, 10, 50, 10);
    drop.closeSubpath();
    fillOnly(p, accent);
    p.drawPath(drop);
    strokeOnly(p, line);
    p.drawPath(wave(84, 14, 86, 4, 2.0, false));
}

void globe(QPainter &p, const QColor &line, const QColor &accent)
{
    const QPointF c(50, 50);
    strokeOnly(p, line);
    p.drawEllipse(c, 38, 38);
    p.drawEllipse(c, 16, 38);
    // These lines end 34 units from the middle, just inside the circle, whose half width at this
    // height is about 35.3.
    p.drawLine(QPointF(16, 36), QPointF(84, 36));
    p.drawLine(QPointF(16, 64), QPointF(84, 64));
    p.setPen(linePen(accent));
    p.drawLine(QPointF(12, 50), QPointF(88, 50));
}

void pictureVideo(QPainter &p, const QColor &line, const QColor &accent)
{
    strokeOnly(p, line);
    p.drawRoundedRect(QRectF(10, 18, 62, 48), 6, 6);
    QPainterPath hills;
    hills.moveTo(16, 60);
    hills.lineTo(32, 40);
    hills.lineTo(44, 52);
    hills.lineTo(52, 44);
    hills.lineTo(66, 60);
    p.drawPath(hills);
    p.drawEllipse(QPointF(56, 31), 4, 4);
    // The badge comes after the frame because it has to cover the frame's lower right corner. The
    // play mark's corners average to (68, 66), the centre of the badge.
    fillOnly(p, accent);
    p.drawEllipse(QPointF(68, 66), 22, 22);
    fillOnly(p, ink);
    p.drawPath(roundedTriangle({62, 55}, {62, 77}, {80, 66}, 2.5));
}

void calendarClock(QPainter &p, const QColor &line, const QColor &accent)
{
    strokeOnly(p, line);
    p.drawRoundedRect(QRectF(10, 20, 60, 58), 6, 6);
    p.drawLine(QPointF(10, 36), QPointF(70, 36));
    p.drawLine(QPointF(25, 12), QPointF(25, 26));
    p.drawLine(QPointF(55, 12), QPointF(55, 26));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawPoint(QPointF(22 + col * 13, 49 + row * 13));
    // The ink disc blanks the calendar's corner and the nearest day dot before the clock goes on
    // top. Its radius of 24 leaves a margin of five round the clock. The colours are swapped in
    // the clock call, giving an accent ring with hands in the line colour.
    fillOnly(p, ink);
    p.drawEllipse(QPointF(68, 68), 24, 24);
    clockFace(p, QPointF(68, 68), 19, accent, line);
}

void stopwatch(QPainter &p, const QColor &line, const QColor &accent)
{
    const QPointF c(50, 56);
    fillOnly(p, accent);
    QPainterPath sector;
    sector.moveTo(c);
    // A negative sweep runs clockwise, so the sector goes from twelve o'clock to four o'clock, a
    // third of the dial. Starting the path at the centre makes arcTo add the first straight edge,
    // and closing it adds the second.
    sector.arcTo(QRectF(c.x() - 24, c.y() - 24, 48, 48), 90, -120);
    sector.closeSubpath();
    p.drawPath(sector);
    strokeOnly(p, line);
    p.drawEllipse(c, 32, 32);
    p.drawLine(QPointF(50, 24), QPointF(50, 16));
    p.drawLine(QPointF(42, 12), QPointF(58, 12));
    p.drawLine(polar(c, 32, 45), polar(c, 40, 45));
}

void hourglass(QPainter &p, const QColor &line, const QColor &accent)
{
    fillOnly(p, accent);
    QPainterPath sand;
    sand.moveTo(50, 60);
    sand.lineTo(68, 80);
    sand.lineTo(32, 80);
    sand.closeSubpath();
    // A second moveTo keeps the upper sand apart from the lower heap within one path.
    sand.moveTo(38, 34);
    sand.lineTo(62, 34);
    sand.lineTo(50, 46);
    sand.closeSubpath();
    p.drawPath(sand);
    strokeOnly(p, line);
    p.drawLine(QPointF(24, 12), QPointF(76, 12));
    p.drawLine(QPointF(24, 88), QPointF(76, 88));
    // The two sides are separate open curves, eight units apart at the neck. The bars drawn above
    // close them at top and bottom.
    QPainterPath glass;
    glass.moveTo(30, 12);
    glass.cubicTo(30, 38, 46, 44, 46, 50);
    glass.cubicTo(46, 56, 30, 62, 30, 88);
    glass.moveTo(70, 12);
    glass.cubicTo(70, 38, 54, 44, 54, 50);
    glass.cubicTo(54, 56, 70, 62, 70, 88);
    p.drawPath(glass);
}

void hourCounter(QPainter &p, const QColor &line, const QColor &accent)
{
    const QPointF c(50, 52);
    clockFace(p, c, 24, line, accent);
    // An arrow running round the clock: hours add up.
    strokeOnly(p, accent);
    // The sweep ends at 410 degrees, which is 50, leaving a gap of 60 degrees at the top.
    p.drawArc(QRectF(c.x() - 38, c.y() - 38, 76, 76), 110 * 16, 300 * 16);
    fillOnly(p, accent);
    p.drawPath(arrowHead(polar(c, 38, 110) + QPointF(-4, 2), 200, 16));
}

void preselection(QPainter &p, const QColor &line, const QColor &accent)
{
    fillOnly(p, accent);
    p.drawEllipse(QPointF(22, 26), 11, 11);
    // The tick needs the ink colour to show on the accent disc and a thinner pen to fit inside it.
    // The next strokeOnly brings back the line colour and full width for the rows.
    strokeOnly(p, ink, glyphLine() * 0.8);
    QPainterPath tick;
    tick.moveTo(16, 26);
    tick.lineTo(21, 31);
    tick.lineTo(28, 21);
    p.drawPath(tick);
    strokeOnly(p, line);
    p.drawLine(QPointF(42, 26), QPointF(88, 26));
    for (qreal y : {52.0, 76.0}) {
        p.drawEllipse(QPointF(22, y), 9, 9);
        p.drawLine(QPointF(42, y), QPointF(80, y));
    }
}

void speaker(QPainter &p, const QColor &line, const QColor &accent)
{
    QPainterPath body;
    body.moveTo(12, 38);
    body.lineTo(28, 38);
    body.lineTo(50, 18);
    body.lineTo(50, 82);
    body.lineTo(28, 62);
    body.lineTo(12, 62);
    body.closeSubpath();
    // Pen and brush share the accent colour, so the body grows by half the line width and its
    // corners take the pen's join.
    p.setPen(linePen(accent));
    p.setBrush(accent);
    p.drawPath(body);
    strokeOnly(p, line);
    p.drawArc(QRectF(44, 34, 24, 32), -50 * 16, 100 * 16);
    p.drawArc(QRectF(40, 20, 44, 60), -50 * 16, 100 * 16);
}

void wireless(QPainter &p, const QColor &line, const QColor &accent)
{
    // A phone sending sound over the air.
    strokeOnly(p, line);
    p.drawRoundedRect(QRectF(16, 14, 34, 72), 7, 7);
    p.drawLine(QPointF(28, 76), QPointF(38, 76));
    strokeOnly(p, accent);
    const QPointF c(52, 40);
    // The arcs share a centre just right of the phone's edge and reach x = 64, 76 and 88.
    for (qreal r : {12.0, 24.0, 36.0})
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
}

void lampTubes(QPainter &p, const QColor &line, const QColor &accent)
{
    // A lamp canopy with its tubes, shining down.
    strokeOnly(p, line);
    p.drawRoundedRect(QRectF(10, 14, 80, 32), 9, 9);
    fillOnly(p, accent);
    p.drawRoundedRect(QRectF(20, 22, 60, 6), 3, 3);
    p.drawRoundedRect(QRectF(20, 32, 60, 6), 3, 3);
    strokeOnly(p, accent);
    // Rays are 13 apart at the top and 19 apart at the bottom, so they fan out: the leftmost runs
    // from x = 24 to 12, while the middle one is vertical.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(50 + i * 13, 58), QPointF(50 + i * 19, 86));
}

void gear(QPainter &p, const QColor &line, const QColor &accent)
{
    const QPointF c(50, 50);
    QPainterPath outline;
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * 360.0 / teeth;
        // Each tooth spans 30 degrees at its root and 18 at its tip, with the points in rising
        // angle. Teeth repeat every 45 degrees, so the line to the next tooth's first point
        // bridges a valley of 15 degrees.
        const QPointF points[4] = {polar(c, 28, a - 15), polar(c, 39, a - 9), polar(c, 39, a + 9),
                                   polar(c, 28, a + 15)};
        if (i == 0)
            outline.moveTo(points[0]);
        else
            outline.lineTo(points[0]);
        for (int k = 1; k < 4; ++k)
            outline.lineTo(points[k]);
    }
    outline.closeSubpath();
    strokeOnly(p, line);
    p.drawPath(outline);
    strokeOnly(p, accent);
    p.drawEllipse(c, 12, 12);
}

void eventLog(QPainter &p, const QColor &line, const QColor &accent)
{
    QPainterPath sheet;
    sheet.moveTo(20, 10);
    sheet.lineTo(62, 10);
    sheet.lineTo(80, 28);
    sheet.lineTo(80, 90);
    sheet.lineTo(20, 90);
    sheet.closeSubpath();
    strokeOnly(p, line);
    p.drawPath(sheet);
    p.drawPolyline(QPolygonF({{60, 10}, {60, 30}, {80, 30}}));
    for (qreal y : {44.0, 58.0, 72.0}) {
        // Both styles are set again for every row, since the dot needs a fill without outline and
        // the line needs a pen.
        fillOnly(p, accent);
        p.drawEllipse(QPointF(33, y), 4, 4);
        strokeOnly(p, line);
        p.drawLine(QPointF(44, y), QPointF(68, y));
    }
}

void bulb(QPainter &p, const QColor &line, const QColor &accent)
{
    QPainterPath glass;
    glass.moveTo(40, 66);
    glass.cubicTo(40, 56, 26, 50, 26, 36);
    glass.cubicTo(26, 22, 37, 12, 50, 12);
    glass.cubicTo(63, 12, 74, 22, 74, 36);
    glass.cubicTo(74, 50, 60, 56, 60, 66);
    glass.closeSubpath();
    fillOnly(p, accent);
    p.drawPath(glass);
    strokeOnly(p, line);
    p.drawLine(QPointF(40, 76), QPointF(60, 76));
    p.drawLine(QPointF(43, 86), QPointF(57, 86));
    // The filament is drawn in ink over the filled glass. Its two posts start at the low points of
    // the zigzag and stop at y = 64, just above the foot of the glass.
    strokeOnly(p, ink, glyphLine() * 0.7);
    p.drawPolyline(QPolygonF({{43, 40}, {47, 50}, {50, 44}, {53, 50}, {57, 40}}));
    p.drawLine(QPointF(47, 50), QPointF(47, 64));
    p.drawLine(QPointF(53, 50), QPointF(53, 64));
}

void skinSensor(QPainter &p, const QColor &line, const QColor &accent)
{
    // A sensor head reading the skin below it.
    QPainterPath beam;
    beam.moveTo(42, 36);
    beam.lineTo(58, 36);
    beam.lineTo(70, 66);
    beam.lineTo(30, 66);
    beam.closeSubpath();
    // Only this copy is made translucent, so the sensor head below still gets the full accent
    // colour.
    QColor soft = accent;
    soft.setAlphaF(0.45);
    fillOnly(p, soft);
    p.drawPath(beam);
    fillOnly(p, accent);
    // Half a turn from zero degrees gives the upper half of the circle, with its flat side at y =
    // 30 where the bar is drawn.
    p.drawChord(QRectF(32, 12, 36, 36), 0, 180 * 16);
    strokeOnly(p, line);
    p.drawLine(QPointF(28, 30), QPointF(72, 30));
    p.drawPath(wave(76, 10, 90, 4, 2.0, false));
    p.drawLine(QPointF(22, 90), QPointF(78, 90));
}

void store(QPainter &p, const QColor &line, const QColor &accent)
{
    strokeOnly(p, line);
    p.drawPolyline(QPolygonF({{14, 58}, {14, 86}, {86, 86}, {86, 58}}));
    strokeOnly(p, accent);
    p.drawLine(QPointF(50, 12), QPointF(50, 62));
    p.drawPath(chevron({50, 66}, 20, -20));
}

void back(QPainter &p, const QColor &line, const QColor &accent)
{
    strokeOnly(p, line);
    QPainterPath turn;
    turn.moveTo(22, 36);
    turn.lineTo(62, 36);
    turn.cubicTo(78, 36, 88, 48, 88, 60);
    turn.cubicTo(88, 74, 78, 84, 62, 84);
    turn.lineTo(40, 84);
    p.drawPath(turn);
    strokeOnly(p, accent);
    QPainterPath head;
    head.moveTo(36, 18);
    head.lineTo(16, 36);
    head.lineTo(36, 54);
    p.drawPath(head);
}

void home(QPainter &p, const QColor &line, const QColor &accent)
{
    strokeOnly(p, accent);
    p.drawPolyline(QPolygonF({{10, 48}, {50, 12}, {90, 48}}));
    strokeOnly(p, line);
    // The walls start at y = 42, a little below the roof, which passes x = 22 at about 37. The
    // floor line also closes the foot of the door.
    p.drawPolyline(QPolygonF({{22, 42}, {22, 88}, {78, 88}, {78, 42}}));
    p.drawPolyline(QPolygonF({{42, 88}, {42, 64}, {58, 64}, {58, 88}}));
}

// The line colour is left unnamed because this icon uses the accent alone.
void play(QPainter &p, const QColor &, const QColor &accent)
{
    fillOnly(p, accent);
    // The triangle sits right of the middle by its outline, but its corners average to x = 49.3,
    // which keeps it visually centred.
    p.drawPath(roundedTriangle({34, 22}, {34, 78}, {80, 50}, 6));
}

void resetArrow(QPainter &p, const QColor &line, const QColor &accent)
{
    const QPointF c(50, 54);
    const qreal r = 33;
    strokeOnly(p, line);
    // The arc covers 290 degrees from 95 and ends at 25, leaving a 70 degree opening at the upper
    // right.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 95 * 16, 290 * 16);
    fillOnly(p, accent);
    p.drawPath(arrowHead(polar(c, r, 95) + QPointF(-8, 0), 180, 24));
}

void filmStrip(QPainter &p, const QColor &line, const QColor &accent)
{
    strokeOnly(p, line);
    p.drawRoundedRect(QRectF(8, 14, 84, 72), 8, 8);
    fillOnly(p, line);
    for (int i = 0; i < 5; ++i) {
        // Five holes at a pitch of 15.5 span x = 16 to 85 inside the frame's 8 to 92. The two rows
        // mirror each other about y = 50, so a change to one needs the same change to the other.
        p.drawRect(QRectF(16 + i * 15.5, 20, 7, 6));
        p.drawRect(QRectF(16 + i * 15.5, 74, 7, 6));
    }
    fillOnly(p, accent);
    p.drawPath(roundedTriangle({40, 36}, {40, 64}, {64, 50}, 3));
}

void landscape(QPainter &p, const QColor &line, const QColor &accent)
{
    strokeOnly(p, line);
    p.drawRoundedRect(QRectF(8, 14, 84, 72), 8, 8);
    fillOnly(p, accent);
    p.drawEllipse(QPointF(68, 34), 8, 8);
    strokeOnly(p, line);
    // The ridge stays an open path, so no base line is drawn between its two feet.
    QPainterPath hills;
    hills.moveTo(14, 78);
    hills.lineTo(38, 46);
    hills.lineTo(56, 68);
    hills.lineTo(66, 58);
    hills.lineTo(86, 78);
    p.drawPath(hills);
}

} // namespace Glyphs
