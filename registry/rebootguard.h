#pragma once

#include <QString>

// A bench on a desk must never restart the desk's machine: with
// DISPLAY_NO_REBOOT=1 every restart becomes a log line. Read at the moment of
// the restart, so a setting made after start-up still counts.
inline bool rebootSuppressed()
{
    return qEnvironmentVariable("DISPLAY_NO_REBOOT") == QLatin1String("1");
}
