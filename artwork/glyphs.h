#pragma once

#include <QColor>

class QPainter;

// The symbols of the set, each drawn into the 100 x 100 unit box (see
// ArtKit::UnitBox) with a line colour for the line work and an accent colour
// for the one part that carries the yellow. The same symbol appears as a menu
// icon, a quick-start icon and on its operation card.
namespace Glyphs {

using Glyph = void (*)(QPainter &, const QColor &line, const QColor &accent);

// Operation components
void sun(QPainter &p, const QColor &line, const QColor &accent);
void music(QPainter &p, const QColor &line, const QColor &accent);
void voice(QPainter &p, const QColor &line, const QColor &accent);
void fan(QPainter &p, const QColor &line, const QColor &accent);
void aroma(QPainter &p, const QColor &line, const QColor &accent);
void water(QPainter &p, const QColor &line, const QColor &accent);

// Service menu
void globe(QPainter &p, const QColor &line, const QColor &accent);
void pictureVideo(QPainter &p, const QColor &line, const QColor &accent);
void calendarClock(QPainter &p, const QColor &line, const QColor &accent);
void stopwatch(QPainter &p, const QColor &line, const QColor &accent);
void hourglass(QPainter &p, const QColor &line, const QColor &accent);
void hourCounter(QPainter &p, const QColor &line, const QColor &accent);
void preselection(QPainter &p, const QColor &line, const QColor &accent);
void speaker(QPainter &p, const QColor &line, const QColor &accent);
void wireless(QPainter &p, const QColor &line, const QColor &accent);
void lampTubes(QPainter &p, const QColor &line, const QColor &accent);
void gear(QPainter &p, const QColor &line, const QColor &accent);
void eventLog(QPainter &p, const QColor &line, const QColor &accent);
void bulb(QPainter &p, const QColor &line, const QColor &accent);
void skinSensor(QPainter &p, const QColor &line, const QColor &accent);

// Header and controls
void store(QPainter &p, const QColor &line, const QColor &accent);
void back(QPainter &p, const QColor &line, const QColor &accent);
void home(QPainter &p, const QColor &line, const QColor &accent);
void play(QPainter &p, const QColor &line, const QColor &accent);
void resetArrow(QPainter &p, const QColor &line, const QColor &accent);
void filmStrip(QPainter &p, const QColor &line, const QColor &accent);
void landscape(QPainter &p, const QColor &line, const QColor &accent);

} // namespace Glyphs
