#pragma once

// Where the user touches the service-menu frame, the PIN pages and the main
// menu, in window coordinates (the content of a service page starts 80
// pixels down, under the header).

#include "uiharness.h"

#include <QPointF>
#include <QString>

namespace ServicemenuPoints {

inline constexpr QPointF storeButton {800, 45};
inline constexpr QPointF backButton {990, 45};
inline constexpr QPointF exitButton {1180, 45};

inline constexpr QPointF mainMenuUp {1210, 370};
inline constexpr QPointF mainMenuDown {1210, 580};
inline constexpr QPointF mainMenuCurrentTile {640, 475};

inline constexpr QPointF pinServiceIcon {350, 268};
inline constexpr QPointF pinAquaSwitch {897, 234};
inline constexpr QPointF pinAudioSwitch {897, 453};
inline constexpr QPointF pinDecoLightSwitch {897, 670};

inline constexpr QPointF securelevelAbort {918, 107};

inline constexpr QPointF saveButton {520, 500};
inline constexpr QPointF discardButton {760, 500};

inline constexpr QPointF germanFlag {319, 440};
inline constexpr QPointF britishFlag {959, 440};

// Key of the service-code page's keypad ("0"-"9", "OK", "<").
inline QPointF pinKey(const QString &key)
{
    static const char *const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "OK", "0", "<"};
    static const int columns[] = {0, 168, 336};
    static const int rows[] = {0, 74, 147, 221};
    for (int i = 0; i < 12; ++i) {
        if (key == QLatin1String(keys[i]))
            return {100.0 + columns[i % 3] + 81, 80.0 + 401 + rows[i / 3] + 34};
    }
    return {};
}

// The same key on the security-level PIN page.
inline QPointF securelevelKey(const QString &key)
{
    const QPointF p = pinKey(key);
    const int column = int(p.x() - 100 - 81);
    const int row = int(p.y() - 80 - 401 - 34);
    static const int rows[] = {0, 74, 147, 221};
    static const int securelevelRows[] = {0, 90, 178, 268};
    int r = 0;
    while (rows[r] != row)
        ++r;
    return {390.0 + column + 81, 275.0 + securelevelRows[r] + 41};
}

// Types a code digit by digit and confirms it with OK.
inline void enterCode(UiHarness &ui, const QString &code, QPointF (*key)(const QString &) = pinKey)
{
    for (const QChar digit : code) {
        const QPointF p = key(QString(digit));
        ui.tap(p.x(), p.y());
    }
    const QPointF ok = key(QStringLiteral("OK"));
    ui.tap(ok.x(), ok.y());
}

} // namespace ServicemenuPoints
