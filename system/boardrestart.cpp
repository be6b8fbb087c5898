/*
 * Passes a restart request through the off switches and on to logind. restart() checks them at the
 * call and runs the configured action, by default rebootMachine(), which has askLogindToReboot()
 * send the request on the system bus and wait for the reply.
 */
#include "boardrestart.h"

#include "dbusnames.h"
#include "rebootguard.h"
#include "systemlogging.h"

#include <QDBusMessage>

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
    // True means the request was let through, not that it succeeded: the action returns nothing,
    // and rebootMachine() drops logind's answer.
    return true;
}

void BoardRestart::rebootMachine()
{
    askLogindToReboot(QDBusConnection::systemBus());
}

bool BoardRestart::askLogindToReboot(const QDBusConnection &bus)
{
    QDBusMessage reboot = QDBusMessage::createMethodCall(Login1::service, Login1::path,
                                                         Login1::managerInterface, Login1::reboot);
    reboot << false; // not interactive: polkit's rule decides, nobody is asked
    // logind answers as soon as the restart is queued; the wait is short.
    const QDBusMessage reply = bus.call(reboot);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcSystem).noquote()
            << "the restart was refused:" << reply.errorName() << reply.errorMessage();
        return false;
    }
    return true;
}
