// bed-simulator: the bed's base controller and audio module for a display on
// the bench. Runs headless on any Qt CAN bus plug-in.

#include "bedsimulator.h"
#include "candumplog.h"
#include "reportreader.h"
#include "simconsole.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

namespace {

void print(const QString &text)
{
    // Written in the terminal's encoding and flushed at once, so that a program reading the output
    // through a pipe sees each line as it comes.
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bed-simulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays the bed's base controller and audio module for the display.\n"
                       "Type 'help' on standard input for the console commands."));
    parser.addHelpOption();
    const QCommandLineOption plugin(QStringLiteral("plugin"), QStringLiteral("Qt CAN bus plug-in."),
                                    QStringLiteral("NAME"), QStringLiteral("virtualcan"));
    const QCommandLineOption interface(QStringLiteral("interface"),
                                       QStringLiteral("CAN interface."), QStringLiteral("NAME"),
                                       QStringLiteral("tcp://127.0.0.1:35468/can0"));
    const QCommandLineOption log(
        QStringLiteral("log"),
        QStringLiteral("candump -l log of every frame (default: candump-DATE.log)."),
        QStringLiteral("FILE"));
    const QCommandLineOption noLog(QStringLiteral("no-log"), QStringLiteral("Write no frame log."));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("Send the bed's frames of a candump log, then quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption replayAll(
        QStringLiteral("replay-all"),
        QStringLiteral("With --replay: send every frame of the log."));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("Print no notes, only command output."));
    const QCommandLineOption readReport(
        QStringLiteral("read-report"),
        QStringLiteral("Print a service report (its folder, or its bus.log) as the bed speaks: "
                       "status.txt, then every message with its time and direction. Touches no "
                       "bus."),
        QStringLiteral("FOLDER"));
    const QCommandLineOption everyFrame(
        QStringLiteral("every-frame"),
        QStringLiteral("With --read-report: a line for every frame, repeats included."));
    const QCommandLineOption utc(QStringLiteral("utc"),
                                 QStringLiteral("With --read-report: times in UTC, not local."));
    parser.addOptions(
        {plugin, interface, log, noLog, replay, replayAll, quiet, readReport, everyFrame, utc});
    // Ends the program itself on --help or an unknown option, so the code below runs with a
    // command line that parsed.
    parser.process(app);

    // Handled before a BedSimulator exists, so reading a report opens no bus and creates no frame
    // log, whatever other options are given.
    if (parser.isSet(readReport)) {
        ReportReader::Options options;
        options.everyFrame = parser.isSet(everyFrame);
        options.timeSpec = parser.isSet(utc) ? Qt::UTC : Qt::LocalTime;
        QStringList lines;
        QString error;
        // The reason goes to standard error, which keeps standard output for the report alone when
        // it is redirected to a file.
        if (!ReportReader::read(parser.value(readReport), options, &lines, &error)) {
            std::fprintf(stderr, "bed-simulator: cannot read the report: %s\n",
                         error.toLocal8Bit().constData());
            return 1;
        }
        for (const QString &line : qAsConst(lines)) {
            std::fputs(line.toLocal8Bit().constData(), stdout);
            std::fputc('\n', stdout);
        }
        // A failed flush, for instance on a full disk, turns into exit status 1 instead of passing
        // for a complete report.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    BedSimulator sim;
    // Connected before the bus is opened, so that bus errors during connecting are shown too.
    // --quiet leaves out just this connection: the failures below call print directly.
    if (!parser.isSet(quiet))
        QObject::connect(&sim, &BedSimulator::note, &print);

    QString error;
    if (!parser.isSet(noLog)) {
        // The text in single quotes is taken literally by the date format, giving a name such as
        // candump-2024-03-05_140709.log in the working directory.
        const QString path = parser.isSet(log)
                                 ? parser.value(log)
                                 : QDateTime::currentDateTime().toString(
                                       QStringLiteral("'candump-'yyyy-MM-dd_HHmmss'.log'"));
        // The log is opened ahead of the bus, so that it holds the traffic from the first frame
        // on.
        if (!sim.openLog(path, parser.value(interface), &error)) {
            print(QStringLiteral("bed-simulator: cannot write the log %1: %2").arg(path, error));
            return 1;
        }
    }
    if (!sim.connectBus(parser.value(plugin), parser.value(interface), &error)) {
        print(QStringLiteral("bed-simulator: cannot open %1 %2: %3")
                  .arg(parser.value(plugin), parser.value(interface), error));
        return 1;
    }

    // A replay takes the place of the simulation: start is not called, so frames from the display
    // are logged but not answered, and no console is made.
    if (parser.isSet(replay)) {
        if (!sim.replay(parser.value(replay), parser.isSet(replayAll), &error)) {
            print(QStringLiteral("bed-simulator: cannot replay %1: %2")
                      .arg(parser.value(replay), error));
            return 1;
        }
        QObject::connect(&sim, &BedSimulator::replayFinished, &app, &QCoreApplication::quit);
        return app.exec();
    }

    // The console holds on to the simulator's commands, so it is declared after sim and destroyed
    // before it.
    SimConsole console(sim);
    // Queued, because quit() does nothing before the event loop runs: a request made while
    // listen() is still executing is then carried out once exec() has started.
    QObject::connect(&console, &SimConsole::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    console.listen();
    sim.start();
    print(QStringLiteral("bed-simulator on %1 %2; type help")
              .arg(parser.value(plugin), parser.value(interface)));
    return app.exec();
}
