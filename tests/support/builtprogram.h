#pragma once

// Starting programs this project built, and waiting for them, in a native
// build and in a cross-build whose tests run under user-mode emulation.
// There is no binfmt registration for the board's architecture, so a built
// program is started through the emulator CMake was given
// (DISPLAY_TEST_EMULATOR), and time limits are stretched by
// DISPLAY_TEST_TIME_FACTOR (1 natively). Header-only.

#include <QProcess>
#include <QString>
#include <QStringList>

#ifndef DISPLAY_TEST_TIME_FACTOR
#define DISPLAY_TEST_TIME_FACTOR 1
#endif

inline void startBuiltProgram(QProcess &process, const QString &program,
                              const QStringList &arguments = {})
{
#ifdef DISPLAY_TEST_EMULATOR
    process.start(QStringLiteral(DISPLAY_TEST_EMULATOR), QStringList {program} + arguments);
#else
    process.start(program, arguments);
#endif
}

// A time limit in milliseconds, stretched for emulation.
constexpr int timeLimit(int milliseconds)
{
    return milliseconds * DISPLAY_TEST_TIME_FACTOR;
}
