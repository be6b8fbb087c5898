// CPU of the whole display process per received controller frame, above a
// bare Qt virtual-bus reader on the same bus in the same run.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_process [rounds [seconds [frames/s]]]
//
// This program plays the base controller on Qt's virtualcan bus (port 40540,
// its server lives here) and starts two child processes on that bus: the real
// display program (operation page, screensaver off) and a bare reader (this
// program with --reader: a QCanBusDevice that reads and counts, nothing
// more). Each round has a quiet window (one operation message a second, as
// the controller's heartbeat) and a flood window of the same length (the
// heartbeat plus variable values for settings-page identifiers, which the
// operation page does not show, at the given rate; default the bus limit of
// classic CAN at 1 Mbit/s). The flood window runs until the last frame is
// sent, the reader has counted every frame and the display has gone quiet,
// plus a tail; the quiet window after it is as long. The CPU time of each child comes from
// /proc/<pid>/stat (user + system, every thread). The figure per frame is
//
//   ((display flood - display quiet) - (reader flood - reader quiet)) / frames
//
// so rendering, timers and the bus plug-in's own reading cost drop out.
// BENCH_DISPLAY=path runs another build of the display (e.g. the one before a
// change) for a comparison in the same conditions.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_process --instructions [frames]
//
// The same two children under Valgrind's callgrind, counted in instructions
// (every thread), which do not swing with the machine's load: the counts are
// zeroed (callgrind_control) before a flood of frames (default 10,000, at
// 1,000 a second, the most a child under callgrind keeps up with) and dumped
// once both have taken every frame and gone quiet; then zeroed again for a
// quiet window as long. The figure is (flood - quiet) of the display against
// (flood - quiet) of the bare reader; the dumps stay in
// build/bench/instructions for callgrind_annotate.

#include "callgrinddumps.h"
#include "defines.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The bus of the benchmark; the reader child takes another one as its
// argument (the soak benchmark uses it as its bare reader).
quint16 port = 40540;
constexpr double busLimit = 9009.0;
// After the flood stops, the time both children get to drain their queues;
// the quiet window is as long, so the figure stays fair.
constexpr int tailMs = 1500;

QString busAddress()
{
    return QStringLiteral("tcp://127.0.0.1:%1/can0").arg(port);
}

void connectAndWait(QCanBusDevice *device)
{
    device->connectDevice();
    QElapsedTimer wait;
    wait.start();
    while (device->state() != QCanBusDevice::ConnectedState && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QByteArray message(std::initializer_list<int> bytes)
{
    QByteArray data;
    for (int b : bytes)
        data.append(char(b));
    return data;
}

QByteArray valueMessage(quint32 id, quint32 v)
{
    return message({5, int(id >> 8), int(id & 0xff), int(v >> 24), int(v >> 16 & 0xff),
                    int(v >> 8 & 0xff), int(v & 0xff), 0});
}

// Operation message: sun present, nothing else, no service mode, English.
QByteArray operationMessage()
{
    return message({2, 0x01, 0, 0, 0, 0, 1, 0});
}

// User plus system time of a process, every thread, in seconds.
double processCpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = file.readAll();
    // The command name may hold spaces; the fields start after its ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the line are utime and stime; here 11 and 12.
    const double ticks = double(fields.value(11).toLongLong() + fields.value(12).toLongLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// --- the reader child -------------------------------------------------------

int runReader(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::unique_ptr<QCanBusDevice> device(
        QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), busAddress()));
    qint64 received = 0;
    QObject::connect(device.get(), &QCanBusDevice::framesReceived, [&] {
        // Counted: what the bed sends (base controller 65, audio module 16),
        // not the display's own frames.
        while (device->framesAvailable()) {
            const quint32 id = device->readFrame().frameId();
            if (id == 65 || id == 16)
                ++received;
        }
    });
    connectAndWait(device.get());
    if (device->state() != QCanBusDevice::ConnectedState)
        return 2;
    // Counts go to the parent as lines; no extra work per frame.
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, [&received] {
        std::printf("%lld\n", received);
        std::fflush(stdout);
    });
    report.start(200);
    return app.exec();
}

// --- the controller, in a thread of its own ---------------------------------

class Controller
{
public:
    Controller()
    {
        m_thread.start();
        run([this] {
            m_device.reset(
                QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), busAddress()));
            connectAndWait(m_device.get());
            QObject::connect(m_device.get(), &QCanBusDevice::framesReceived, m_device.get(),
                             [this] {
                                 while (m_device->framesAvailable()) {
                                     m_device->readFrame();
                                     ++heard;
                                 }
                             });
            m_heartbeat = new QTimer(m_device.get());
            QObject::connect(m_heartbeat, &QTimer::timeout, m_device.get(),
                             [this] { send(operationMessage()); });
            m_heartbeat->start(1000);
        });
    }
    ~Controller()
    {
        run([this] { m_device.reset(); });
        m_thread.quit();
        m_thread.wait();
    }

    void run(const std::function<void()> &f)
    {
        QObject context;
        context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&context, f, Qt::BlockingQueuedConnection);
    }

    // Sends payloadAt(0 .. frames-1) at the given rate, paced every
    // millisecond; returns at once. flooding drops to false when done.
    void flood(int frames, double rate, std::function<QByteArray(int)> payloadAt)
    {
        flooding = true;
        run([=] {
            auto *pace = new QTimer(m_device.get());
            pace->setTimerType(Qt::PreciseTimer);
            auto clock = std::make_shared<QElapsedTimer>();
            clock->start();
            auto sent = std::make_shared<int>(0);
            QObject::connect(pace, &QTimer::timeout, m_device.get(), [=] {
                const int due = std::min(frames, int(clock->nsecsElapsed() / 1e9 * rate));
                for (; *sent < due; ++*sent)
                    send(payloadAt(*sent));
                if (*sent >= frames) {
                    pace->deleteLater();
                    flooding = false;
                }
            });
            pace->start(1);
        });
    }

    std::atomic<qint64> heard {0}; // frames from the display (keep-alive)
    std::atomic<bool> flooding {false};

private:
    void send(const QByteArray &payload) { m_device->writeFrame(QCanBusFrame(65, payload)); }

    QThread m_thread;
    std::unique_ptr<QCanBusDevice> m_device;
    QTimer *m_heartbeat = nullptr;
};

// --- the measuring parent ---------------------------------------------------

class ReaderCount : public QObject
{
public:
    explicit ReaderCount(QProcess &process)
    {
        QObject::connect(&process, &QProcess::readyReadStandardOutput, this, [this, &process] {
            while (process.canReadLine())
                count = process.readLine().trimmed().toLongLong();
        });
    }
    qint64 count = -1;
};

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer wait;
    wait.start();
    while (!done() && wait.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

struct Window
{
    double display = 0;
    double reader = 0;
};

int measure(int rounds, int seconds, double rate)
{
    Defines registry;
    QVector<quint32> ids;
    const char *const keys[] = {"audio_volumeTanning_value", "audio_volumeStandby_value",
                                "audio_volumeMax_value",     "audio_volumeVocara_value",
                                "audio_volumeStudio_value",  "audio_eqMp3Treble_value",
                                "audio_language_value",      "audio_musicSourceNonstop_value",
                                "audio_bcdPulseCode_value",  "audio_mp3internal_value",
                                "dateTime_time_hour",        "stundenzaehler_total_value",
                                "uv_EERadjustCh1_value",     "aroma_mode_value"};
    for (const char *key : keys)
        ids.append(registry.value(QString::fromLatin1(key)));

    Controller controller;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_CAN_PLUGIN"), QStringLiteral("virtualcan"));
    env.insert(QStringLiteral("DISPLAY_CAN_INTERFACE"), busAddress());
    env.insert(QStringLiteral("DISPLAY_NO_REBOOT"), QStringLiteral("1"));
    env.insert(QStringLiteral("DISPLAY_REGISTRY"), QStringLiteral("screensaverEnable=0"));

    QProcess reader;
    reader.setProcessEnvironment(env);
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ReaderCount readerCount(reader);
    reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--reader")});

    QProcess display;
    display.setProcessEnvironment(env);
    display.setProcessChannelMode(QProcess::ForwardedChannels);
    // BENCH_DISPLAY names another build of the program, e.g. the one before a change.
    display.start(qEnvironmentVariable("BENCH_DISPLAY", QStringLiteral(DISPLAY_PROGRAM)),
                  QStringList());
    if (!display.waitForStarted(10000) || !reader.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start the children\n");
        return 2;
    }
    // The display's keep-alive starts with its event loop, once the window is loaded.
    if (!waitUntil([&] { return controller.heard > 0 && readerCount.count >= 0; }, 60000)) {
        std::fprintf(stderr, "the display or the reader did not come up\n");
        return 2;
    }
    runFor(3000); // first frames, images, deferred work

    std::printf("Whole-process CPU per received frame: display against a bare virtualcan reader\n");
    std::printf("%d rounds, %d s windows (+%.1f s tail), %.0f frames/s (bus limit %.0f); "
                "load %s\n\n",
                rounds, seconds, tailMs / 1000.0, rate, busLimit, qPrintable(loadAverage()));
    std::printf("%5s %8s %10s %10s %10s %10s %10s %9s\n", "round", "frames", "disp quiet",
                "disp flood", "read quiet", "read flood", "delivered", "us/frame");

    const int frames = int(seconds * rate);
    QVector<double> perFrame;
    for (int round = 0; round < rounds; ++round) {
        Window quiet;
        Window flood;
        // The flood window lasts until the controller has sent the last frame
        // (a loaded machine may stretch it), then the tail; the quiet window
        // that follows is as long.
        const qint64 before = readerCount.count;
        double d0 = processCpuSeconds(display.processId());
        double r0 = processCpuSeconds(reader.processId());
        QElapsedTimer window;
        window.start();
        controller.flood(frames, rate, [&ids](int n) {
            return valueMessage(ids.at(n % ids.size()), quint32(n / ids.size() % 3));
        });
        waitUntil([&] { return !controller.flooding; }, 600000);
        // A starved child may lag behind the bus: the window closes once the
        // reader has counted every frame and the display has gone quiet.
        waitUntil([&] { return readerCount.count - before >= frames; }, 60000);
        for (int i = 0; i < 40; ++i) {
            const double cpu = processCpuSeconds(display.processId());
            runFor(250);
            if (processCpuSeconds(display.processId()) - cpu < 0.02)
                break;
        }
        runFor(tailMs);
        flood.display = processCpuSeconds(display.processId()) - d0;
        flood.reader = processCpuSeconds(reader.processId()) - r0;
        const qint64 windowMs = window.elapsed();
        runFor(400); // the reader's next count
        const qint64 delivered = readerCount.count - before;

        d0 = processCpuSeconds(display.processId());
        r0 = processCpuSeconds(reader.processId());
        runFor(int(windowMs));
        quiet.display = processCpuSeconds(display.processId()) - d0;
        quiet.reader = processCpuSeconds(reader.processId()) - r0;

        const double us =
            ((flood.display - quiet.display) - (flood.reader - quiet.reader)) / frames * 1e6;
        perFrame.append(us);
        std::printf("%5d %8d %9.2fs %9.2fs %9.2fs %9.2fs %10lld %9.2f\n", round + 1, frames,
                    quiet.display, flood.display, quiet.reader, flood.reader, delivered, us);
        std::fflush(stdout);
    }
    std::sort(perFrame.begin(), perFrame.end());
    const double median = perFrame.at(perFrame.size() / 2);
    std::printf("\nmedian %.2f us per frame above the bare reader: %.1f %% of a core at the bus "
                "limit (goal <= 2 us)\n",
                median, median * busLimit / 1e4);
    std::printf("load after: %s\n", qPrintable(loadAverage()));

    display.terminate();
    reader.terminate();
    display.waitForFinished(5000);
    reader.waitForFinished(5000);
    return 0;
}

// Runs callgrind_control with the given option on a child; true when it
// answered.
bool callgrindControl(qint64 pid, const QStringList &options)
{
    QProcess control;
    control.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    control.start(QStringLiteral("callgrind_control"),
                  options + QStringList {QString::number(pid)});
    if (!control.waitForFinished(120000))
        return false;
    control.readAllStandardOutput();
    return control.exitCode() == 0;
}

// Instructions (millions) of the newest dump with the given trigger among
// the files out.N.
double dumpedInstructions(const QString &out, const QString &trigger)
{
    double found = -1;
    for (const CallgrindDump &dump : readCallgrindDumps(out)) {
        if (dump.trigger.endsWith(trigger))
            found = dump.instructions;
    }
    return found;
}

int countInstructions(int frames)
{
    const double rate = 1000;
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/instructions");
    QDir().mkpath(dir);
    Defines registry;
    QVector<quint32> ids;
    for (const char *key :
         {"audio_volumeTanning_value", "audio_volumeStandby_value", "dateTime_time_hour",
          "stundenzaehler_total_value", "uv_EERadjustCh1_value", "aroma_mode_value"})
        ids.append(registry.value(QString::fromLatin1(key)));

    Controller controller;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_CAN_PLUGIN"), QStringLiteral("virtualcan"));
    env.insert(QStringLiteral("DISPLAY_CAN_INTERFACE"), busAddress());
    env.insert(QStringLiteral("DISPLAY_NO_REBOOT"), QStringLiteral("1"));
    env.insert(QStringLiteral("DISPLAY_REGISTRY"), QStringLiteral("screensaverEnable=0"));
    const QString displayOut = dir + QStringLiteral("/callgrind.frames.display");
    const QString readerOut = dir + QStringLiteral("/callgrind.frames.reader");
    for (const QString &out : {displayOut, readerOut}) {
        for (int n = 0; n < 100; ++n)
            QFile::remove(n ? out + QLatin1Char('.') + QString::number(n) : out);
    }
    const auto underCallgrind = [](const QString &out, const QString &program,
                                   const QStringList &args) {
        return QStringList {QStringLiteral("--tool=callgrind"),
                            QStringLiteral("--callgrind-out-file=") + out,
                            QStringLiteral("--log-file=") + out + QStringLiteral(".log"), program} +
               args;
    };

    QProcess reader;
    reader.setProcessEnvironment(env);
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ReaderCount readerCount(reader);
    reader.start(QStringLiteral("valgrind"),
                 underCallgrind(readerOut, QCoreApplication::applicationFilePath(),
                                {QStringLiteral("--reader")}));
    QProcess display;
    display.setProcessEnvironment(env);
    // Its log tells when every page is made: only then is it counted.
    bool pagesMade = false;
    QObject::connect(&display, &QProcess::readyReadStandardError, [&display, &pagesMade] {
        const QByteArray log = display.readAllStandardError();
        std::fwrite(log.constData(), 1, size_t(log.size()), stderr);
        if (log.contains("every page made"))
            pagesMade = true;
    });
    display.start(
        QStringLiteral("valgrind"),
        underCallgrind(displayOut,
                       qEnvironmentVariable("BENCH_DISPLAY", QStringLiteral(DISPLAY_PROGRAM)), {}));
    if (!waitUntil([&] { return pagesMade && controller.heard > 0 && readerCount.count >= 0; },
                   900000)) {
        std::fprintf(stderr, "the display or the reader did not come up under callgrind\n");
        return 2;
    }
    runFor(10000); // what follows the pages (glyphs, deferred deletes)
    const qint64 displayPid = display.processId();
    const qint64 readerPid = reader.processId();
    std::printf("%d frames at %.0f/s under callgrind; load %s\n", frames, rate,
                qPrintable(loadAverage()));
    std::fflush(stdout);

    // Until the child has taken what it was sent: its CPU time stands still.
    const auto settle = [&] {
        for (int i = 0; i < 240; ++i) {
            const double d = processCpuSeconds(displayPid);
            const double r = processCpuSeconds(readerPid);
            runFor(500);
            if (processCpuSeconds(displayPid) - d < 0.05 && processCpuSeconds(readerPid) - r < 0.05)
                break;
        }
    };
    settle();
    const qint64 before = readerCount.count;
    QElapsedTimer window;
    window.start();
    if (!callgrindControl(displayPid, {QStringLiteral("--zero")}) ||
        !callgrindControl(readerPid, {QStringLiteral("--zero")})) {
        std::fprintf(stderr, "callgrind_control did not answer\n");
        return 2;
    }
    controller.flood(frames, rate, [&ids](int n) {
        return valueMessage(ids.at(n % ids.size()), quint32(n / ids.size() % 3));
    });
    waitUntil([&] { return !controller.flooding; }, 3600000);
    waitUntil([&] { return readerCount.count - before >= frames; }, 600000);
    settle();
    callgrindControl(displayPid, {QStringLiteral("--dump=flood")});
    callgrindControl(readerPid, {QStringLiteral("--dump=flood")});
    const qint64 windowMs = window.elapsed();
    callgrindControl(displayPid, {QStringLiteral("--zero")});
    callgrindControl(readerPid, {QStringLiteral("--zero")});
    runFor(int(windowMs));
    callgrindControl(displayPid, {QStringLiteral("--dump=quiet")});
    callgrindControl(readerPid, {QStringLiteral("--dump=quiet")});
    const qint64 delivered = readerCount.count - before;

    display.terminate();
    reader.terminate();
    display.waitForFinished(60000);
    reader.waitForFinished(60000);

    const double displayFlood = dumpedInstructions(displayOut, QStringLiteral("flood"));
    const double displayQuiet = dumpedInstructions(displayOut, QStringLiteral("quiet"));
    const double readerFlood = dumpedInstructions(readerOut, QStringLiteral("flood"));
    const double readerQuiet = dumpedInstructions(readerOut, QStringLiteral("quiet"));
    if (displayFlood < 0 || displayQuiet < 0 || readerFlood < 0 || readerQuiet < 0) {
        std::fprintf(stderr, "no dumps in %s\n", qPrintable(dir));
        return 2;
    }
    const double displayFrames = displayFlood - displayQuiet;
    const double readerFrames = readerFlood - readerQuiet;
    std::printf("millions of instructions   flood   quiet   the frames\n");
    std::printf("  display              %8.1f %7.1f %8.1f (%.0f per frame)\n", displayFlood,
                displayQuiet, displayFrames, displayFrames * 1e6 / frames);
    std::printf("  bare reader          %8.1f %7.1f %8.1f (%.0f per frame)\n", readerFlood,
                readerQuiet, readerFrames, readerFrames * 1e6 / frames);
    std::printf("display against the bare reader: %.2f x; %lld frames counted by the reader, "
                "windows of %.1f s\n",
                displayFrames / readerFrames, delivered, windowMs / 1000.0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--reader") == 0) {
        if (argc > 2)
            port = quint16(QByteArray(argv[2]).toUShort());
        return runReader(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--instructions"))
        return countInstructions(std::max(1, args.value(2, QStringLiteral("10000")).toInt()));
    const int rounds = args.value(1, QStringLiteral("5")).toInt();
    const int seconds = args.value(2, QStringLiteral("10")).toInt();
    const double rate = args.value(3, QString::number(busLimit)).toDouble();
    if (rounds < 1 || seconds < 1 || rate <= 0) {
        std::fprintf(stderr, "usage: bench_process [rounds [seconds [frames per second]]]\n");
        return 2;
    }
    return measure(rounds, seconds, rate);
}
