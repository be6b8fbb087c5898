#pragma once

#include <QDBusConnection>
#include <QLoggingCategory>

#include <functional>

// The one restart of the board, asked for by the service menu (SystemCommand)
// and after an installed update (UsbStorageUpdateModel) alike. The display
// runs as a user of its own without the right to restart the machine, so it
// asks systemd-logind on the system bus (Reboot), which the package's polkit
// rule allows that user: the restart is orderly, the services stop and the
// file systems are unmounted before it. It is asked for only when the
// options have not switched restarts off and DISPLAY_NO_REBOOT=1 is not set
// at the moment of the call (rebootguard.h), so a bench on a desk never
// restarts the desk's machine, even when the variable is set after start-up.
class BoardRestart
{
public:
    // Asks for the machine's restart. It returns once asked: the restart
    // itself reaches the program as a stop of its service.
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

    // Asks systemd-logind on the system bus for the restart.
    static void rebootMachine();
    // Asks systemd-logind on `bus` for an orderly restart, without asking
    // anyone for a password (Reboot(false)). False, with a warning naming
    // logind's answer, when it was refused or not answered.
    static bool askLogindToReboot(const QDBusConnection &bus);

private:
    Options m_options;
};
