#include "displayruntime.h"
#include "heaprelease.h"
#include "logring.h"
#include "objectcountlog.h"
#include "systemdnotifier.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    // Before any thread exists: threads started later take their arenas then.
    HeapRelease::tuneAllocator();
    LogRing::install();
    QGuiApplication app(argc, argv);
    // Silent unless started by systemd with Type=notify.
    SystemdNotifier notifier(SystemdNotifier::optionsFromEnvironment());
    DisplayRuntime runtime(DisplayRuntime::optionsFromEnvironment());
    if (runtime.load()) {
        const QList<QObject *> roots = runtime.engine().rootObjects();
        notifier.notifyReadyOnFirstFrame(qobject_cast<QQuickWindow *>(roots.constFirst()));
        ObjectCountLog::startFromEnvironment(runtime.engine(), runtime.canInterface());
    }
    return app.exec();
}
