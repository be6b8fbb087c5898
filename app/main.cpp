#include "displayruntime.h"
#include "heaprelease.h"
#include "logring.h"
#include "stopsignals.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    const DisplayRuntime::Options options = DisplayRuntime::optionsFromEnvironment();
    // Before any thread exists: threads started later take their arenas then.
    HeapRelease::tuneAllocator(options.heapRelease);
    LogRing::install();
    // The eglfs plug-in would otherwise catch SIGTERM and SIGINT itself and
    // end the process with status 1 (Qt's terminal handler).
    qputenv("QT_QPA_NO_SIGNAL_HANDLER", "1");
    QGuiApplication app(argc, argv);
    // After the application, so that its handlers replace any a platform
    // plug-in set while the application was made: a stop ends the event loop.
    StopSignals stopSignals;
    QObject::connect(&stopSignals, &StopSignals::stopRequested, &app, &QCoreApplication::quit);
    DisplayRuntime runtime(options);
    runtime.load();
    return app.exec();
}
