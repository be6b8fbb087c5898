#include "boardrestart.h"

#include "rebootguard.h"

#include <QDebug>
#include <QProcess>
#include <QStringList>

#include <sys/reboot.h>
#include <unistd.h>

#include <utility>

BoardRestart::BoardRestart(Options options)
    : m_options(std::move(options))
{ }

bool BoardRestart::restart(Category category, const char *who) const
{
    if (m_options.disabled || rebootSuppressed()) {
        qCInfo(category, "%s: DISPLAY_NO_REBOOT=1, not restarting the machine", who);
        return false;
    }
    qCInfo(category, "%s: restarting the machine", who);
    if (m_options.machine)
        m_options.machine();
    return true;
}

void BoardRestart::runRebootProgram()
{
    // A fixed program with an empty argument list: no shell is involved.
    const QString program = QStringLiteral("/sbin/reboot");
    const int exitCode = QProcess::execute(program, QStringList());
    if (exitCode != 0)
        qWarning().noquote() << program << "ended with" << exitCode;
}

void BoardRestart::rebootMachine()
{
    ::sync();
    ::reboot(RB_AUTOBOOT); // returns only when refused; the program goes on
}
