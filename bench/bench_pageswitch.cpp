// Page-switch latency of the main window: from a menu message written to the
// bus by the controller to the first frame swapped with the new page shown,
// over many switches between service pages. Goal: below one frame at 60 Hz
// (16.7 ms) for the display's own part, from the message received to the
// frame on screen. The rendering is split at the scene-graph sync: before it
// the render loop waits for its next update, after it the frame is drawn.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_pageswitch [switches]
//
// The display is the real one (DisplayRuntime, every page of main.qml) on a
// virtualcan bus (port 40250), driven by the shared UI test harness. Each
// switch is split into the bus (frame written to the link's signal), the
// window's handling (signal to page shown) and the rendering (page shown to
// frame swapped). Baseline in the same run: a minimal Qt Quick window that
// toggles one full-screen rectangle, the floor of this machine's render loop.

#include "uiharness.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

constexpr quint16 port = 40250;
constexpr int defaultSwitches = 300;
constexpr int frameTimeoutMs = 2000;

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
    explicit FrameClock(QQuickWindow *window)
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
                if (m_synced.exchange(false))
                    m_swappedAt.store(m_clock.nsecsElapsed());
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
    void received() { m_receivedAt = m_clock.nsecsElapsed(); }
    // Every handler of the menu message has run (connected last).
    void handled() { m_handledAt = m_clock.nsecsElapsed(); }
    // The new page has been set visible (GUI thread).
    void changed()
    {
        m_changedAt = m_clock.nsecsElapsed();
        m_changed.store(true);
    }

private:
    QElapsedTimer m_clock;
    std::atomic<bool> m_changed {false};
    std::atomic<bool> m_synced {false};
    std::atomic<qint64> m_swappedAt {-1};
    std::atomic<qint64> m_syncedAt {-1};
    qint64 m_changedAt = -1;
    qint64 m_receivedAt = -1;
    qint64 m_handledAt = -1;
};

QVector<double> s_baselineSync;

QVector<double> measureBaseline(int switches)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                      "Window { width: 1280; height: 800; visible: true; color: 'black';"
                      " Rectangle { objectName: 'page'; anchors.fill: parent; color: 'white' } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {};
    auto *page = window->contentItem()->childItems().value(0);
    FrameClock clock(window);
    QTest::qWait(100);

    QVector<double> latencies;
    for (int i = 0; i < switches; ++i) {
        clock.reset();
        page->setVisible(!page->isVisible());
        clock.changed();
        if (!clock.waitForFrame())
            return {};
        latencies << (clock.swappedAt() - clock.changedAt()) / 1e6;
        s_baselineSync << (clock.syncedAt() - clock.changedAt()) / 1e6;
    }
    return latencies;
}

struct DisplayFigures
{
    QVector<double> total, bus, handling, handlers, toSync, rendering, ownPart;
};

DisplayFigures measureDisplay(int switches)
{
    DisplayFigures f;
    UiHarness ui(port);
    if (!ui.start())
        return f;
    const int pages[] = {ui.key("pinMenu"),     ui.key("mainMenu"),    ui.key("languageMenu"),
                         ui.key("audioMenu"),   ui.key("serviceMenu"), ui.key("mainMenu"),
                         ui.key("dateTimeMenu")};
    // Every page once, so first-show costs (textures, glyphs) stay out.
    for (int page : pages) {
        if (!ui.sendMenu(page, 0, 1))
            return f;
    }
    QTest::qWait(200);

    FrameClock clock(ui.window());
    // tanningEndSignal comes right before canMenuMessage for every menu
    // message; the window sets currentPage in the step that shows the page.
    QObject::connect(ui.backend("CAN_interface"), SIGNAL(tanningEndSignal(bool)), &clock,
                     SLOT(received()));
    QObject::connect(ui.window(), SIGNAL(currentPageChanged()), &clock, SLOT(changed()));
    QObject::connect(ui.backend("CAN_interface"), SIGNAL(canMenuMessage(int, int, int, int)),
                     &clock, SLOT(handled()));

    QByteArray payload(8, 0);
    payload[0] = char(ui.key("messageIDmenu"));
    payload[4] = 1; // level 1: service pages may be shown
    payload[6] = 1;
    const int pageCount = int(sizeof pages / sizeof *pages);
    for (int i = 0; i < switches; ++i) {
        const int target = pages[(i + 1) % pageCount];
        payload[1] = char(target);
        clock.reset();
        const qint64 sent = clock.now();
        ui.sendFrame(quint32(ui.key("Basis_ADisplayTFT_CAN_ID")), payload);
        if (!clock.waitForFrame() || ui.currentPage() != target || clock.receivedAt() < 0) {
            std::fprintf(stderr, "bench_pageswitch: page %d not shown\n", target);
            return {};
        }
        f.total << (clock.swappedAt() - sent) / 1e6;
        f.bus << (clock.receivedAt() - sent) / 1e6;
        f.handling << (clock.changedAt() - clock.receivedAt()) / 1e6;
        f.handlers << (clock.handledAt() - clock.changedAt()) / 1e6;
        f.toSync << (clock.syncedAt() - clock.changedAt()) / 1e6;
        f.rendering << (clock.swappedAt() - clock.changedAt()) / 1e6;
        f.ownPart << (clock.swappedAt() - clock.receivedAt()) / 1e6;
    }
    return f;
}

void print(const char *what, const QVector<double> &ms)
{
    std::printf("  %-46s median %6.2f ms   p90 %6.2f ms\n", what, median(ms), percentile90(ms));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int switches = argc > 1 ? std::max(1, atoi(argv[1])) : defaultSwitches;

    const QVector<double> baseline = measureBaseline(switches);
    const DisplayFigures display = measureDisplay(switches);
    if (display.total.isEmpty() || baseline.isEmpty()) {
        std::fprintf(stderr, "bench_pageswitch: no measurement\n");
        return 1;
    }
    std::printf("page switch between service pages, %d switches\n", int(display.total.size()));
    print("menu message written -> frame with new page", display.total);
    print("  bus (virtualcan) -> link's signal", display.bus);
    print("  window: signal -> page shown", display.handling);
    print("  rendering: page shown -> frame swapped", display.rendering);
    print("    of which page shown -> scene synchronised", display.toSync);
    print("    of which other handlers of the message", display.handlers);
    print("display's part: message received -> frame", display.ownPart);
    print("baseline: minimal window, change -> frame", baseline);
    print("  of which change -> scene synchronised", s_baselineSync);
    const double own = median(display.ownPart);
    std::printf("  goal: display's part below 16.7 ms -> %s; %.2f x the baseline\n",
                own < 16.7 ? "met" : "NOT met", own / std::max(0.001, median(baseline)));
    return own < 16.7 ? 0 : 2;
}

#include "bench_pageswitch.moc"
