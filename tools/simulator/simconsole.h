#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class BedSimulator;
class QSocketNotifier;

// The bench engineer's console on standard input: one command per line,
// "help" lists them. execute() is the whole interpreter, so it can be driven
// without a terminal.
class SimConsole : public QObject
{
    Q_OBJECT

public:
    explicit SimConsole(BedSimulator &simulator, QObject *parent = nullptr);

    // Reads commands from standard input until it closes.
    void listen();
    // Runs one command line and returns what it prints.
    QString execute(const QString &line);

    static QString helpText();

signals:
    void quitRequested();

private:
    void readInput();
    QString status() const;

    BedSimulator &m_sim;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_pending; // input up to the next line end
};
