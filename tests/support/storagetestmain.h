#pragma once

#include "mountnamespace.h"

#include <QCoreApplication>
#include <QtTest>

// Like QTEST_GUILESS_MAIN, but enters the private mount namespace first,
// while the process still has a single thread.
#define STORAGE_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        MountNamespace::enter();                                                                   \
        QCoreApplication app(argc, argv);                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
