// Page-switch latency of the main window: from a menu message written to the
// bus by the controller to the first frame swapped with the new page shown,
// over many switches between service pages. Goal: the display's own part,
// from the message received to the frame on screen, at most 1.2 times the
// same switch in a minimal window between two pages of its own. The
// rendering is split at the scene-graph sync: before it the render loop
// waits for its next update, after it the frame is drawn.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_pageswitch [switches]
//
// The display is the real one (DisplayRuntime, every page of main.qml) on a
// virtualcan bus (port 40250), driven by the shared UI test harness. Each
// switch is split into the bus (frame written to the link's signal), the
// window's handling (signal to page shown) and the rendering (page shown to
// frame swapped). Baselines in the same run, in alternating blocks of
// switches: a minimal Qt Quick window that hides one full-screen rectangle
// and shows another, the floor of this machine's render loop; and the same
// window whose two pages each show a full-screen picture of the display's
// size (the service pages' background), what drawing such a page costs
// whatever else a page holds. The goal is taken against the second.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_pageswitch --instructions [switches]
//
// The same switches counted in instructions, which do not swing with the
// machine's load: the program runs itself under Valgrind's callgrind, which
// is zeroed when a switch starts (for the display, when the link has
// decoded the menu message; for the baselines, when the page is changed)
// and dumps its counts at the swap of the frame that shows the new page.
// The figure is the median over the switches, every thread of the process;
// the dumps stay in build/bench/instructions for callgrind_annotate.

#include "callgrinddumps.h"
#include "uiharness.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAVE_CALLGRIND 1
#else
#define CALLGRIND_ZERO_STATS                                                                       \
    do {                                                                                           \
    } while (0)
#define CALLGRIND_DUMP_STATS_AT(pos)                                                               \
    do {                                                                                           \
    } while (0)
#define RUNNING_ON_VALGRIND 0
#endif

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

namespace {

constexpr quint16 port = 40250;
constexpr int defaultSwitches = 300;
// Longer under callgrind, which runs some fifty times slower.
int frameTimeoutMs = 2000;
// Switches per block; the baseline and the display take turns block by block.
constexpr int blockSize = 20;
constexpr double ratioGoal = 1.2;

double median(QVector<double> ms)
{
    if (ms.isEmpty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

double percentile90(QVector<double> ms)
{
    if (ms.isEmpty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() * 9 / 10);
}

// Times the first frame swapped that was synchronised after changed(): the
// scene graph copies the items' state in the sync step, so that frame is the
// first to show the change. Sync and swap may run on the render thread,
// hence the atomics.
class FrameClock : public QObject
{
    Q_OBJECT

public:
    // counting: the callgrind label of this window's switches, or null.
    explicit FrameClock(QQuickWindow *window, const char *counting = nullptr)
        : m_counting(counting)
    {
        m_clock.start();
        connect(
            window, &QQuickWindow::afterSynchronizing, this,
            [this] {
                if (m_changed.exchange(false)) {
                    m_syncedAt.store(m_clock.nsecsElapsed());
                    m_synced.store(true);
                }
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (m_synced.exchange(false)) {
                    m_swappedAt.store(m_clock.nsecsElapsed());
                    if (m_counting)
                        CALLGRIND_DUMP_STATS_AT(m_counting);
                }
            },
            Qt::DirectConnection);
    }

    qint64 now() const { return m_clock.nsecsElapsed(); }
    void reset()
    {
        m_swappedAt.store(-1);
        m_changedAt = -1;
        m_receivedAt = -1;
    }
    qint64 receivedAt() const { return m_receivedAt; }
    qint64 changedAt() const { return m_changedAt; }
    qint64 swappedAt() const { return m_swappedAt.load(); }
    qint64 syncedAt() const { return m_syncedAt.load(); }
    qint64 handledAt() const { return m_handledAt; }
    bool waitForFrame() const
    {
        return QTest::qWaitFor([this] { return swappedAt() >= 0; }, frameTimeoutMs);
    }

public slots:
    // The link has decoded a menu message (its first signal for it).
    void received()
    {
        m_receivedAt = m_clock.nsecsElapsed();
        if (m_counting)
            CALLGRIND_ZERO_STATS;
    }
    // The baseline's switch starts (its own change, no bus before it).
    void started()
    {
        if (m_counting)
            CALLGRIND_ZERO_STATS;
    }
    // Every handler of the menu message has run (connected last).
    void handled() { m_handledAt = m_clock.nsecsElapsed(); }
    // The new page has been set visible (GUI thread).
    void changed()
    {
        m_changedAt = m_clock.nsecsElapsed();
        m_changed.store(true);
    }

private:
    const char *m_counting;
    QElapsedTimer m_clock;
    std::atomic<bool> m_changed {false};
    std::atomic<bool> m_synced {false};
    std::atomic<qint64> m_swappedAt {-1};
    std::atomic<qint64> m_syncedAt {-1};
    qint64 m_changedAt = -1;
    qint64 m_receivedAt = -1;
    qint64 m_handledAt = -1;
};

// The baseline: a minimal window with two full-screen pages of its own,
// one shown at a time; a switch hides the one and shows the other, as the
// display does with its pages.
class Baseline
{
public:
    // Two full-screen pages: flat rectangles, or the display's background
    // picture (from its resources, linked into this program).
    explicit Baseline(bool pictures, bool counting = false)
        : m_pictures(pictures)
        , m_counting(counting)
    { }

    bool start()
    {
        QQmlComponent component(&m_engine);
        const QByteArray page = m_pictures ? "Image { anchors.fill: parent; smooth: false;"
                                             " source: 'qrc:/images/operation/background.png' }"
                                           : "Rectangle { anchors.fill: parent; color: 'white' }";
        component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                          "Window { width: 1280; height: 800; visible: true; color: 'black'; " +
                              page + " " + page + " }",
                          QUrl());
        m_root.reset(component.create());
        m_window = qobject_cast<QQuickWindow *>(m_root.get());
        if (!m_window || !QTest::qWaitForWindowExposed(m_window, frameTimeoutMs * 3))
            return false;
        m_pages = m_window->contentItem()->childItems();
        if (m_pages.size() != 2)
            return false;
        m_pages.at(1)->setVisible(false);
        m_clock = std::make_unique<FrameClock>(
            m_window, m_counting ? (m_pictures ? "picture" : "flat") : nullptr);
        QTest::qWait(100);
        return true;
    }

    bool measure(int switches, QVector<double> &latencies, QVector<double> &toSync)
    {
        for (int i = 0; i < switches; ++i) {
            m_clock->reset();
            m_clock->started();
            m_pages.at(m_shown)->setVisible(false);
            m_shown = 1 - m_shown;
            m_pages.at(m_shown)->setVisible(true);
            m_clock->changed();
            if (!m_clock->waitForFrame())
                return false;
            latencies << (m_clock->swappedAt() - m_clock->changedAt()) / 1e6;
            toSync << (m_clock->syncedAt() - m_clock->changedAt()) / 1e6;
        }
        return true;
    }

private:
    bool m_pictures;
    bool m_counting;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
    QList<QQuickItem *> m_pages;
    std::unique_ptr<FrameClock> m_clock;
    int m_shown = 0;
};

struct DisplayFigures
{
    QVector<double> total, bus, handling, handlers, toSync, rendering, ownPart;
    // The display's part by the page switched to, to see what the rest is
    // made of.
    QMap<QString, QVector<double>> ownPartByPage;
};

class Display
{
public:
    explicit Display(bool counting = false)
        : m_ui(port)
        , m_counting(counting)
    { }

    bool start()
    {
        if (m_counting)
            m_ui.setStartPatience(40);
        if (!m_ui.start())
            return false;
        m_names = {"pinMenu",     "mainMenu", "languageMenu", "audioMenu",
                   "serviceMenu", "mainMenu", "dateTimeMenu"};
        for (const char *name : m_names)
            m_pages << m_ui.key(name);
        // Every page once, so first-show costs (textures, glyphs) stay out.
        for (int page : qAsConst(m_pages)) {
            if (!m_ui.sendMenu(page, 0, 1))
                return false;
        }
        QTest::qWait(200);

        m_clock = std::make_unique<FrameClock>(m_ui.window(), m_counting ? "display" : nullptr);
        // tanningEndSignal comes right before canMenuMessage for every menu
        // message; the window sets currentPage in the step that shows the page.
        QObject::connect(m_ui.backend("CAN_interface"), SIGNAL(tanningEndSignal(bool)),
                         m_clock.get(), SLOT(received()));
        QObject::connect(m_ui.window(), SIGNAL(currentPageChanged()), m_clock.get(),
                         SLOT(changed()));
        QObject::connect(m_ui.backend("CAN_interface"), SIGNAL(canMenuMessage(int, int, int, int)),
                         m_clock.get(), SLOT(handled()));
        return true;
    }

    bool measure(int switches, DisplayFigures &f)
    {
        QByteArray payload(8, 0);
        payload[0] = char(m_ui.key("messageIDmenu"));
        payload[4] = 1; // level 1: service pages may be shown
        payload[6] = 1;
        FrameClock &clock = *m_clock;
        for (int i = 0; i < switches; ++i) {
            m_next = (m_next + 1) % m_pages.size();
            const int target = m_pages.at(m_next);
            payload[1] = char(target);
            clock.reset();
            const qint64 sent = clock.now();
            m_ui.sendFrame(quint32(m_ui.key("Basis_ADisplayTFT_CAN_ID")), payload);
            if (!clock.waitForFrame() || m_ui.currentPage() != target || clock.receivedAt() < 0) {
                std::fprintf(stderr, "bench_pageswitch: page %d not shown\n", target);
                return false;
            }
            f.total << (clock.swappedAt() - sent) / 1e6;
            f.bus << (clock.receivedAt() - sent) / 1e6;
            f.handling << (clock.changedAt() - clock.receivedAt()) / 1e6;
            f.handlers << (clock.handledAt() - clock.changedAt()) / 1e6;
            f.toSync << (clock.syncedAt() - clock.changedAt()) / 1e6;
            f.rendering << (clock.swappedAt() - clock.changedAt()) / 1e6;
            f.ownPart << (clock.swappedAt() - clock.receivedAt()) / 1e6;
            f.ownPartByPage[QLatin1String(m_names.at(m_next))] << f.ownPart.constLast();
        }
        return true;
    }

private:
    UiHarness m_ui;
    bool m_counting;
    QVector<const char *> m_names;
    QVector<int> m_pages;
    int m_next = 0;
    std::unique_ptr<FrameClock> m_clock;
};

void print(const char *what, const QVector<double> &ms)
{
    std::printf("  %-46s median %6.2f ms   p90 %6.2f ms\n", what, median(ms), percentile90(ms));
}

// The parent of --instructions: runs this program under callgrind and reads
// the dumps its switches left, one per switch, named by the window.
int countInstructions(int switches)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/instructions");
    QDir().mkpath(dir);
    const QString out = dir + QStringLiteral("/callgrind.pageswitch");
    for (const QString &old : QDir(dir).entryList({QStringLiteral("callgrind.pageswitch*")}))
        QFile::remove(dir + QLatin1Char('/') + old);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral("valgrind"),
                {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + out,
                 QStringLiteral("--log-file=") + out + QStringLiteral(".log"),
                 QCoreApplication::applicationFilePath(), QStringLiteral("--instructions"),
                 QString::number(switches)});
    if (!child.waitForFinished(60 * 60 * 1000) || child.exitCode() != 0) {
        std::fprintf(stderr, "bench_pageswitch: the run under callgrind failed (%s.log)\n",
                     qPrintable(out));
        return 1;
    }
    QMap<QString, QVector<double>> counts;
    for (const CallgrindDump &dump : readCallgrindDumps(out))
        counts[dump.trigger.section(QLatin1Char(':'), -1).trimmed()] << dump.instructions;
    const double flat = median(counts.value(QStringLiteral("flat")));
    const double picture = median(counts.value(QStringLiteral("picture")));
    const double display = median(counts.value(QStringLiteral("display")));
    if (flat <= 0 || picture <= 0 || display <= 0) {
        std::fprintf(stderr, "bench_pageswitch: no counts in %s\n", qPrintable(dir));
        return 1;
    }
    std::printf("page switch in instructions (callgrind, every thread), median of %d switches\n",
                int(counts.value(QStringLiteral("display")).size()));
    std::printf("  display: message received -> frame   %8.2f M\n", display);
    std::printf("  baseline, flat pages: switch -> frame %8.2f M   display %.2f x\n", flat,
                display / flat);
    std::printf("  baseline, pictures: switch -> frame   %8.2f M   display %.2f x (goal %.1f x)\n",
                picture, display / picture, ratioGoal);
    std::printf("  one dump per switch in %s\n", qPrintable(dir));
    return display / picture <= ratioGoal ? 0 : 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool instructions = argc > 1 && qstrcmp(argv[1], "--instructions") == 0;
    if (instructions && !RUNNING_ON_VALGRIND) {
        QCoreApplication app(argc, argv);
        return countInstructions(argc > 2 ? std::max(1, atoi(argv[2])) : 14);
    }
    QGuiApplication app(argc, argv);
    const int switches = instructions ? (argc > 2 ? std::max(1, atoi(argv[2])) : 14)
                         : argc > 1   ? std::max(1, atoi(argv[1]))
                                      : defaultSwitches;

    if (instructions)
        frameTimeoutMs = 120000;
    Baseline baseline(false, instructions);
    Baseline pictureBaseline(true, instructions);
    Display display(instructions);
    if (!baseline.start() || !pictureBaseline.start() || !display.start()) {
        std::fprintf(stderr, "bench_pageswitch: no window\n");
        return 1;
    }
    // Alternating blocks, so a slow moment of the machine hits both alike.
    QVector<double> baselineMs, baselineSync, pictureMs, pictureSync;
    DisplayFigures f;
    const int block = std::max(1, std::min(switches, blockSize));
    for (int done = 0; done < switches; done += block) {
        const int n = std::min(block, switches - done);
        if (!baseline.measure(n, baselineMs, baselineSync) ||
            !pictureBaseline.measure(n, pictureMs, pictureSync) || !display.measure(n, f)) {
            std::fprintf(stderr, "bench_pageswitch: no measurement\n");
            return 1;
        }
    }
    std::printf("page switch between service pages, %d switches\n", int(f.total.size()));
    print("menu message written -> frame with new page", f.total);
    print("  bus (virtualcan) -> link's signal", f.bus);
    print("  window: signal -> page shown", f.handling);
    print("  rendering: page shown -> frame swapped", f.rendering);
    print("    of which page shown -> scene synchronised", f.toSync);
    print("    of which other handlers of the message", f.handlers);
    print("display's part: message received -> frame", f.ownPart);
    for (auto page = f.ownPartByPage.cbegin(); page != f.ownPartByPage.cend(); ++page)
        print(qPrintable(QStringLiteral("  switching to %1").arg(page.key())), page.value());
    print("baseline: minimal window, page switch -> frame", baselineMs);
    print("  of which change -> scene synchronised", baselineSync);
    print("baseline: full-screen pictures, switch -> frame", pictureMs);
    print("  of which change -> scene synchronised", pictureSync);
    const double flatRatio = median(f.ownPart) / std::max(0.001, median(baselineMs));
    const double ratio = median(f.ownPart) / std::max(0.001, median(pictureMs));
    std::printf("  display's part against the flat baseline: %.2f x\n", flatRatio);
    std::printf("  goal: display's part at most %.1f x the picture baseline: %.2f x -> %s\n",
                ratioGoal, ratio, ratio <= ratioGoal ? "met" : "NOT met");
    if (instructions)
        return 0;
    return ratio <= ratioGoal ? 0 : 2;
}

#include "bench_pageswitch.moc"
