#pragma once

#include <QString>

// The board's kernel files the display reads and writes. Both are sysfs
// class paths, the kernel's stable interface whatever the board: on the
// i.MX boards /sys/class/backlight/backlight0 is a link to the device's own
// folder (/sys/devices/soc0/backlight0/backlight/backlight0), so writing
// either reaches the same brightness.
namespace Board {
// Brightness of the display's backlight: written on the controller's command
// (operation message) and from the debug panel, read by the debug panel.
inline const QString backlightBrightness =
    QStringLiteral("/sys/class/backlight/backlight0/brightness");
// Processor temperature in millidegrees Celsius, shown by the debug panel.
inline const QString thermalTemperature = QStringLiteral("/sys/class/thermal/thermal_zone0/temp");
} // namespace Board
