#pragma once

class CANinterface;
class QQmlApplicationEngine;

// For endurance runs: with DISPLAY_OBJECT_COUNT_INTERVAL set to a number of
// milliseconds, the display writes one line "display.objects: N received M" to
// standard error at that interval, N being the objects under the main window
// (QObject children and visual children), M the frames the link has received
// since start. A count that keeps rising over hours of the same use is a leak
// in the UI; M against what the bed sent shows frames lost. Nothing happens
// without the variable.
namespace ObjectCountLog {

void startFromEnvironment(QQmlApplicationEngine &engine, const CANinterface &link);
int count(QQmlApplicationEngine &engine);

} // namespace ObjectCountLog
