/*
 * Supplies the pens, paths, font and two scope guards that the pictures are drawn with. UnitBox
 * changes the painter's coordinates and LineWeight a file-wide factor that glyphLine() reads; both
 * put the old state back when they go out of scope, so they must be local variables that outlive
 * the drawing they serve.
 */
#include "artkit.h"

#include <QFont>
#include <QLineF>
#include <QPainter>

#include <cmath>

namespace ArtKit {

namespace {
qreal s_lineWeight = 1.0;
}

qreal glyphLine()
{
    return 6.0 * s_lineWeight;
}

LineWeight::LineWeight(qreal factor)
    : m_previous(s_lineWeight)
{
    // The factor replaces the current one and is not multiplied with it: 1.4 makes glyphLine()
    // return 8.4, even inside another guard.
    s_lineWeight = factor;
}

LineWeight::~LineWeight()
{
    s_lineWeight = m_previous;
}

QPen linePen(const QColor &color, qreal width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

UnitBox::UnitBox(QPainter &painter, const QRectF &target)
    : m_painter(painter)
{
    m_painter.save();
    m_painter.translate(target.topLeft());
    m_painter.scale(target.width() / 100.0, target.height() / 100.0);
}

UnitBox::~UnitBox()
{
    m_painter.restore();
}

QPainterPath chevron(QPointF tip, qreal halfWidth, qreal depth)
{
    QPainterPath path;
    // y grows downwards, so a positive depth puts the ends below the tip.
    path.moveTo(tip.x() - halfWidth, tip.y() + depth);
    path.lineTo(tip);
    path.lineTo(tip.x() + halfWidth, tip.y() + depth);
    return path;
}

QPainterPath circlePath(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath roundedTriangle(const QPointF &a, const QPointF &b, const QPointF &c, qreal radius)
{
    // Each corner is cut back along both edges and joined by a quadratic
    // curve through the original corner.
    const QPointF corners[3] = {a, b, c};
    QPainterPath path;
    for (int i = 0; i < 3; ++i) {
        const QPointF corner = corners[i];
        const QPointF prev = corners[(i + 2) % 3];
        const QPointF next = corners[(i + 1) % 3];
        const QLineF toPrev(corner, prev);
        const QLineF toNext(corner, next);
        // pointAt() takes a fraction of the edge: radius 6 on an edge of 60 gives 0.1. The corners
        // must differ, as the length divides.
        const QPointF in = toPrev.pointAt(radius / toPrev.length());
        const QPointF out = toNext.pointAt(radius / toNext.length());
        if (i == 0)
            path.moveTo(in);
        else
            path.lineTo(in);
        path.quadTo(corner, out);
    }
    path.closeSubpath();
    return path;
}

QFont roboto(const QString &style, qreal pixelSize)
{
    QFont font(QStringLiteral("Roboto"));
    font.setStyleName(style);
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace ArtKit
