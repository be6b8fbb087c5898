#pragma once

#include <QtGlobal>

// The virtualcan port CTest gives this test program (PORT of
// display_add_test), so that no two tests running at the same time share a
// bus. Outside CTest set DISPLAY_TEST_CAN_PORT yourself.
inline quint16 testCanPort()
{
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("DISPLAY_TEST_CAN_PORT", &ok);
    if (!ok || port <= 0 || port > 65535)
        qFatal("DISPLAY_TEST_CAN_PORT is not set: give the test a PORT in display_add_test");
    return quint16(port);
}
