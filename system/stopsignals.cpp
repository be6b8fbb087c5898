/*
 * Turns three stop signals into a Qt signal emitted from the event loop. The constructor opens a
 * socket pair, watches its read end and only then installs the handler; noteSignal() writes one
 * byte, and readSignal() turns it back into a number and emits stopRequested. The file-wide
 * writeFd links handler and instance, and also marks that one is installed.
 */
#include "stopsignals.h"

#include "systemlogging.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> stopSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end for the handler; -1 while no instance is installed.
volatile sig_atomic_t writeFd = -1;

extern "C" void noteSignal(int signalNumber)
{
    // write() may change errno, and the interrupted code may be just about to read its own.
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // Non-blocking: with the pair full, a stop is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(writeFd, &byte, 1);
    errno = savedErrno;
}

void setAction(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts go on (a D-Bus call, a file write).
    action.sa_flags = SA_RESTART;
    for (int signalNumber : stopSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    // A second instance stays without a notifier, so isActive() is false and its destructor leaves
    // the first one's handlers alone.
    if (writeFd >= 0) {
        qCWarning(lcSystem) << "stop signals are handled already";
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_fds) != 0) {
        qCWarning(lcSystem) << "no handling of stop signals:" << std::strerror(errno);
        m_fds[0] = m_fds[1] = -1;
        return;
    }
    // Notifier and writeFd come before the handler: a signal caught earlier would be written to
    // descriptor -1 and lost.
    m_notifier = new QSocketNotifier(m_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readSignal);
    writeFd = m_fds[0];
    setAction(&noteSignal);
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    // The reverse order: handler off first, then the descriptors closed, so that no signal is
    // written to a closed or reused descriptor.
    setAction(SIG_DFL);
    writeFd = -1;
    ::close(m_fds[0]);
    ::close(m_fds[1]);
}

QString StopSignals::name(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signalNumber);
    }
}

void StopSignals::readSignal()
{
    char byte = 0;
    // Reads until the non-blocking socket is empty. Two signals that arrive before the loop gets
    // here give two emissions, in order.
    while (::read(m_fds[1], &byte, 1) == 1) {
        const int signalNumber = quint8(byte);
        qCInfo(lcSystem).noquote() << "stopping on" << name(signalNumber);
        emit stopRequested(signalNumber);
    }
}
