#pragma once

// Where the user touches a settings page, in window coordinates, and the
// lookups the settings-page tests share. The page sits at y 80 under the
// service-menu header, its sub-page view at (128, 139), the sub-page's frame
// at (8, 8); the itemN_M points are the centres of the placement areas.

#include "uiharness.h"

#include <QPointF>
#include <QQuickItem>
#include <QString>

#include <cmath>

namespace SettingsPoints {

inline constexpr QPointF item3_1 {319, 496};
inline constexpr QPointF item3_2 {640, 496};
inline constexpr QPointF item3_3 {964, 496};
inline constexpr QPointF item2_1 {444, 496};
inline constexpr QPointF item2_2 {836, 496};
inline constexpr QPointF leftArrow {41 + 25, 80 + 389 + 25};
inline constexpr QPointF rightArrow {1189 + 25, 80 + 389 + 25};

// Offsets from a control's centre.
inline constexpr QPointF updownUp {0, -65};
inline constexpr QPointF updownDown {0, 65};
inline constexpr QPointF resetButton {0, 36};
inline constexpr QPointF actionButton {0, 16}; // QVDButton and SpezialItem
inline QPointF dateArrow(int field, bool up)
{
    return QPointF(-80 + 80 * field, up ? -70 : 70);
}
inline QPointF clockArrow(bool hour, bool up)
{
    return QPointF(hour ? -50 : 50, up ? -65 : 65);
}
inline constexpr QPointF clockReset {-150 + 219 + 36, -160 + 264 + 22.5};

// The first item named `name` at or below `root`, depth first.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The settings page of a menu: videoMenu holds videoSettings, and so on.
inline QQuickItem *settingsPage(const UiHarness &ui, const char *menuKey)
{
    QString name = QLatin1String(menuKey);
    name.replace(QLatin1String("Menu"), QLatin1String("Settings"));
    return qobject_cast<QQuickItem *>(ui.item(name));
}

// A settings page's sub-page view has settled when it is not moving and
// its current sub-page sits in the middle.
inline bool subPageSettled(const QQuickItem *view)
{
    const int count = view->property("count").toInt();
    const qreal rest = std::fmod(
        view->property("offset").toReal() + view->property("currentIndex").toInt(), qreal(count));
    return !view->property("moving").toBool() && (rest < 0.001 || count - rest < 0.001);
}

// The centre of an item in window coordinates.
inline QPointF centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Taps the centre of a visible item; false when there is nothing to tap.
inline bool tapItem(UiHarness &ui, const QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    const QPointF centre = centreOf(item);
    ui.tap(centre.x(), centre.y());
    return true;
}

} // namespace SettingsPoints
