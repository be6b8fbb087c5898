// Start-up of the whole display against a minimal Qt Quick Controls window of
// the same size, in the same run: the time from process start to the first
// frame on the screen, and the resident memory a second after every page
// exists.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_startup [rounds]
//
// Each round starts the display, the minimal window and the minimal window
// with one full-screen picture as child processes of this program, one after
// the other, and takes the time from QProcess::start() to the swap of the
// child's first frame, so loading the program and its libraries counts. The
// child also reports its steps (main() entered, application created, the
// display's backend made, main window created, every page made) and its CPU
// time up to the frame, for the breakdown. The display makes the pages its
// first frame does not show after that frame; it runs on a virtualcan bus of
// its own (port 40530) and without the mixer call. Goals: the display's time
// to first frame at most 1.5 times the minimal window's, its resident memory
// at most 1.3 times.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_startup --instructions [DIR]
//
// The same three children, each once under Valgrind's callgrind: the number
// of instructions every thread of the child runs from exec to its first
// frame, and from there until every page exists. Unlike the times these do
// not swing with the machine's load. The child asks callgrind for a dump at
// each of the two points; the dumps stay in DIR (default
// build/bench/instructions) for callgrind_annotate --inclusive=yes, which
// shows where the instructions go. Goal: at most 2 times the minimal window.

#include "callgrinddumps.h"
#include "displayruntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without Valgrind's headers the child runs, but dumps nothing.
#define CALLGRIND_DUMP_STATS_AT(pos)                                                               \
    do {                                                                                           \
    } while (0)
#endif

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <utility>

namespace {

constexpr int defaultRounds = 5;
// Time for the first frame's aftermath (image decoding, deferred deletes)
// before the resident memory is read.
constexpr int settleMs = 1000;
// Goals, as ratios to the minimal window.
constexpr double timeGoal = 1.5;
constexpr double memoryGoal = 1.3;
constexpr double instructionGoal = 2.0;

// Set in a child run under callgrind: dump the counts at the first frame and
// once every page exists, then quit without waiting for the memory figure.
bool countingInstructions()
{
    static const bool counting = qEnvironmentVariableIsSet("BENCH_INSTRUCTIONS");
    return counting;
}

const char minimalWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    Label { anchors.centerIn: parent; text: "minimal" }
}
)";

// The minimal window with the operation page's full-screen background: what
// decoding and drawing one picture of the screen's size costs, beside the
// goal's baseline (see "what the rest is made of" in docs/performance.md).
const char pictureWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    Image { anchors.fill: parent; source: "qrc:/images/operation/background.png"; smooth: false }
    Label { anchors.centerIn: parent; text: "minimal" }
}
)";

// Monotonic clock in milliseconds, the same in parent and child, so that
// the child can tell when its main() began after the parent's start().
double monotonicMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The child's steps, each printed as milliseconds since the parent started
// it (BENCH_STARTED_AT): "main" (program and libraries loaded), "app" (the
// application object and its platform connection), "loaded" (main window
// created) and "frame" (the first swapped frame).
void reportStep(const char *step, double at = monotonicMs())
{
    const double startedAt = qEnvironmentVariable("BENCH_STARTED_AT").toDouble();
    std::printf("%s %.1f\n", step, at - startedAt);
    std::fflush(stdout);
}

// CPU time of the whole process so far (every thread), less sensitive to
// the machine's load than the wall clock.
double processCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Reads the resident memory once every page exists and the aftermath has
// settled, then quits.
void reportMemoryOnce(QQuickWindow *window)
{
    if (window->property("pagesMade").isValid() && !window->property("pagesMade").toBool()) {
        QTimer::singleShot(10, window, [window] { reportMemoryOnce(window); });
        return;
    }
    reportStep("pages");
    if (countingInstructions()) {
        // Counted up to the frame after the last page exists: what the new
        // pages cost the scene graph (their nodes, glyphs, textures) comes
        // in the frame after them, however many frames the machine's speed
        // fitted in between.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                static std::atomic<bool> dumped {false};
                if (dumped.exchange(true))
                    return;
                CALLGRIND_DUMP_STATS_AT("pages");
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                          Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        window->update();
        return;
    }
    QTimer::singleShot(settleMs, [] {
        // BENCH_SMAPS=FILE keeps the mappings behind the figure, to see what
        // the memory is made of.
        const QString smaps = qEnvironmentVariable("BENCH_SMAPS");
        if (!smaps.isEmpty()) {
            QFile in(QStringLiteral("/proc/self/smaps"));
            QFile out(smaps);
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                out.write(in.readAll());
        }
        std::printf("rss %ld\n", residentKb());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

// In the child: report the first frame at once, the memory a little later,
// then quit.
void reportFirstFrame(QQuickWindow *window)
{
    // Taken in the render thread, when the frame is swapped: a queued report
    // would wait for whatever the GUI thread does after the first frame.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            static std::atomic<bool> reported {false};
            if (reported.exchange(true))
                return;
            const double swappedAt = monotonicMs();
            const double cpuMs = processCpuMs();
            if (countingInstructions())
                CALLGRIND_DUMP_STATS_AT("frame");
            QMetaObject::invokeMethod(
                window,
                [window, swappedAt, cpuMs] {
                    reportStep("frame", swappedAt);
                    std::printf("cpu %.1f\n", cpuMs);
                    std::fflush(stdout);
                    reportMemoryOnce(window);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

QQuickWindow *firstWindow(QQmlApplicationEngine &engine)
{
    const QList<QObject *> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

int runDisplay(int argc, char *argv[])
{
    reportStep("main");
    QGuiApplication app(argc, argv);
    reportStep("app");
    DisplayRuntime::Options options = DisplayRuntime::optionsFromEnvironment();
    options.startMixer = false;
    DisplayRuntime runtime(options);
    reportStep("backend");
    if (!runtime.load())
        return 2;
    reportStep("loaded");
    QQuickWindow *window = firstWindow(runtime.engine());
    if (!window)
        return 2;
    reportFirstFrame(window);
    return app.exec();
}

int runMinimal(int argc, char *argv[], const char *document)
{
    reportStep("main");
    QGuiApplication app(argc, argv);
    reportStep("app");
    reportStep("backend");
    QQmlApplicationEngine engine;
    engine.loadData(document);
    reportStep("loaded");
    QQuickWindow *window = firstWindow(engine);
    if (!window)
        return 2;
    reportFirstFrame(window);
    return app.exec();
}

struct Sample
{
    // Milliseconds from QProcess::start() to each step of the child.
    double mainMs = -1, appMs = -1, backendMs = -1, loadedMs = -1, firstFrameMs = -1, pagesMs = -1;
    // CPU time of the child up to its first frame.
    double cpuMs = -1;
    long rssKb = -1;
};

Sample measure(const QString &mode)
{
    Sample sample;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_CAN_PLUGIN"), QStringLiteral("virtualcan"));
    env.insert(QStringLiteral("DISPLAY_CAN_INTERFACE"),
               QStringLiteral("tcp://127.0.0.1:40530/can0"));
    env.insert(QStringLiteral("DISPLAY_NO_REBOOT"), QStringLiteral("1"));
    env.insert(QStringLiteral("BENCH_STARTED_AT"), QString::number(monotonicMs(), 'f', 3));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    const std::pair<const char *, double Sample::*> steps[] = {
        {"main ", &Sample::mainMs},        {"app ", &Sample::appMs},
        {"backend ", &Sample::backendMs},  {"loaded ", &Sample::loadedMs},
        {"frame ", &Sample::firstFrameMs}, {"cpu ", &Sample::cpuMs},
        {"pages ", &Sample::pagesMs},
    };
    while (child.waitForReadyRead(20000)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            for (const auto &step : steps) {
                if (line.startsWith(step.first))
                    sample.*step.second = line.mid(int(qstrlen(step.first))).toDouble();
            }
            if (line.startsWith("rss "))
                sample.rssKb = line.mid(4).toLong();
        }
        if (sample.rssKb >= 0)
            break;
    }
    if (!child.waitForFinished(5000))
        child.kill();
    return sample;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

struct Series
{
    QVector<double> main, app, backend, loaded, frame, cpu, pages, rss;
    void add(const Sample &s)
    {
        main << s.mainMs;
        app << s.appMs;
        backend << s.backendMs;
        loaded << s.loadedMs;
        frame << s.firstFrameMs;
        cpu << s.cpuMs;
        pages << s.pagesMs;
        rss << s.rssKb / 1024.0;
    }
};

// Instructions of one child under callgrind, in millions: from exec to its
// first frame, and from exec until every page exists.
struct Count
{
    double toFrame = -1, toPages = -1;
};

Count countInstructions(const QString &mode, const QString &dir)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY_CAN_PLUGIN"), QStringLiteral("virtualcan"));
    env.insert(QStringLiteral("DISPLAY_CAN_INTERFACE"),
               QStringLiteral("tcp://127.0.0.1:40530/can0"));
    env.insert(QStringLiteral("DISPLAY_NO_REBOOT"), QStringLiteral("1"));
    env.insert(QStringLiteral("BENCH_INSTRUCTIONS"), QStringLiteral("1"));
    env.insert(QStringLiteral("BENCH_STARTED_AT"), QString::number(monotonicMs(), 'f', 3));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // callgrind writes the dump at the first frame to OUT.1, the one once
    // every page exists to OUT.2, and what is left at exit to OUT.
    const QString out = dir + QStringLiteral("/callgrind.") + mode;
    for (const char *suffix : {"", ".1", ".2", ".3"})
        QFile::remove(out + QLatin1String(suffix));
    // Mesa keeps the shaders llvmpipe compiled (some 100 million
    // instructions each) and Qt its compiled documents and shader programs
    // in disk caches, keyed by the processor Valgrind shows. A run before
    // the counted one, under Valgrind too, fills them, so every child is
    // counted with them warm, as the bed starts every time after its first:
    // which child ran first no longer decides who pays. BENCH_COLD=1 turns
    // the caches off instead.
    if (qEnvironmentVariableIsSet("BENCH_COLD")) {
        env.insert(QStringLiteral("MESA_SHADER_CACHE_DISABLE"), QStringLiteral("true"));
        env.insert(QStringLiteral("QT_DISABLE_SHADER_DISK_CACHE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QML_DISABLE_DISK_CACHE"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
    } else {
        child.start(QStringLiteral("valgrind"),
                    {QStringLiteral("--tool=none"), QStringLiteral("--log-file=/dev/null"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("--child"), mode});
        if (!child.waitForFinished(30 * 60 * 1000)) {
            child.kill();
            child.waitForFinished();
            return Count();
        }
    }
    child.start(QStringLiteral("valgrind"),
                {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + out,
                 QStringLiteral("--log-file=") + out + QStringLiteral(".log"),
                 QCoreApplication::applicationFilePath(), QStringLiteral("--child"), mode});
    Count count;
    if (!child.waitForFinished(30 * 60 * 1000)) {
        child.kill();
        child.waitForFinished();
        return count;
    }
    const double frame = readCallgrindDump(out + QStringLiteral(".1")).instructions;
    const double pages = readCallgrindDump(out + QStringLiteral(".2")).instructions;
    if (frame >= 0 && pages >= 0) {
        count.toFrame = frame;
        count.toPages = frame + pages;
    }
    return count;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

int instructions(const QString &dir)
{
    QTextStream out(stdout);
    if (!QDir().mkpath(dir)) {
        out << "cannot make " << dir << "\n";
        return 2;
    }
    out << "instructions under callgrind, every thread of each child; load " << loadAverage()
        << "\n";
    out.flush();
    const Count m = countInstructions(QStringLiteral("minimal"), dir);
    const Count p = countInstructions(QStringLiteral("picture"), dir);
    const Count d = countInstructions(QStringLiteral("display"), dir);
    if (m.toFrame <= 0 || p.toFrame <= 0 || d.toFrame <= 0) {
        out << "a child gave no count (see " << dir << "/callgrind.*.log)\n";
        return 2;
    }
    out << "millions of instructions  minimal  picture  display  display/minimal  "
           "display/picture\n";
    const std::pair<const char *, double Count::*> rows[] = {
        {"to the first frame    ", &Count::toFrame},
        {"to every page made    ", &Count::toPages},
    };
    bool met = true;
    for (const auto &row : rows) {
        const double ratio = d.*row.second / m.*row.second;
        met = met && ratio <= instructionGoal;
        out << QStringLiteral("  %1 %2  %3  %4  %5x  %6x\n")
                   .arg(QLatin1String(row.first))
                   .arg(m.*row.second, 7, 'f', 0)
                   .arg(p.*row.second, 7, 'f', 0)
                   .arg(d.*row.second, 7, 'f', 0)
                   .arg(ratio, 14, 'f', 2)
                   .arg(d.*row.second / p.*row.second, 14, 'f', 2);
    }
    out << QStringLiteral("goal: at most %1x the minimal window: %2\n")
               .arg(instructionGoal)
               .arg(met ? QStringLiteral("met") : QStringLiteral("missed"));
    out << "where they go: callgrind_annotate --inclusive=yes " << dir
        << "/callgrind.display.1 (to the first frame), .2 (from it to every page made)\n";
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        if (qstrcmp(argv[2], "display") == 0)
            return runDisplay(argc, argv);
        return runMinimal(argc, argv,
                          qstrcmp(argv[2], "picture") == 0 ? pictureWindow : minimalWindow);
    }

    QCoreApplication app(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--instructions") == 0) {
        return instructions(argc >= 3 ? QString::fromLocal8Bit(argv[2])
                                      : QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/instructions"));
    }
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : defaultRounds;
    QTextStream out(stdout);

    Series minimal, display, picture;
    // Alternate, so a slow moment of the machine hits both alike.
    for (int round = 0; round < rounds; ++round) {
        const Sample m = measure(QStringLiteral("minimal"));
        const Sample d = measure(QStringLiteral("display"));
        const Sample p = measure(QStringLiteral("picture"));
        if (m.firstFrameMs < 0 || d.firstFrameMs < 0 || p.firstFrameMs < 0 || m.rssKb < 0 ||
            d.rssKb < 0 || p.rssKb < 0) {
            out << "round " << round + 1 << ": a child showed no frame\n";
            return 1;
        }
        out << QStringLiteral("round %1: minimal %2 ms %3 MB, display %4 ms %5 MB\n")
                   .arg(round + 1)
                   .arg(m.firstFrameMs, 0, 'f', 0)
                   .arg(m.rssKb / 1024.0, 0, 'f', 1)
                   .arg(d.firstFrameMs, 0, 'f', 0)
                   .arg(d.rssKb / 1024.0, 0, 'f', 1);
        out.flush();
        minimal.add(m);
        display.add(d);
        picture.add(p);
    }

    // Medians of each step's time since start, so the differences are the
    // steps' own durations (close enough for a breakdown).
    out << QStringLiteral("median ms since start    minimal  display  picture\n");
    const std::pair<const char *, QVector<double> Series::*> rows[] = {
        {"main() entered        ", &Series::main},    {"application created   ", &Series::app},
        {"backend made          ", &Series::backend}, {"main window created   ", &Series::loaded},
        {"first frame swapped   ", &Series::frame},   {"CPU time to the frame ", &Series::cpu},
        {"every page made      ", &Series::pages},
    };
    for (const auto &row : rows) {
        out << QStringLiteral("  %1 %2  %3  %4\n")
                   .arg(QLatin1String(row.first))
                   .arg(median(minimal.*row.second), 7, 'f', 0)
                   .arg(median(display.*row.second), 7, 'f', 0)
                   .arg(median(picture.*row.second), 7, 'f', 0);
    }

    const double timeRatio = median(display.frame) / median(minimal.frame);
    const double memoryRatio = median(display.rss) / median(minimal.rss);
    const bool timeMet = timeRatio <= timeGoal;
    const bool memoryMet = memoryRatio <= memoryGoal;
    out << QStringLiteral(
               "time to first frame: minimal %1 ms, display %2 ms: %3x (goal <= %4x: %5)\n")
               .arg(median(minimal.frame), 0, 'f', 0)
               .arg(median(display.frame), 0, 'f', 0)
               .arg(timeRatio, 0, 'f', 2)
               .arg(timeGoal)
               .arg(timeMet ? QStringLiteral("met") : QStringLiteral("missed"));
    out << QStringLiteral("resident memory: minimal %1 MB, display %2 MB: %3x (goal <= %4x: %5)\n")
               .arg(median(minimal.rss), 0, 'f', 1)
               .arg(median(display.rss), 0, 'f', 1)
               .arg(memoryRatio, 0, 'f', 2)
               .arg(memoryGoal)
               .arg(memoryMet ? QStringLiteral("met") : QStringLiteral("missed"));
    out << QStringLiteral(
               "beside it, the minimal window with one full-screen picture: %1 ms %2 MB; "
               "the display against it: %3x time, %4x memory\n")
               .arg(median(picture.frame), 0, 'f', 0)
               .arg(median(picture.rss), 0, 'f', 1)
               .arg(median(display.frame) / median(picture.frame), 0, 'f', 2)
               .arg(median(display.rss) / median(picture.rss), 0, 'f', 2);
    return timeMet && memoryMet ? 0 : 1;
}
