// Start-up of the whole display against a minimal Qt Quick Controls window of
// the same size, in the same run: the time from process start to the first
// frame on the screen, and the resident memory once that frame is out.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_startup [rounds]
//
// Each round starts both as child processes of this program, one after the
// other, and takes the time from QProcess::start() to the child's report of
// its first swapped frame, so loading the program and its libraries counts.
// The display runs with every page of main.qml created, on a virtualcan bus
// of its own (port 40530) and without the mixer call. Goal: the display's
// time to first frame is at most twice the minimal window's.

#include "displayruntime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int defaultRounds = 5;
// Time for the first frame's aftermath (image decoding, deferred deletes)
// before the resident memory is read.
constexpr int settleMs = 1000;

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

// In the child: report the first frame at once, the memory a little later,
// then quit.
void reportFirstFrame(QQuickWindow *window)
{
    // frameSwapped comes from the render thread, queued; more than one may
    // be on its way before the first arrives.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool reported = false;
        if (reported)
            return;
        reported = true;
        std::printf("frame\n");
        std::fflush(stdout);
        QTimer::singleShot(settleMs, [] {
            std::printf("rss %ld\n", residentKb());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
}

QQuickWindow *firstWindow(QQmlApplicationEngine &engine)
{
    const QList<QObject *> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

// Time inside the child from main() on, for the breakdown.
QElapsedTimer sinceMain;

void reportLoaded()
{
    std::printf("loaded %.1f\n", sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
}

int runDisplay(int argc, char *argv[])
{
    sinceMain.start();
    QGuiApplication app(argc, argv);
    DisplayRuntime::Options options = DisplayRuntime::optionsFromEnvironment();
    options.startMixer = false;
    DisplayRuntime runtime(options);
    if (!runtime.load())
        return 2;
    reportLoaded();
    QQuickWindow *window = firstWindow(runtime.engine());
    if (!window)
        return 2;
    reportFirstFrame(window);
    return app.exec();
}

int runMinimal(int argc, char *argv[])
{
    sinceMain.start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(minimalWindow);
    reportLoaded();
    QQuickWindow *window = firstWindow(engine);
    if (!window)
        return 2;
    reportFirstFrame(window);
    return app.exec();
}

struct Sample
{
    double loadedMs = -1; // main() to the loaded main window, in the child
    double firstFrameMs = -1;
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
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    while (child.waitForReadyRead(20000)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line == "frame")
                sample.firstFrameMs = clock.nsecsElapsed() / 1e6;
            else if (line.startsWith("loaded "))
                sample.loadedMs = line.mid(7).toDouble();
            else if (line.startsWith("rss "))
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        if (qstrcmp(argv[2], "display") == 0)
            return runDisplay(argc, argv);
        return runMinimal(argc, argv);
    }

    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : defaultRounds;
    QTextStream out(stdout);

    QVector<double> displayMs, minimalMs, displayRss, minimalRss;
    // Alternate, so a slow moment of the machine hits both alike.
    for (int round = 0; round < rounds; ++round) {
        const Sample minimal = measure(QStringLiteral("minimal"));
        const Sample display = measure(QStringLiteral("display"));
        if (minimal.firstFrameMs < 0 || display.firstFrameMs < 0) {
            out << "round " << round + 1 << ": a child showed no frame\n";
            return 1;
        }
        out << QStringLiteral("round %1: minimal %2 ms (loaded after %3) %4 MB, "
                              "display %5 ms (loaded after %6) %7 MB\n")
                   .arg(round + 1)
                   .arg(minimal.firstFrameMs, 0, 'f', 0)
                   .arg(minimal.loadedMs, 0, 'f', 0)
                   .arg(minimal.rssKb / 1024.0, 0, 'f', 1)
                   .arg(display.firstFrameMs, 0, 'f', 0)
                   .arg(display.loadedMs, 0, 'f', 0)
                   .arg(display.rssKb / 1024.0, 0, 'f', 1);
        out.flush();
        minimalMs << minimal.firstFrameMs;
        displayMs << display.firstFrameMs;
        minimalRss << minimal.rssKb;
        displayRss << display.rssKb;
    }

    const double ratio = median(displayMs) / median(minimalMs);
    out << QStringLiteral(
               "median time to first frame: minimal %1 ms, display %2 ms (%3x, goal <= 2x: %4)\n")
               .arg(median(minimalMs), 0, 'f', 0)
               .arg(median(displayMs), 0, 'f', 0)
               .arg(ratio, 0, 'f', 2)
               .arg(ratio <= 2.0 ? QStringLiteral("met") : QStringLiteral("missed"));
    out << QStringLiteral("median resident memory after start-up: minimal %1 MB, display %2 MB\n")
               .arg(median(minimalRss) / 1024.0, 0, 'f', 1)
               .arg(median(displayRss) / 1024.0, 0, 'f', 1);
    return ratio <= 2.0 ? 0 : 1;
}
