// Benchmarks of the CAN link.
//
//   bench_canlink reception [frames]    frames per CPU second of the GUI thread:
//                                       read from a bus, decoded, signals delivered
//   bench_canlink decode [frames [kind]] decoding alone, every kind or those whose
//                                       name holds kind (quick; for profiling)
//   bench_canlink keepalive [seconds]   keep-alive ticks while the controller
//                                       keeps the bus at its full load
//   bench_canlink backlog [frames]      a backlog handed over at once: how long
//                                       it takes, and the keep-alive meanwhile
//   bench_canlink trace [frames]        decoding cost per frame with and without
//                                       the bus trace of the service report
//
// The controller runs in a thread of its own on Qt's virtualcan bus (port
// 40010 and 40011; the virtualcan server lives in the controller's thread), so
// the CPU time measured for the display's thread is the display's alone.
// Figures are set beside classic CAN at 1 Mbit/s: 9,009 eight-byte standard
// frames per second without bit stuffing, 7,407 in the worst case.

#include "bustrace.h"
#include "caninterface.h"
#include "defines.h"
#include "memorycandevice.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr double busLimit = 9009.0;
constexpr double busLimitWorst = 7407.0;

double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

QString busAddress(quint16 port)
{
    return QStringLiteral("tcp://127.0.0.1:%1/can0").arg(port);
}

QByteArray message(std::initializer_list<int> bytes)
{
    QByteArray data;
    for (int b : bytes)
        data.append(char(b));
    return data;
}

// Connects a virtualcan device and lets events run until it is connected or
// 5 s have passed; the caller's event loop is the one the device lives in.
void connectAndWait(QCanBusDevice *device)
{
    device->connectDevice();
    QElapsedTimer wait;
    wait.start();
    while (device->state() != QCanBusDevice::ConnectedState && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QByteArray valueMessage(quint32 id, quint32 v)
{
    return message({5, int(id >> 8), int(id & 0xff), int(v >> 24), int(v >> 16 & 0xff),
                    int(v >> 8 & 0xff), int(v & 0xff), 0});
}

// What the controller sends, by kind. "page" is its load while a settings page
// is shown: one menu message, then the values of the page, the event log now
// and then; "operation" is its load on the operation page.
struct Load
{
    const char *name;
    QVector<QByteArray> cycle;
};

QVector<Load> loads(const Defines &registry)
{
    const auto id = [&registry](const char *key) {
        return registry.value(QString::fromLatin1(key));
    };
    QVector<Load> result;
    result.append(Load {"operation", {message({2, 0x82, 0x28, 0x06, 0, 1, 1, 0})}});
    result.append(Load {"menu", {message({4, 10, 0, 0, 1, 0, 1, 0})}});
    result.append(Load {"value, plain rule", {valueMessage(id("audio_volumeTanning_value"), 17)}});
    result.append(
        Load {"value, rule found first", {valueMessage(id("pinPage_menuPinL1_value"), 42)}});
    result.append(Load {"value, rule found last",
                        {valueMessage(id("service_identification_VariantCode2_value"), 42)}});
    result.append(
        Load {"event log line",
              {message({6, 3, 8, 5, 0x2A, 0x2F, 0, 42}), message({7, 3, 12, 7, 0, 0, 0, 1})}});
    Load page {"settings page mix", {message({4, 10, 0, 0, 1, 0, 1, 0})}};
    const char *const values[] = {"audio_volumeTanning_value", "audio_volumeStandby_value",
                                  "audio_volumeMax_value",     "audio_volumeVocara_value",
                                  "audio_volumeStudio_value",  "audio_eqMp3Treble_value",
                                  "audio_language_value",      "audio_musicSourceNonstop_value",
                                  "audio_bcdPulseCode_value",  "audio_mp3internal_value"};
    for (int i = 0; i < 3; ++i) {
        for (const char *key : values)
            page.cycle.append(valueMessage(id(key), quint32(i)));
    }
    page.cycle.append(message({6, 3, 8, 5, 0x2A, 0x2F, 0, 42}));
    page.cycle.append(message({7, 3, 12, 7, 0, 0, 0, 1}));
    result.append(page);
    return result;
}

// The controller: a virtualcan device in its own thread.
class Controller
{
public:
    explicit Controller(quint16 port)
        : m_port(port)
    {
        m_thread.start();
        run([this] {
            m_device.reset(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"),
                                                             busAddress(m_port)));
            connectAndWait(m_device.get());
            QObject::connect(m_device.get(), &QCanBusDevice::framesReceived, m_device.get(),
                             [this] {
                                 while (m_device->framesAvailable()) {
                                     const QCanBusFrame frame = m_device->readFrame();
                                     if (onFrame)
                                         onFrame(frame);
                                 }
                             });
        });
    }
    ~Controller()
    {
        run([this] { m_device.reset(); });
        m_thread.quit();
        m_thread.wait();
    }

    // Runs f in the controller's thread and waits for it.
    void run(const std::function<void()> &f)
    {
        QObject context;
        context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&context, f, Qt::BlockingQueuedConnection);
    }
    // Runs f in the controller's thread without waiting.
    void post(std::function<void()> f)
    {
        QMetaObject::invokeMethod(m_device.get(), std::move(f), Qt::QueuedConnection);
    }

    void send(const QByteArray &payload) { m_device->writeFrame(QCanBusFrame(65, payload)); }
    QCanBusDevice *device() const { return m_device.get(); }

    std::function<void(const QCanBusFrame &)> onFrame; // called in the controller's thread

private:
    quint16 m_port;
    QThread m_thread;
    std::unique_ptr<QCanBusDevice> m_device;
};

// The controller writes payloadAt(0 .. frames-1) in batches of 200 a
// millisecond, paced so its socket buffer stays small, then the closing
// payload if one is given. Returns once the pacing has started.
void sendPaced(Controller &controller, int frames, std::function<QByteArray(int)> payloadAt,
               const QByteArray &closing = QByteArray())
{
    controller.run([&] {
        QTimer *pace = new QTimer(controller.device());
        QObject::connect(pace, &QTimer::timeout, controller.device(),
                         [&controller, pace, payloadAt, closing, sent = 0, frames]() mutable {
                             for (int i = 0; i < 200 && sent < frames; ++i, ++sent)
                                 controller.send(payloadAt(sent));
                             if (sent >= frames) {
                                 if (!closing.isNull())
                                     controller.send(closing);
                                 pace->deleteLater();
                             }
                         });
        pace->start(1);
    });
}

// The display's bus device with a stopwatch: a virtualcan device behind a
// proxy that notes when the link hands over each frame, in the link's thread.
class TimedDevice : public QCanBusDevice
{
public:
    explicit TimedDevice(quint16 port)
        : m_inner(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), busAddress(port)))
    {
        QObject::connect(m_inner.get(), &QCanBusDevice::framesReceived, this, [this] {
            QVector<QCanBusFrame> frames;
            while (m_inner->framesAvailable())
                frames.append(m_inner->readFrame());
            enqueueReceivedFrames(frames);
        });
        m_clock.start();
    }

    QVector<qint64> writes; // nanoseconds since construction

    bool writeFrame(const QCanBusFrame &frame) override
    {
        writes.append(m_clock.nsecsElapsed());
        return m_inner->writeFrame(frame);
    }
    QString interpretErrorFrame(const QCanBusFrame &) override { return QString(); }

protected:
    bool open() override
    {
        connectAndWait(m_inner.get());
        setState(ConnectedState);
        return true;
    }
    void close() override
    {
        m_inner->disconnectDevice();
        setState(UnconnectedState);
    }

private:
    std::unique_ptr<QCanBusDevice> m_inner;
    QElapsedTimer m_clock;
};

// Every signal of the link with a C++ receiver that touches its arguments.
struct Receivers
{
    qint64 delivered = 0;
    qint64 characters = 0;
    std::function<void()> onValue;

    void attach(CANinterface &link)
    {
        QObject::connect(&link, &CANinterface::canMenuMessage, [this](int a, int b, int c, int d) {
            ++delivered;
            characters += a + b + c + d;
        });
        QObject::connect(&link, &CANinterface::tanningEndSignal, [this](bool) { ++delivered; });
        QObject::connect(&link, &CANinterface::canVariableValueMessage,
                         [this](int, const QString &t) {
                             ++delivered;
                             characters += t.size();
                             if (onValue)
                                 onValue();
                         });
        QObject::connect(&link, &CANinterface::operationCompStateSignal,
                         [this](const QString &n, uchar, uchar, uchar, uchar, uchar, bool, uchar) {
                             ++delivered;
                             characters += n.size();
                         });
        QObject::connect(&link, &CANinterface::operationCompVisableSignal,
                         [this](bool, bool, bool, bool, bool, bool) { ++delivered; });
        QObject::connect(&link, &CANinterface::serviceModeSignal, [this](const QString &t) {
            ++delivered;
            characters += t.size();
        });
        QObject::connect(&link, &CANinterface::canEventlog1Message,
                         [this](int, const QString &a, const QString &b, const QString &c) {
                             ++delivered;
                             characters += a.size() + b.size() + c.size();
                         });
        QObject::connect(&link, &CANinterface::canEventlog2Message, [this](int, const QString &t) {
            ++delivered;
            characters += t.size();
        });
    }
};

// Decoding alone: frames handed to the link by an in-memory device in bursts.
double decodeRate(Defines &registry, const Load &load, int frames, BusTrace *trace = nullptr)
{
    CANinterface::Options options;
    options.busTrace = trace;
    CANinterface link(registry, options);
    auto *device = new MemoryCanDevice;
    link.attachDevice(device);
    Receivers receivers;
    receivers.attach(link);

    QVector<QCanBusFrame> burst;
    // Stamped with their time of reception, as Qt's CAN plug-ins do.
    const qint64 received = BusTrace::wallClockMicroseconds();
    for (int i = 0; i < 256; ++i) {
        QCanBusFrame frame(65, load.cycle.at(i % load.cycle.size()));
        frame.setTimeStamp(QCanBusFrame::TimeStamp::fromMicroSeconds(received));
        burst.append(frame);
    }
    const double start = threadCpuSeconds();
    quint64 handed = 0;
    for (int sent = 0; sent < frames; sent += burst.size()) {
        device->receive(burst);
        handed += quint64(burst.size());
        // The link takes a burst in batches, the rest in later turns of the
        // event loop: those turns are part of the cost.
        while (link.statistics().receivedTotal() < handed)
            QCoreApplication::processEvents();
    }
    const double cpu = threadCpuSeconds() - start;
    return double(handed) / cpu;
}

// The whole path: frames written by the controller, carried by virtualcan,
// read, decoded and delivered in the display's thread.
double busRate(Defines &registry, Controller &controller, quint16 port, const Load &load,
               int frames)
{
    CANinterface::Options options;
    options.plugin = QStringLiteral("virtualcan");
    options.interface = busAddress(port);
    CANinterface link(registry, options);
    link.connectCanBus();
    Receivers receivers;
    receivers.attach(link);
    QCoreApplication::processEvents();
    QThread::msleep(100);
    QCoreApplication::processEvents();

    // The last frame is a value the receivers recognise.
    const quint32 markerId = 0xfffe;
    bool done = false;
    QObject::connect(&link, &CANinterface::canVariableValueMessage,
                     [&done, markerId](int id, const QString &) {
                         if (quint32(id) == markerId)
                             done = true;
                     });

    double start = -1;
    QObject::connect(&link, &CANinterface::canMenuMessage, [&start] {
        if (start < 0)
            start = threadCpuSeconds();
    });
    QObject::connect(&link, &CANinterface::canVariableValueMessage, [&start] {
        if (start < 0)
            start = threadCpuSeconds();
    });
    QObject::connect(&link, &CANinterface::canEventlog1Message, [&start] {
        if (start < 0)
            start = threadCpuSeconds();
    });

    sendPaced(
        controller, frames, [&load](int n) { return load.cycle.at(n % load.cycle.size()); },
        valueMessage(markerId, 1));

    QElapsedTimer wall;
    wall.start();
    while (!done && wall.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const double cpu = threadCpuSeconds() - start;
    if (!done) {
        std::fprintf(stderr, "  %s: the marker frame did not arrive\n", load.name);
        return 0;
    }
    return frames / cpu;
}

// The baseline of the bus path: a bare virtualcan device that only reads.
double readOnlyRate(Controller &controller, quint16 port, int frames)
{
    std::unique_ptr<QCanBusDevice> device(
        QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), busAddress(port)));
    connectAndWait(device.get());

    int received = 0;
    double start = -1;
    QObject::connect(device.get(), &QCanBusDevice::framesReceived, [&] {
        if (start < 0)
            start = threadCpuSeconds();
        while (device->framesAvailable()) {
            device->readFrame();
            ++received;
        }
    });
    sendPaced(controller, frames, [](int n) { return valueMessage(417, quint32(n)); });
    QElapsedTimer wait;
    wait.start();
    while (received < frames && wait.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return received / (threadCpuSeconds() - start);
}

int reception(int frames)
{
    Defines registry;
    const quint16 port = 40010;
    Controller controller(port);

    std::printf("CAN link reception, %d frames per kind; frames per CPU second of the GUI thread\n",
                frames);
    std::printf("(bus limit at 1 Mbit/s: %.0f frames/s, worst case %.0f; goal 300 x = %.0f)\n\n",
                busLimit, busLimitWorst, 300 * busLimit);
    const double baseline = readOnlyRate(controller, port, frames);
    std::printf("%-28s %14s %9s %14.0f %9.1f\n\n", "virtualcan, read only", "-", "-", baseline,
                baseline / busLimit);
    std::printf("%-28s %14s %9s %14s %9s\n", "frames", "decode only", "x limit", "over the bus",
                "x limit");
    for (const Load &load : loads(registry)) {
        const double decode = decodeRate(registry, load, frames);
        const double bus = busRate(registry, controller, port, load, frames);
        std::printf("%-28s %14.0f %9.1f %14.0f %9.1f\n", load.name, decode, decode / busLimit, bus,
                    bus / busLimit);
        std::fflush(stdout);
    }
    return 0;
}

int decodeOnly(int frames, const QString &kind)
{
    Defines registry;
    std::printf("Decoding alone, %d frames per kind, frames per CPU second (goal 300 x the bus "
                "limit = %.0f)\n\n",
                frames, 300 * busLimit);
    std::printf("%-28s %14s %9s\n", "frames", "decode only", "x limit");
    for (const Load &load : loads(registry)) {
        if (!QString::fromLatin1(load.name).contains(kind))
            continue;
        const double decode = decodeRate(registry, load, frames);
        std::printf("%-28s %14.0f %9.1f\n", load.name, decode, decode / busLimit);
        std::fflush(stdout);
    }
    return 0;
}

// Decoding with and without the bus trace, alternately, so that both see the
// same machine load; the median of the rounds of each.
int traceCost(int frames)
{
    Defines registry;
    BusTrace trace(registry);
    constexpr int rounds = 7;
    std::printf("Bus trace: decoding cost per frame without and with recording, %d frames per "
                "kind, median of %d alternating rounds\n",
                frames, rounds);
    std::printf("(ring of %d frames, %lld bytes; goal: recording adds at most 10 %%)\n\n",
                trace.capacity(), static_cast<long long>(trace.memoryBytes()));
    std::printf("%-28s %12s %12s %9s\n", "frames", "without ns", "with ns", "added");
    const auto median = [](QVector<double> v) {
        std::sort(v.begin(), v.end());
        return v.at(v.size() / 2);
    };
    double sumWithout = 0;
    double sumWith = 0;
    for (const Load &load : loads(registry)) {
        QVector<double> without;
        QVector<double> with;
        for (int r = 0; r < rounds; ++r) {
            without.append(1e9 / decodeRate(registry, load, frames));
            with.append(1e9 / decodeRate(registry, load, frames, &trace));
        }
        const double a = median(without);
        const double b = median(with);
        sumWithout += a;
        sumWith += b;
        std::printf("%-28s %12.0f %12.0f %8.1f%%\n", load.name, a, b, (b / a - 1) * 100);
        std::fflush(stdout);
    }
    const double added = (sumWith / sumWithout - 1) * 100;
    std::printf("\nall kinds: %.1f %% added (%llu frames recorded); goal at most 10 %%: %s\n",
                added, static_cast<unsigned long long>(trace.recordedCount()),
                added <= 10 ? "met" : "NOT met");
    return 0;
}

int keepAlive(int seconds, int framesPerSecond)
{
    Defines registry;
    const quint16 port = 40011;
    Controller controller(port);
    const Load page = loads(registry).constLast();

    CANinterface link(registry);
    auto *device = new TimedDevice(port);
    link.attachDevice(device);
    Receivers receivers;
    receivers.attach(link);

    // Full load: the bus limit of the worst case, sent every millisecond.
    const int perMillisecond = framesPerSecond / 1000;
    qint64 sentFrames = 0;
    controller.run([&] {
        QTimer *pace = new QTimer(controller.device());
        pace->setTimerType(Qt::PreciseTimer);
        QElapsedTimer started;
        started.start();
        QObject::connect(pace, &QTimer::timeout, controller.device(), [&, started, pace]() {
            const qint64 due = started.elapsed() * perMillisecond;
            for (; sentFrames < due; ++sentFrames)
                controller.send(page.cycle.at(int(sentFrames % page.cycle.size())));
            if (started.elapsed() >= qint64(seconds) * 1000)
                pace->stop();
        });
        pace->start(1);
    });

    QElapsedTimer wall;
    wall.start();
    const double cpuStart = threadCpuSeconds();
    // A heartbeat in the display thread tells a late tick of the link from a
    // thread that could not run: the longest gap between beats and the CPU
    // time the thread used during it.
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QElapsedTimer beatClock;
    beatClock.start();
    qint64 lastBeat = 0;
    double lastBeatCpu = threadCpuSeconds();
    double longestBeatGap = 0;
    double cpuInLongestGap = 0;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = beatClock.nsecsElapsed();
        const double cpu = threadCpuSeconds();
        const double gap = (now - lastBeat) / 1e6;
        if (gap > longestBeatGap) {
            longestBeatGap = gap;
            cpuInLongestGap = (cpu - lastBeatCpu) * 1000;
        }
        lastBeat = now;
        lastBeatCpu = cpu;
    });
    heartbeat.start(10);

    QEventLoop loop; // the program's own kind of loop: it sleeps while idle
    QTimer::singleShot(seconds * 1000 + 500, &loop, &QEventLoop::quit);
    loop.exec();
    const double busy = (threadCpuSeconds() - cpuStart) / (wall.elapsed() / 1000.0);

    // Every frame the display sent is a keep-alive: the UI sends nothing here.
    const QVector<qint64> &ticks = device->writes;
    QVector<double> offsets;
    double largestGap = 0;
    for (int i = 1; i < ticks.size(); ++i) {
        const double gap = (ticks.at(i) - ticks.at(i - 1)) / 1e6;
        largestGap = std::max(largestGap, gap);
        offsets.append(std::abs(gap - CANinterface::keepAliveInterval));
    }
    std::sort(offsets.begin(), offsets.end());
    const auto percentile = [&offsets](double p) {
        return offsets.isEmpty()
                   ? 0.0
                   : offsets.at(std::min(int(p * offsets.size()), offsets.size() - 1));
    };
    std::printf("Keep-alive under controller load (%d frames/s for %d s, %lld frames sent, %lld "
                "delivered)\n",
                perMillisecond * 1000, seconds, sentFrames, receivers.delivered);
    std::printf(
        "display thread busy %.0f %% of the time; longest gap of a 10 ms heartbeat %.1f ms, "
        "with %.1f ms CPU of the thread in it\n",
        busy * 100, longestBeatGap, cpuInLongestGap);
    std::printf("ticks: %d  distance from 250 ms: median %.2f ms, p99 %.2f ms, max %.2f ms; "
                "largest gap %.1f ms\n",
                int(ticks.size()), percentile(0.5), percentile(0.99),
                offsets.isEmpty() ? 0.0 : offsets.constLast(), largestGap);
    std::printf("goal: p99 within 20 ms, no gap over 500 ms: %s\n",
                percentile(0.99) <= 20 && largestGap <= 500 ? "met" : "NOT met");
    return 0;
}

// A backlog: frames handed to the link at once, as a board that fell behind
// finds them after a stall or under a flood (the settings page mix, every
// fifth frame too short to decode). How long the link takes to work through
// it, and whether the display thread's timers run meanwhile: the keep-alive
// and a 10 ms heartbeat.
int backlog(int frames)
{
    Defines registry;
    const Load page = loads(registry).constLast();
    QVector<QCanBusFrame> burst;
    burst.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        burst.append(i % 5 == 4 ? QCanBusFrame(65, QByteArray(3, '\0'))
                                : QCanBusFrame(65, page.cycle.at(i % page.cycle.size())));
    }

    CANinterface link(registry);
    auto *device = new MemoryCanDevice;
    device->keepWritten = false;
    QElapsedTimer clock;
    clock.start();
    QVector<qint64> ticks {0}; // the keep-alive starts with the device
    device->onWrite = [&](const QCanBusFrame &) { ticks.append(clock.nsecsElapsed()); };
    link.attachDevice(device);
    Receivers receivers;
    receivers.attach(link);

    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    qint64 lastBeat = clock.nsecsElapsed();
    double longestBeatGap = 0;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestBeatGap = std::max(longestBeatGap, (now - lastBeat) / 1e6);
        lastBeat = now;
    });
    heartbeat.start(10);

    QEventLoop loop;
    qint64 drained = 0;
    double cpu = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (link.statistics().receivedTotal() >= quint64(frames)) {
            drained = clock.nsecsElapsed();
            loop.quit();
        }
    });
    // Handed over from within the event loop, as a device does.
    QTimer::singleShot(0, [&] {
        cpu = threadCpuSeconds();
        device->receive(burst);
        watch.start(1);
    });
    loop.exec();
    cpu = threadCpuSeconds() - cpu;

    double largestGap = 0;
    int during = 0;
    for (int i = 1; i < ticks.size() && ticks.at(i - 1) < drained; ++i) {
        largestGap = std::max(largestGap, (std::min(ticks.at(i), drained) - ticks.at(i - 1)) / 1e6);
        during += ticks.at(i) <= drained;
    }
    if (ticks.constLast() < drained)
        largestGap = std::max(largestGap, (drained - ticks.constLast()) / 1e6);
    std::printf("Backlog of %d frames handed over at once (settings page mix, every fifth frame "
                "malformed)\n",
                frames);
    std::printf("worked through in %.0f ms (%.0f frames per CPU second, %lld signals delivered)\n",
                drained / 1e6, frames / cpu, receivers.delivered);
    std::printf("meanwhile: %d keep-alives, largest keep-alive gap %.1f ms; longest gap of a "
                "10 ms heartbeat %.1f ms\n",
                during, largestGap, longestBeatGap);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1, QStringLiteral("reception"));
    if (mode == QLatin1String("reception"))
        return reception(args.value(2, QStringLiteral("100000")).toInt());
    if (mode == QLatin1String("decode"))
        return decodeOnly(args.value(2, QStringLiteral("1000000")).toInt(), args.value(3));
    if (mode == QLatin1String("trace"))
        return traceCost(args.value(2, QStringLiteral("100000")).toInt());
    if (mode == QLatin1String("backlog"))
        return backlog(args.value(2, QStringLiteral("1000000")).toInt());
    if (mode == QLatin1String("keepalive"))
        return keepAlive(args.value(2, QStringLiteral("60")).toInt(),
                         args.value(3, QString::number(int(busLimitWorst))).toInt());
    std::fprintf(
        stderr,
        "usage: bench_canlink reception [frames] | decode [frames [kind]] | keepalive [seconds "
        "[frames per second]] | backlog [frames] | trace [frames]\n");
    return 2;
}
