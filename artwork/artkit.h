#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

class QPainter;

// The palette and the few drawing moves every picture shares, so that the
// whole set speaks one visual language: flat shapes, white line work, the
// yellow accent for "on" and grey for "off" and frames.
namespace ArtKit {

inline const QColor accent {0xfe, 0xcc, 0x00};
inline const QColor white {0xff, 0xff, 0xff};
inline const QColor grey {0x7f, 0x7f, 0x7f};
inline const QColor frame {0x67, 0x6c, 0x6d};
inline const QColor ink {0x16, 0x17, 0x18};   // glyph colour on a yellow ground
inline const QColor panel {0x24, 0x26, 0x27}; // raised flat surface on the dark screen
inline const QColor deep {0x0c, 0x0d, 0x0e};

// Line width of every glyph, in the 100 x 100 unit box glyphs are drawn in.
qreal glyphLine();

// Makes glyph lines heavier while it lives: small pictures (the 50-pixel
// header icons, the 40-pixel media icons) need more weight to read as well
// as the large ones.
class LineWeight
{
public:
    explicit LineWeight(qreal factor);
    ~LineWeight();
    LineWeight(const LineWeight &) = delete;
    LineWeight &operator=(const LineWeight &) = delete;

private:
    qreal m_previous;
};

QPen linePen(const QColor &color, qreal width = glyphLine());

// Maps the 100 x 100 unit box onto target for the painter's lifetime of the
// returned guard: glyphs are drawn once and laid at any size.
class UnitBox
{
public:
    UnitBox(QPainter &painter, const QRectF &target);
    ~UnitBox();
    UnitBox(const UnitBox &) = delete;
    UnitBox &operator=(const UnitBox &) = delete;

private:
    QPainter &m_painter;
};

QPainterPath chevron(QPointF tip, qreal halfWidth, qreal depth);
QPainterPath circlePath(QPointF centre, qreal radius);
QPainterPath roundedTriangle(const QPointF &a, const QPointF &b, const QPointF &c, qreal radius);

// Text in one of the Roboto faces loaded at start ("Regular", "Medium", ...).
QFont roboto(const QString &style, qreal pixelSize);

} // namespace ArtKit
