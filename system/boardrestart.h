#pragma once

#include <QLoggingCategory>

#include <functional>

// The one restart of the board, asked for by the service menu (SystemCommand)
// and after an installed update (UsbStorageUpdateModel) alike. The machine's
// restart is the reboot system call after a sync (the update's: the orderly
// /sbin/reboot, see UsbStorageUpdateModel::Options); it runs only when the
// options have not switched restarts off and DISPLAY_NO_REBOOT=1 is not set
// at the moment of the call (rebootguard.h), so a bench on a desk never
// restarts the desk's machine, even when the variable is set after start-up.
class BoardRestart
{
public:
    // Restarts the machine; returns only when the restart was refused.
    using Action = std::function<void()>;
    // A module's logging category (lcSystem, lcStorage).
    using Category = const QLoggingCategory &(*)();

    struct Options
    {
        // A log line instead of any restart. Only adds to the guard: start-up
        // sets it from DISPLAY_NO_REBOOT=1, and the variable still counts
        // when it is set later.
        bool disabled = false;
        // The machine's restart; a test's own stand-in replaces it.
        Action machine = &BoardRestart::rebootMachine;
    };

    explicit BoardRestart(Options options);

    // Restarts the board unless switched off; the line saying which goes to
    // the caller's category, `who` naming the caller. False when it did not
    // try.
    bool restart(Category category, const char *who) const;

    // sync, then reboot(RB_AUTOBOOT); returns only when refused.
    static void rebootMachine();
    // Runs /sbin/reboot and waits for it: the init system stops the services
    // and unmounts before the restart.
    static void runRebootProgram();

private:
    Options m_options;
};
