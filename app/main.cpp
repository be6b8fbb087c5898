#include "displayruntime.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    DisplayRuntime runtime(DisplayRuntime::optionsFromEnvironment());
    runtime.load();
    return app.exec();
}
