#pragma once

class QQmlApplicationEngine;

// For endurance runs: with DISPLAY_OBJECT_COUNT_INTERVAL set to a number of
// milliseconds, the display writes one line "display.objects: N" to standard
// error at that interval, N being the objects under the main window (QObject
// children and visual children). A count that keeps rising over hours of the
// same use is a leak in the UI. Nothing happens without the variable.
namespace ObjectCountLog {

void startFromEnvironment(QQmlApplicationEngine &engine);
int count(QQmlApplicationEngine &engine);

} // namespace ObjectCountLog
