#include "displayruntime.h"
#include "heaprelease.h"
#include "logring.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    const DisplayRuntime::Options options = DisplayRuntime::optionsFromEnvironment();
    // Before any thread exists: threads started later take their arenas then.
    HeapRelease::tuneAllocator(options.heapRelease);
    LogRing::install();
    QGuiApplication app(argc, argv);
    DisplayRuntime runtime(options);
    runtime.load();
    return app.exec();
}
