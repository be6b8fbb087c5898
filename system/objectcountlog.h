#pragma once

#include <QtGlobal>

#include <functional>

class QQmlApplicationEngine;

// For endurance runs: with an interval (DISPLAY_OBJECT_COUNT_INTERVAL, in
// milliseconds), the display writes one line
// "display.objects: N received M heap H free F" to standard error at that
// interval, N being the objects under the main window (QObject children and
// visual children), M the frames the link has received since start, H the kB
// the C library's allocator has handed out and not got back, F the kB it
// holds free (both -1 where the C library cannot tell). A count that keeps
// rising over hours of the same use is a leak in the UI; M against what the
// bed sent shows frames lost; resident memory rising with H flat is the
// allocator keeping freed memory, not a leak. Nothing happens without an
// interval.
namespace ObjectCountLog {

struct HeapFigures
{
    long long inUse = -1;
    long long heldFree = -1;
};
HeapFigures heap();

// M comes from receivedFrames; intervalMs <= 0 starts nothing.
void start(QQmlApplicationEngine &engine, int intervalMs, std::function<quint64()> receivedFrames);
int count(QQmlApplicationEngine &engine);

} // namespace ObjectCountLog
