#pragma once

#include <QObject>

class QSocketNotifier;

// The program's orderly end when it is asked to stop from outside: systemd
// stops the unit with SIGTERM, a bench stops it with Ctrl+C (SIGINT) or by
// closing its terminal (SIGHUP). The handler only writes the signal's number
// into a socket pair, all a signal handler may safely do; the GUI thread
// reads it in its event loop, logs one line ("stopping on SIGTERM") and emits
// stopRequested, which main() connects to QCoreApplication::quit. The event
// loop ends, everything is destroyed in order and the exit status is 0, which
// the unit's RestartPreventExitStatus=0 keeps ended.
//
// Created after the application object: the eglfs platform plug-in sets
// handlers of its own for SIGINT and SIGTERM while the application is made
// (Qt's terminal handler), which end the process with _exit(1), so a plain
// stop would leave the unit failed. Installed later, these replace them.
// A crash, SIGKILL and the watchdog's SIGABRT never come here: after those
// systemd starts the program again. One instance at a time.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    // Gives the signals their default actions back.
    ~StopSignals() override;

    bool isActive() const { return m_notifier != nullptr; }
    // "SIGTERM", "SIGINT" or "SIGHUP".
    static QString name(int signalNumber);

signals:
    void stopRequested(int signalNumber);

private:
    void readSignal();

    int m_fds[2] = {-1, -1}; // [0] written by the handler, [1] read here
    QSocketNotifier *m_notifier = nullptr;
};
