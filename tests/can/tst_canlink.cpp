// The CAN link over a real Qt CAN bus: Qt's virtualcan plug-in, with a peer
// device of the test's own playing the base controller and the audio module.

#include "linkfixture.h"
#include "memorycandevice.h"
#include "testport.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

static const quint16 busPort = testCanPort();

using Bytes = QByteArray;
static Bytes b(std::initializer_list<int> values)
{
    return CanPeer::bytes(values);
}
static Bytes sealed(std::initializer_list<int> values)
{
    return CanPeer::sealed(values);
}

static const Bytes operationKeepAlive = sealed({2, 0, 0, 0, 0, 0, 0});

using Call = std::function<void(CANinterface &, Defines &)>;
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(QCanBusFrame)

class tst_CanLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sentFrames_data();
    void sentFrames();
    void keepAliveFollowsCommandedPage_data();
    void keepAliveFollowsCommandedPage();
    void requestedIndexRepeatsInKeepAlive();
    void commandStreamSuppressesKeepAlive();
    void identifierOutsideElevenBitsIsNotSent();
    void nothingSentWithoutConnectStep();
    void writeErrorSilencesUntilControllerIsHeard();
    void copiesOfAPageMessageInOneBurstAreHandedOverOnce();

    void silentLinkProbesUntilFramesGetOut_data();
    void silentLinkProbesUntilFramesGetOut();
    void burstIsHandledInOrderInOneCall();
    void keepAliveGoesOutDuringFlood();
    void slowReceiversDoNotHoldBackTheKeepAlive();
    void messagesOverTheBus_data();
    void messagesOverTheBus();
    void shortAndRemoteFramesAreIgnored_data();
    void shortAndRemoteFramesAreIgnored();
    void receptionFollowsRegistryIdentifier();
    void timeoutReportedOncePerSilence();
    void timeoutNotReportedWhenSwitchedOff();
    void audioModuleFramesDoNotPostponeTimeout();
    void connectFailsWithoutSocketCan();
    void connectFailureIsNamed_data();
    void connectFailureIsNamed();
    void linkComesUpAfterFailedAttempts();
    void lostDeviceIsReplaced_data();
    void lostDeviceIsReplaced();
    void timeoutReportedInLastingOutage();
    void statisticsCountFramesByKind();
    void statisticsFollowOutagesOnTheClock();
    void statisticsTimeTheKeepAlive();

private:
    QCanBusFrame controllerFrame(const Bytes &payload) const
    {
        return QCanBusFrame(m_fixture->registry.value(QStringLiteral("Basis_ADisplayTFT_CAN_ID")),
                            payload);
    }
    bool isKeepAlive(const QCanBusFrame &frame) const
    {
        return frame.payload() == operationKeepAlive;
    }

    Defines m_registry;
    std::unique_ptr<CanPeer> m_peer;
    std::unique_ptr<LinkFixture> m_fixture;
};

void tst_CanLink::initTestCase()
{
    m_peer = std::make_unique<CanPeer>(busPort);
    QVERIFY(m_peer->connect());
}

void tst_CanLink::init()
{
    m_fixture = std::make_unique<LinkFixture>(m_registry, busPort);
}

void tst_CanLink::cleanup()
{
    m_fixture->settle(*m_peer);
    m_fixture.reset();
    m_peer->clear();
}

// Each call of the UI and the frame it must put on the bus, byte for byte.
void tst_CanLink::sentFrames_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("canId");
    QTest::addColumn<Bytes>("frame");

    QTest::newRow("operation sunBasic 1")
        << Call([](CANinterface &l, Defines &) { l.sendOperationCANmessage(1, 1); }) << 64
        << b({2, 0, 0, 0, 1, 0, 1, 4});
    QTest::newRow("operation serviceMode off")
        << Call([](CANinterface &l, Defines &) { l.sendOperationCANmessage(100, 0); }) << 64
        << sealed({2, 0, 0, 0, 100, 0, 0});
    QTest::newRow("operation 16-bit fields")
        << Call([](CANinterface &l, Defines &) { l.sendOperationCANmessage(0x1234, 0xabcd); }) << 64
        << sealed({2, 0, 0, 0x12, 0x34, 0xab, 0xcd});
    QTest::newRow("page 0 index 3")
        << Call([](CANinterface &l, Defines &) { l.requestPageChangeCAN(0, 3); }) << 64
        << b({2, 0, 0, 0, 0, 0, 0, 2});
    QTest::newRow("page screensaver")
        << Call([](CANinterface &l, Defines &) { l.requestPageChangeCAN(1, 0); }) << 64
        << b({3, 1, 0, 0, 0, 0, 0, 4});
    QTest::newRow("page pin") << Call([](CANinterface &l, Defines &) {
        l.requestPageChangeCAN(2, 0);
    }) << 64 << sealed({4, 2, 0, 0, 0, 0, 0});
    QTest::newRow("page 15 index 2")
        << Call([](CANinterface &l, Defines &) { l.requestPageChangeCAN(15, 2); }) << 64
        << b({4, 15, 2, 0, 0, 0, 0, 21});
    QTest::newRow("page 300 low byte")
        << Call([](CANinterface &l, Defines &) { l.requestPageChangeCAN(300, 1); }) << 64
        << sealed({4, 44, 1, 0, 0, 0, 0});
    QTest::newRow("interaction 417")
        << Call([](CANinterface &l, Defines &) { l.menuInteraction(417); }) << 64
        << b({5, 1, 161, 0, 0, 0, 0, 167});
    QTest::newRow("interaction low 16 bits")
        << Call([](CANinterface &l, Defines &) { l.menuInteraction(0x30000 + 704); }) << 64
        << sealed({5, 2, 192, 0, 0, 0, 0});
    QTest::newRow("service code") << Call([](CANinterface &l, Defines &) {
        l.setServiceCode(659, QStringLiteral("04711"));
    }) << 64 << sealed({5, 2, 147, 0, 0, 0x12, 0x67});
    QTest::newRow("service code largest") << Call([](CANinterface &l, Defines &) {
        l.setServiceCode(0x10000 + 659, QStringLiteral("4294967295"));
    }) << 64 << sealed({5, 2, 147, 255, 255, 255, 255});
    QTest::newRow("service code with letter")
        << Call([](CANinterface &l, Defines &) { l.setServiceCode(659, QStringLiteral("12a45")); })
        << 64 << sealed({5, 2, 147, 0, 0, 0, 0});
    QTest::newRow("service code too large") << Call([](CANinterface &l, Defines &) {
        l.setServiceCode(659, QStringLiteral("4294967296"));
    }) << 64 << sealed({5, 2, 147, 0, 0, 0, 0});
    QTest::newRow("service code empty")
        << Call([](CANinterface &l, Defines &) { l.setServiceCode(659, QString()); }) << 64
        << sealed({5, 2, 147, 0, 0, 0, 0});
    QTest::newRow("debug overlay sends to 99") << Call([](CANinterface &l, Defines &r) {
        r.setData(QStringLiteral("ADisplayTFT_Basis_CAN_ID"), 99);
        l.menuInteraction(417);
    }) << 99 << b({5, 1, 161, 0, 0, 0, 0, 167});
    QTest::newRow("frames follow the registry") << Call([](CANinterface &l, Defines &r) {
        r.setData(QStringLiteral("messageIDmenu"), 40);
        l.requestPageChangeCAN(15, 2);
    }) << 64 << sealed({40, 15, 2, 0, 0, 0, 0});
}

void tst_CanLink::sentFrames()
{
    QFETCH(Call, call);
    QFETCH(int, canId);
    QFETCH(Bytes, frame);

    QVERIFY(m_fixture->connect(*m_peer));
    call(m_fixture->link(), m_fixture->registry);
    QVERIFY(m_peer->waitForFrames(1));
    const QCanBusFrame sent = m_peer->frames().constFirst();
    QCOMPARE(sent.payload().toHex(' '), frame.toHex(' '));
    QCOMPARE(int(sent.frameId()), canId);
    QVERIFY(!sent.hasExtendedFrameFormat());
    QCOMPARE(sent.frameType(), QCanBusFrame::DataFrame);
}

void tst_CanLink::keepAliveFollowsCommandedPage_data()
{
    QTest::addColumn<Bytes>("message");
    QTest::addColumn<Bytes>("keepAlive");

    QTest::newRow("menu page 15") << b({4, 15, 0, 1, 2, 2, 1, 0}) << b({4, 15, 0, 0, 0, 0, 0, 19});
    QTest::newRow("screensaver") << b({3, 9, 9, 9, 9, 0, 1, 0}) << b({3, 1, 0, 0, 0, 0, 0, 4});
    QTest::newRow("operation") << b({2, 0, 0, 0, 0, 0, 0, 0}) << operationKeepAlive;
    QTest::newRow("menu page 0 is the operation page")
        << b({4, 0, 0, 0, 0, 0, 0, 0}) << operationKeepAlive;
}

void tst_CanLink::keepAliveFollowsCommandedPage()
{
    QFETCH(Bytes, message);
    QFETCH(Bytes, keepAlive);

    QVERIFY(m_fixture->connect(*m_peer));
    // Leave the operation page first, so every row shows a change.
    QVERIFY(m_fixture->fromController(*m_peer, b({4, 9, 0, 0, 0, 0, 0, 0}), 2));
    QVERIFY(m_peer->waitForFrame(sealed({4, 9, 0, 0, 0, 0, 0})));

    QVERIFY(m_fixture->fromController(*m_peer, message, 2));
    m_peer->clear();
    QVERIFY(m_peer->waitForFrames(2));
    for (const QCanBusFrame &frame : m_peer->frames())
        QCOMPARE(frame.payload().toHex(' '), keepAlive.toHex(' '));
}

void tst_CanLink::requestedIndexRepeatsInKeepAlive()
{
    QVERIFY(m_fixture->connect(*m_peer));
    m_fixture->link().requestPageChangeCAN(0, 3);
    QVERIFY(m_peer->waitForFrame(operationKeepAlive));
    QVERIFY(m_fixture->fromController(*m_peer, b({4, 15, 0, 0, 0, 0, 0, 0}), 2));
    m_peer->clear();
    QVERIFY(m_peer->waitForFrame(sealed({4, 15, 3, 0, 0, 0, 0})));
    m_fixture->link().requestPageChangeCAN(15, 2);
    QVERIFY(m_peer->waitForFrame(sealed({4, 15, 2, 0, 0, 0, 0})));
    m_peer->clear();
    QVERIFY(m_peer->waitForFrame(sealed({4, 15, 2, 0, 0, 0, 0})));
}

void tst_CanLink::commandStreamSuppressesKeepAlive()
{
    QVERIFY(m_fixture->connect(*m_peer));
    m_peer->clear();

    QTimer stream;
    int sent = 0;
    connect(&stream, &QTimer::timeout, this, [&] {
        if (++sent == 20)
            stream.stop();
        m_fixture->link().menuInteraction(417);
    });
    stream.start(50); // a command every 50 ms, well inside the 250 ms idle time
    QVERIFY(QTest::qWaitFor([&] { return !stream.isActive(); }, 10000));
    QVERIFY(m_peer->waitForFrames(20));
    const Bytes command = b({5, 1, 161, 0, 0, 0, 0, 167});
    for (int i = 0; i < 20; ++i)
        QCOMPARE(m_peer->frames().at(i).payload().toHex(' '), command.toHex(' '));
    // Once the stream ends, the keep-alive comes back.
    QVERIFY(m_peer->waitForFrame(operationKeepAlive));
}

void tst_CanLink::identifierOutsideElevenBitsIsNotSent()
{
    QVERIFY(m_fixture->connect(*m_peer));
    Defines &registry = m_fixture->registry;
    registry.setData(QStringLiteral("ADisplayTFT_Basis_CAN_ID"), 2048);
    m_fixture->link().menuInteraction(417);
    m_fixture->link().requestPageChangeCAN(15, 0);
    registry.setData(QStringLiteral("ADisplayTFT_Basis_CAN_ID"), 64);
    m_peer->clear();
    m_fixture->link().menuInteraction(418);

    // Frames of one sender arrive in order: the first frame after the clear
    // that is not a keep-alive must be the last command.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return std::any_of(m_peer->frames().cbegin(), m_peer->frames().cend(),
                               [&](const QCanBusFrame &f) { return !isKeepAlive(f); });
        },
        5000));
    for (const QCanBusFrame &frame : m_peer->frames()) {
        QVERIFY(frame.frameId() < 2048);
        if (!isKeepAlive(frame)) {
            QCOMPARE(frame.payload().toHex(' '), sealed({5, 1, 162, 0, 0, 0, 0}).toHex(' '));
            break;
        }
    }
}

// Demo mode: start-up never runs the connect step, so there is no device.
void tst_CanLink::nothingSentWithoutConnectStep()
{
    CANinterface &link = m_fixture->link();
    link.sendOperationCANmessage(1, 1);
    link.requestPageChangeCAN(15, 2);
    link.menuInteraction(417);
    link.setServiceCode(659, QStringLiteral("12345"));
    QCOMPARE(link.linkState(), CANinterface::LinkState::Offline);
    QVERIFY(m_fixture->events.isEmpty());

    // A second device on the bus proves the peer is listening; anything the
    // link had sent would have come first.
    CanPeer other(busPort);
    QVERIFY(other.connect());
    other.send(1, b({1}));
    QVERIFY(m_peer->waitForFrames(1));
    QCOMPARE(m_peer->frames().size(), 1);
    QCOMPARE(int(m_peer->frames().constFirst().frameId()), 1);
}

// A bus device that refuses writes: QCanBusDevice reports a write error, the
// way a full or detached SocketCAN interface does.
void tst_CanLink::writeErrorSilencesUntilControllerIsHeard()
{
    auto *device = new MemoryCanDevice;
    CANinterface &link = m_fixture->link();
    QVERIFY(link.attachDevice(device));
    QCOMPARE(link.linkState(), CANinterface::LinkState::Linked);

    device->failWrites = true;
    link.menuInteraction(417);
    QCOMPARE(link.linkState(), CANinterface::LinkState::Silent);

    device->failWrites = false;
    link.menuInteraction(417);
    link.sendOperationCANmessage(1, 1);
    link.requestPageChangeCAN(15, 2);
    QVERIFY(device->written.isEmpty());

    // Any frame of the controller revives the link, even one it cannot decode.
    device->receive({controllerFrame(b({9, 0, 0, 0, 0, 0, 0, 0}))});
    QCOMPARE(link.linkState(), CANinterface::LinkState::Linked);
    QVERIFY(m_fixture->events.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!device->written.isEmpty(), 2000);
    QCOMPARE(device->written.constFirst().payload().toHex(' '), operationKeepAlive.toHex(' '));
}

// Copies of one page message that arrive together (a babbling node, a bus at
// its limit) are all counted, but the UI is handed the message once per turn
// of the event loop: nothing is drawn in between. A message that arrives on
// its own is always handed over, and a brightness the driver refused is still
// tried again by a copy.
void tst_CanLink::copiesOfAPageMessageInOneBurstAreHandedOverOnce()
{
    auto *device = new MemoryCanDevice;
    CANinterface &link = m_fixture->link();
    QVERIFY(link.attachDevice(device));
    const auto handedOver = [this] {
        return std::count(m_fixture->events.cbegin(), m_fixture->events.cend(),
                          QStringLiteral("menu 0 0 0 0"));
    };
    const auto received = [&link] {
        return link.statistics().received(LinkStatistics::Received::Operation);
    };
    QTemporaryDir dir;
    m_fixture->setBacklightFile(QDir(dir.path()).filePath(QStringLiteral("missing/brightness")));
    const QCanBusFrame dimmed = controllerFrame(b({2, 0, 0, 0, 0, 1, 0, 0})); // tanning runs

    m_fixture->events.clear();
    device->receive({dimmed});
    QCOMPARE(handedOver(), 1);
    QCOMPARE(link.lastBacklight(), 100); // refused
    m_fixture->setBacklightFile(QDir(dir.path()).filePath(QStringLiteral("brightness")));

    constexpr int copies = 640;
    device->receive(QVector<QCanBusFrame>(copies, dimmed));
    QTRY_COMPARE(received(), quint64(1 + copies));
    QVERIFY2(handedOver() >= 2 && handedOver() <= 1 + copies / 8,
             qPrintable(QString::number(handedOver())));
    QCOMPARE(link.lastBacklight(), 30);

    // One at a time, the same message is handed over each time.
    m_fixture->events.clear();
    device->receive({dimmed});
    device->receive({dimmed});
    QCOMPARE(handedOver(), 2);
}

// The interface taken down or replaced under a running link: writes fail and
// the controller, waiting for the display, says nothing. The link probes once
// a second, tells the user once, and after three failed probes opens a new
// device (a re-created interface is reached only through a new socket).
void tst_CanLink::silentLinkProbesUntilFramesGetOut_data()
{
    QTest::addColumn<bool>("interfaceReplaced");
    QTest::newRow("interface back up: the same device writes again") << false;
    QTest::newRow("interface made anew: a new device") << true;
}

void tst_CanLink::silentLinkProbesUntilFramesGetOut()
{
    QFETCH(bool, interfaceReplaced);

    int created = 0;
    QPointer<MemoryCanDevice> newest;
    CANinterface::Options options;
    options.createDevice = [&](const QString &, const QString &, QString *) -> QCanBusDevice * {
        ++created;
        newest = new MemoryCanDevice;
        return newest;
    };
    CANinterface link(m_registry, options);
    QSignalSpy errors(&link, &CANinterface::errorSignal);
    link.connectCanBus();
    QPointer<MemoryCanDevice> first = newest;
    QTRY_VERIFY_WITH_TIMEOUT(!first->written.isEmpty(), 2000);

    first->failWrites = true;
    first->written.clear();
    link.menuInteraction(417);
    QCOMPARE(link.linkState(), CANinterface::LinkState::Silent);
    QVERIFY(errors.isEmpty()); // one failed write may pass; a failing probe is told

    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 5000);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Error 'socketcan'"));
    QCOMPARE(errors.at(0).at(1).toString(), QStringLiteral("Connection error: frame not written"));

    if (!interfaceReplaced) {
        first->failWrites = false;
        QTRY_COMPARE_WITH_TIMEOUT(link.linkState(), CANinterface::LinkState::Linked, 5000);
        QCOMPARE(created, 1);
        QCOMPARE(first->written.constFirst().payload().toHex(' '), operationKeepAlive.toHex(' '));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(created, 2, 10000);
        QTRY_VERIFY(first.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!newest->written.isEmpty(), 2000);
        QCOMPARE(link.linkState(), CANinterface::LinkState::Linked);
    }
    QCOMPARE(errors.size(), 1);

    // The outage is over: the next one is told again.
    newest->failWrites = true;
    link.menuInteraction(417);
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, 5000);
}

// One framesReceived for several frames: all are handled before the call
// returns, in arrival order.
void tst_CanLink::burstIsHandledInOrderInOneCall()
{
    auto *device = new MemoryCanDevice;
    QVERIFY(m_fixture->link().attachDevice(device));
    device->receive({controllerFrame(b({4, 15, 0, 1, 2, 2, 1, 0})),
                     controllerFrame(b({5, 1, 161, 0, 0, 0, 7, 0})),
                     controllerFrame(b({7, 4, 12, 7, 0, 0, 0, 1})),
                     controllerFrame(b({3, 0, 0, 1, 1, 0, 0, 0}))});
    const QStringList expected = {
        QStringLiteral("tanningEnd 1"), QStringLiteral("menu 15 1 2 1"),
        QStringLiteral("value 417 7"),  QStringLiteral("eventlog2 4 12:07"),
        QStringLiteral("tanningEnd 0"), QStringLiteral("menu 1 0 0 0"),
    };
    QCOMPARE(m_fixture->events, expected);
    QCOMPARE(m_fixture->link().commandedPage(), 1);
}

// A flood of frames, values and garbage, handed over at once: the link
// handles it in batches and lets the event loop run between them, so the
// keep-alive goes out while the flood is still being handled. The first
// value's receiver holds the thread past the keep-alive interval, so the
// keep-alive is due from then on whatever the machine's speed. Every frame
// is handled, in arrival order.
void tst_CanLink::keepAliveGoesOutDuringFlood()
{
    auto *device = new MemoryCanDevice;
    CANinterface &link = m_fixture->link();
    QVERIFY(link.attachDevice(device));

    constexpr int frames = 20000;
    QVector<QCanBusFrame> flood;
    int values = 0;
    for (int i = 0; i < frames; ++i) {
        if (i % 4 == 1) {
            flood << controllerFrame(b({5, 1, 161})); // too short
        } else if (i % 4 == 3) {
            flood << QCanBusFrame(77, b({5, 1, 161, 0, 0, 0, 1, 0})); // nobody's identifier
        } else {
            const int v = values++;
            flood << controllerFrame(b({5, 1, 161, 0, 0, v >> 8, v & 0xff, 0}));
        }
    }

    int handled = 0;
    bool inOrder = true;
    connect(&link, &CANinterface::canVariableValueMessage, this, [&](int, const QString &text) {
        inOrder = inOrder && text == QString::number(handled);
        if (++handled == 1)
            QTest::qSleep(2 * CANinterface::keepAliveInterval);
    });
    int handledAtKeepAlive = -1;
    device->onWrite = [&](const QCanBusFrame &frame) {
        if (handledAtKeepAlive < 0 && isKeepAlive(frame))
            handledAtKeepAlive = handled;
    };
    m_fixture->events.clear();

    device->receive(flood);
    QTRY_VERIFY_WITH_TIMEOUT(handled == values, 30000);
    QVERIFY2(handledAtKeepAlive >= 0 && handledAtKeepAlive < values,
             qPrintable(QStringLiteral("first keep-alive after %1 of %2 values")
                            .arg(handledAtKeepAlive)
                            .arg(values)));
    QVERIFY(inOrder);
    QCOMPARE(link.statistics().receivedTotal(), quint64(frames));
    QCOMPARE(link.statistics().received(LinkStatistics::Received::Malformed), quint64(frames / 4));
    QCOMPARE(link.statistics().received(LinkStatistics::Received::OtherIdentifier),
             quint64(frames / 4));
}

// What the UI does with a frame may take milliseconds (a busy or slow board):
// a batch ends when its time is up, not only when its count is, so the
// keep-alive goes out between a few such frames, not after a whole batch.
void tst_CanLink::slowReceiversDoNotHoldBackTheKeepAlive()
{
    auto *device = new MemoryCanDevice;
    CANinterface &link = m_fixture->link();
    QVERIFY(link.attachDevice(device));

    const int values = 4 * CANinterface::receiveBatch;
    QVector<QCanBusFrame> flood;
    for (int v = 0; v < values; ++v)
        flood << controllerFrame(b({5, 1, 161, 0, 0, 0, quint8(v), 0}));

    int handled = 0;
    connect(&link, &CANinterface::canVariableValueMessage, this, [&] {
        ++handled;
        QTest::qSleep(CANinterface::receiveSlice / 2);
    });
    // How many values were handled between one keep-alive and the next.
    QVector<int> handledAtKeepAlive;
    device->onWrite = [&](const QCanBusFrame &frame) {
        if (isKeepAlive(frame))
            handledAtKeepAlive << handled;
    };

    device->receive(flood);
    QTRY_VERIFY_WITH_TIMEOUT(handled == values, 60000);
    int most = 0;
    for (int i = 1; i < handledAtKeepAlive.size(); ++i)
        most = std::max(most, handledAtKeepAlive.at(i) - handledAtKeepAlive.at(i - 1));
    QVERIFY2(handledAtKeepAlive.size() >= 2, "no keep-alive while the values were handled");
    QVERIFY2(most < CANinterface::receiveBatch,
             qPrintable(QStringLiteral("%1 values between two keep-alives").arg(most)));
}

// Received messages and the signals they give, over the virtualcan bus.
void tst_CanLink::messagesOverTheBus_data()
{
    QTest::addColumn<Bytes>("message");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("menu") << b({4, 15, 0, 1, 2, 2, 1, 0})
                          << QStringList {"tanningEnd 1", "menu 15 1 2 1"};
    QTest::newRow("menu tanning active only")
        << b({4, 3, 0, 0, 0, 1, 0, 0}) << QStringList {"tanningEnd 0", "menu 3 0 0 0"};
    QTest::newRow("menu unknown page passed on")
        << b({4, 250, 0, 0, 3, 0, 0, 0}) << QStringList {"tanningEnd 0", "menu 250 0 3 0"};
    QTest::newRow("screensaver ignores bytes 3, 4")
        << b({3, 7, 7, 5, 3, 2, 1, 7}) << QStringList {"tanningEnd 1", "menu 1 0 0 1"};
    QTest::newRow("variable value")
        << b({5, 1, 161, 0, 0, 0, 42, 0}) << QStringList {"value 417 42"};
    QTest::newRow("eventlog 1") << b({6, 3, 8, 5, 0x2A, 0x2F, 0, 42})
                                << QStringList {"eventlog1 3 08:05 15.01.2021 042"};
    QTest::newRow("eventlog 1 empty line")
        << b({6, 4, 8, 5, 0x2A, 0x2F, 9, 0}) << QStringList {"eventlog1 4 -- -- --"};
    QTest::newRow("eventlog 1 largest fields")
        << b({6, 255, 23, 59, 0xFF, 0xFF, 0, 255})
        << QStringList {"eventlog1 255 23:59 31.15.20127 255"};
    QTest::newRow("eventlog 1 fields out of range keep every digit")
        << b({6, 1, 255, 100, 0, 0x21, 0, 7}) << QStringList {"eventlog1 1 255:100 01.01.2000 007"};
    QTest::newRow("eventlog 2") << b({7, 3, 12, 7, 0, 0, 0, 1})
                                << QStringList {"eventlog2 3 12:07"};
    QTest::newRow("eventlog 2 empty line")
        << b({7, 3, 12, 7, 0, 0, 0, 0}) << QStringList {"eventlog2 3 --"};
    QTest::newRow("eventlog 2 hours out of range keep every digit")
        << b({7, 3, 255, 7, 0, 0, 0, 1}) << QStringList {"eventlog2 3 255:07"};
}

void tst_CanLink::messagesOverTheBus()
{
    QFETCH(Bytes, message);
    QFETCH(QStringList, expected);

    QVERIFY(m_fixture->connect(*m_peer));
    QVERIFY(m_fixture->fromController(*m_peer, message, expected.size()));
    QCOMPARE(m_fixture->events, expected);
}

void tst_CanLink::shortAndRemoteFramesAreIgnored_data()
{
    QTest::addColumn<QCanBusFrame>("frame");

    QTest::newRow("menu of 7 bytes") << QCanBusFrame(65, b({4, 15, 0, 1, 2, 2, 1}));
    QTest::newRow("variable of 1 byte") << QCanBusFrame(65, b({5}));
    QTest::newRow("empty data frame") << QCanBusFrame(65, Bytes());
    QCanBusFrame remote(QCanBusFrame::RemoteRequestFrame);
    remote.setFrameId(65);
    QTest::newRow("remote request") << remote;
    QTest::newRow("voice info of 4 bytes") << QCanBusFrame(16, b({71, 1, 0, 1}));
}

void tst_CanLink::shortAndRemoteFramesAreIgnored()
{
    QFETCH(QCanBusFrame, frame);

    QVERIFY(m_fixture->connect(*m_peer));
    m_peer->send(frame);
    // The frames of one sender arrive in order, so once the next one is
    // decoded the short one has been dealt with.
    QVERIFY(m_fixture->fromController(*m_peer, b({5, 0, 7, 0, 0, 0, 1, 0}), 1));
    QCOMPARE(m_fixture->events, QStringList {"value 7 1"});
    QCOMPARE(m_fixture->link().voiceTable().active(), false);
}

void tst_CanLink::receptionFollowsRegistryIdentifier()
{
    QVERIFY(m_fixture->connect(*m_peer));
    Defines &registry = m_fixture->registry;

    registry.setData(QStringLiteral("Basis_ADisplayTFT_CAN_ID"), 98);
    m_peer->send(65, b({5, 0, 7, 0, 0, 0, 1, 0}));
    QVERIFY(m_fixture->fromController(*m_peer, b({5, 0, 7, 0, 0, 0, 2, 0}), 1)); // sent to 98
    QCOMPARE(m_fixture->events, QStringList {"value 7 2"});

    registry.setData(QStringLiteral("Basis_ADisplayTFT_CAN_ID"), 65);
    m_peer->send(98, b({5, 0, 7, 0, 0, 0, 3, 0}));
    QVERIFY(m_fixture->fromController(*m_peer, b({5, 0, 7, 0, 0, 0, 4, 0}), 1)); // sent to 65
    QCOMPARE(m_fixture->events, QStringList {"value 7 4"});
}

void tst_CanLink::timeoutReportedOncePerSilence()
{
    m_fixture->registry.setData(QStringLiteral("canTimeoutError"), 1);
    m_fixture->link().setConnectionTimeout(300);
    QSignalSpy errors(&m_fixture->link(), &CANinterface::errorSignal);
    QVERIFY(m_fixture->connect(*m_peer));

    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 5000);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("CAN Bus"));
    QCOMPARE(errors.at(0).at(1).toString(), QStringLiteral("connection timeout"));
    // Still silent: no second report, but the keep-alive goes on.
    m_peer->clear();
    QVERIFY(m_peer->waitForFrames(4));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(m_fixture->link().linkState(), CANinterface::LinkState::Linked);

    // Heard again, then silent again: one more report.
    QVERIFY(m_fixture->fromController(*m_peer, b({4, 15, 0, 0, 0, 0, 0, 0}), 2));
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, 5000);
}

void tst_CanLink::timeoutNotReportedWhenSwitchedOff()
{
    m_fixture->link().setConnectionTimeout(300);
    QVERIFY(m_fixture->connect(*m_peer));
    // The registry default 0: the keep-alive outlives the time-out unreported.
    m_peer->clear();
    QVERIFY(m_peer->waitForFrames(4));
    QVERIFY(m_fixture->events.isEmpty());
}

void tst_CanLink::audioModuleFramesDoNotPostponeTimeout()
{
    m_fixture->registry.setData(QStringLiteral("canTimeoutError"), 1);
    m_fixture->link().setConnectionTimeout(600);
    QSignalSpy errors(&m_fixture->link(), &CANinterface::errorSignal);
    QVERIFY(m_fixture->connect(*m_peer));

    // Audio frames every 100 ms until the time-out comes; a base controller
    // frame in their place would never let it come.
    QTimer audio;
    connect(&audio, &QTimer::timeout, this, [&] {
        m_peer->send(16, b({71, 0, 0, 0, 0, 0, 0, 0}));
    });
    audio.start(100);
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 5000);
}

void tst_CanLink::connectFailsWithoutSocketCan()
{
    // This machine's kernel has no SocketCAN, so creation or connection of
    // can0 fails; either way one notification naming the plug-in.
    CANinterface::Options options;
    CANinterface link(m_registry, options);
    QSignalSpy errors(&link, &CANinterface::errorSignal);
    link.connectCanBus();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.at(0).at(0).toString().contains(QLatin1String("socketcan")),
             qPrintable(errors.at(0).at(0).toString()));
    QCOMPARE(link.linkState(), CANinterface::LinkState::Offline);
    QCOMPARE(link.pluginName(), QStringLiteral("socketcan"));
    link.menuInteraction(417);
    QCoreApplication::processEvents();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(link.linkState(), CANinterface::LinkState::Offline);
}

// Both ways the connect step fails, through the device factory: each gives
// one notification naming the plug-in, and the link stays without a device.
void tst_CanLink::connectFailureIsNamed_data()
{
    QTest::addColumn<bool>("created");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("factory gives no device")
        << false << QStringLiteral("Error creating device 'socketcan'")
        << QStringLiteral("reason: 'No such plugin'");
    QTest::newRow("device does not open") << true << QStringLiteral("Error 'socketcan'")
                                          << QStringLiteral("Connection error: No such device");
}

void tst_CanLink::connectFailureIsNamed()
{
    QFETCH(bool, created);
    QFETCH(QString, title);
    QFETCH(QString, text);

    QStringList calls;
    CANinterface::Options options;
    options.createDevice = [&](const QString &plugin, const QString &interface,
                               QString *error) -> QCanBusDevice * {
        calls << plugin + QLatin1Char(' ') + interface;
        if (!created) {
            *error = QStringLiteral("No such plugin");
            return nullptr;
        }
        auto *device = new MemoryCanDevice;
        device->failOpens = 1;
        return device;
    };
    // The bench's variables are start-up's business; the link takes its options.
    qputenv("DISPLAY_CAN_PLUGIN", "virtualcan");
    CANinterface link(m_registry, options);
    qunsetenv("DISPLAY_CAN_PLUGIN");
    QSignalSpy errors(&link, &CANinterface::errorSignal);

    link.connectCanBus();
    QCOMPARE(calls, QStringList {QStringLiteral("socketcan can0")});
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), title);
    QCOMPARE(errors.at(0).at(1).toString(), text);
    QCOMPARE(link.linkState(), CANinterface::LinkState::Offline);
    link.menuInteraction(417); // dropped without a device
}

// The interface appears only a while after start (usual at boot): the link
// tries again with a new device until one opens, and tells the user once.
void tst_CanLink::linkComesUpAfterFailedAttempts()
{
    int created = 0;
    QPointer<MemoryCanDevice> newest;
    CANinterface::Options options;
    options.createDevice = [&](const QString &, const QString &, QString *) -> QCanBusDevice * {
        auto *device = new MemoryCanDevice;
        device->failOpens = created++ < 2 ? 1 : 0;
        newest = device;
        return device;
    };
    CANinterface link(m_registry, options);
    QSignalSpy errors(&link, &CANinterface::errorSignal);

    link.connectCanBus();
    QCOMPARE(link.linkState(), CANinterface::LinkState::Offline);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Error 'socketcan'"));

    QTRY_COMPARE_WITH_TIMEOUT(link.linkState(), CANinterface::LinkState::Linked, 10000);
    QCOMPARE(created, 3);
    QCOMPARE(errors.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(newest && !newest->written.isEmpty(), 2000);
    QCOMPARE(newest->written.constFirst().payload().toHex(' '), operationKeepAlive.toHex(' '));
}

// A device that goes away under a running link is replaced by a new one; the
// user hears of it only if the first attempt to get the link back fails.
// Once back, the link receives, keeps alive and supervises the controller as
// after a normal start.
void tst_CanLink::lostDeviceIsReplaced_data()
{
    QTest::addColumn<bool>("withError");
    QTest::addColumn<int>("failedAttempts");

    QTest::newRow("left the connected state, back at once") << false << 0;
    QTest::newRow("connection error, back at once") << true << 0;
    QTest::newRow("left the connected state, back at the second attempt") << false << 1;
}

void tst_CanLink::lostDeviceIsReplaced()
{
    QFETCH(bool, withError);
    QFETCH(int, failedAttempts);

    int created = 0;
    QPointer<MemoryCanDevice> newest;
    CANinterface::Options options;
    options.createDevice = [&](const QString &, const QString &, QString *) -> QCanBusDevice * {
        auto *device = new MemoryCanDevice;
        device->failOpens = created++ > 0 && created <= 1 + failedAttempts ? 1 : 0;
        newest = device;
        return device;
    };
    CANinterface link(m_registry, options);
    QSignalSpy errors(&link, &CANinterface::errorSignal);
    link.connectCanBus();
    QCOMPARE(link.linkState(), CANinterface::LinkState::Linked);
    QPointer<MemoryCanDevice> lost = newest;

    if (withError)
        lost->reportConnectionError();
    else
        lost->dropConnection();
    QCOMPARE(link.linkState(), CANinterface::LinkState::Offline);

    QTRY_COMPARE_WITH_TIMEOUT(link.linkState(), CANinterface::LinkState::Linked, 10000);
    QCOMPARE(created, 2 + failedAttempts);
    QCOMPARE(errors.size(), failedAttempts);
    QTRY_VERIFY(lost.isNull()); // the old device is gone

    // Reception and the keep-alive run on the new device...
    newest->receive({controllerFrame(b({4, 15, 0, 0, 0, 0, 0, 0}))});
    QCOMPARE(link.commandedPage(), 15);
    QTRY_VERIFY_WITH_TIMEOUT(!newest->written.isEmpty(), 2000);
    QCOMPARE(newest->written.constLast().payload().toHex(' '),
             sealed({4, 15, 0, 0, 0, 0, 0}).toHex(' '));
    // ... and so does the time-out supervision.
    m_registry.setData(QStringLiteral("canTimeoutError"), 1);
    link.setConnectionTimeout(200);
    newest->receive({controllerFrame(b({9, 0, 0, 0, 0, 0, 0, 0}))});
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), failedAttempts + 1, 5000);
    QCOMPARE(errors.constLast().at(1).toString(), QStringLiteral("connection timeout"));
}

// An outage that lasts: every device refuses writes, so the link opens one
// after another (probes, then a new device). The controller's time-out counts
// from its last frame through all of them: the user is told once, the
// attempts go on, and the controller heard again after the outage arms the
// time-out for the next silence.
void tst_CanLink::timeoutReportedInLastingOutage()
{
    // Longer than a round of probes, so devices are opened again within it.
    constexpr int timeout = 5000;
    static_assert(timeout > CANinterface::probesBeforeReopen * CANinterface::probeInterval);

    bool refuseWrites = false;
    int created = 0;
    QPointer<MemoryCanDevice> newest;
    CANinterface::Options options;
    options.connectionTimeout = timeout;
    options.createDevice = [&](const QString &, const QString &, QString *) -> QCanBusDevice * {
        ++created;
        newest = new MemoryCanDevice;
        newest->failWrites = refuseWrites;
        return newest;
    };
    m_registry.setData(QStringLiteral("canTimeoutError"), 1);
    CANinterface link(m_registry, options);
    int timeouts = 0;
    connect(&link, &CANinterface::errorSignal, this, [&](const QString &, const QString &text) {
        timeouts += text == QLatin1String("connection timeout");
    });
    link.connectCanBus();
    newest->receive({controllerFrame(b({4, 15, 0, 0, 0, 0, 0, 0}))});

    refuseWrites = true;
    newest->failWrites = true;
    link.menuInteraction(417);
    QCOMPARE(link.linkState(), CANinterface::LinkState::Silent);
    QTRY_COMPARE_WITH_TIMEOUT(timeouts, 1, 4 * timeout);
    QCOMPARE(link.statistics().timeouts(), quint64(1));

    // The attempts go on, and the outage is not told again.
    const int createdAtReport = created;
    QTRY_VERIFY_WITH_TIMEOUT(created > createdAtReport, 4 * timeout);
    QCOMPARE(timeouts, 1);

    // Back: the controller is heard and the next silence is told again.
    refuseWrites = false;
    if (newest)
        newest->failWrites = false;
    QTRY_COMPARE_WITH_TIMEOUT(link.linkState(), CANinterface::LinkState::Linked, 4 * timeout);
    link.setConnectionTimeout(200);
    newest->receive({controllerFrame(b({4, 15, 0, 0, 0, 0, 0, 0}))});
    QTRY_COMPARE_WITH_TIMEOUT(timeouts, 2, 5000);
}

// Frames of every kind from the peer, and commands of the UI, in the link's
// counters and in the snapshot the UI reads.
void tst_CanLink::statisticsCountFramesByKind()
{
    QVERIFY(m_fixture->connect(*m_peer));
    CANinterface &link = m_fixture->link();
    const quint32 controller = m_registry.value(QStringLiteral("Basis_ADisplayTFT_CAN_ID"));
    m_peer->send(controller, b({4, 15, 0, 0, 0, 0, 0, 0}));
    m_peer->send(controller, b({5, 1, 161, 0, 0, 0, 7, 0}));
    m_peer->send(controller, b({6, 3, 8, 5, 0x2A, 0x2F, 0, 42}));
    m_peer->send(controller, b({7, 3, 12, 7, 0, 0, 0, 1}));
    m_peer->send(controller, b({3, 0, 0, 0, 0, 0, 0, 0}));
    m_peer->send(controller, b({2, 0, 0, 0, 0, 0, 0, 0}));
    m_peer->send(controller, b({9, 0, 0, 0, 0, 0, 0, 0}));
    m_peer->send(controller, b({4, 15, 0, 1, 2, 2, 1}));
    m_peer->send(99, b({4, 15, 0, 0, 0, 0, 0, 0}));
    m_peer->send(16, b({70, 0, 0, 0, 0, 0, 0, 0}));
    m_peer->send(16, b({99, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(m_fixture->fromController(*m_peer, b({5, 0, 7, 0, 0, 0, 1, 0}), 1));

    using R = LinkStatistics::Received;
    const LinkStatistics &stats = link.statistics();
    // The event awaited above may be an earlier frame's: on a loaded machine
    // the last frames can still be on their way.
    QTRY_COMPARE(stats.receivedTotal(), quint64(12));
    const QVector<QPair<R, int>> expected = {
        {R::Menu, 1},
        {R::VariableValue, 2},
        {R::Eventlog1, 1},
        {R::Eventlog2, 1},
        {R::Screensaver, 1},
        {R::Operation, 1},
        {R::OtherController, 1},
        {R::Malformed, 1},
        {R::OtherIdentifier, 1},
        {R::VoiceData, 1},
        {R::OtherAudio, 1},
        {R::VoiceInfo, 0},
    };
    for (const auto &[kind, count] : expected)
        QVERIFY2(stats.received(kind) == quint64(count), LinkStatistics::name(kind));

    m_peer->clear();
    link.menuInteraction(417);
    link.requestPageChangeCAN(15, 2);
    QVERIFY(m_peer->waitForFrame(sealed({4, 15, 2, 0, 0, 0, 0})));
    QCOMPARE(stats.sent(LinkStatistics::Sent::VariableValue), quint64(1));
    QCOMPARE(stats.sent(LinkStatistics::Sent::Menu), quint64(1));
    QVERIFY(stats.sent(LinkStatistics::Sent::KeepAlive) >= 1);
    QCOMPARE(stats.connectAttempts(), quint64(1));

    const QVariantMap snapshot = link.statisticsSnapshot();
    QCOMPARE(
        snapshot.value(QStringLiteral("received")).toMap().value(QStringLiteral("menu")).toInt(),
        1);
    QCOMPARE(snapshot.value(QStringLiteral("state")).toString(), QStringLiteral("Linked"));
}

// Link states and outages carry the times of the link's clock: up at 1000,
// the device lost at 5000, a failed attempt at 5500, back at 6500.
void tst_CanLink::statisticsFollowOutagesOnTheClock()
{
    qint64 clock = 0;
    int created = 0;
    QPointer<MemoryCanDevice> newest;
    CANinterface::Options options;
    options.clock = [&] { return clock; };
    options.createDevice = [&](const QString &, const QString &, QString *) -> QCanBusDevice * {
        ++created;
        clock = created == 1 ? 1000 : created == 2 ? 5500 : 6500;
        auto *device = new MemoryCanDevice;
        device->failOpens = created == 2 ? 1 : 0;
        newest = device;
        return device;
    };
    CANinterface link(m_registry, options);
    link.connectCanBus();
    clock = 5000;
    newest->dropConnection();
    QTRY_COMPARE_WITH_TIMEOUT(link.linkState(), CANinterface::LinkState::Linked, 10000);

    const LinkStatistics &stats = link.statistics();
    QCOMPARE(stats.startedAt(), 0);
    QCOMPARE(stats.connectAttempts(), quint64(3));
    QCOMPARE(stats.failedConnectAttempts(), quint64(1));
    QCOMPARE(stats.busErrors(QCanBusDevice::ConnectionError), quint64(1));
    QCOMPARE(stats.outageCount(), quint64(1));
    QVERIFY(!stats.outageRunning());
    const LinkStatistics::Outage outage = stats.outages().constFirst();
    QCOMPARE(outage.begin, 5000);
    QCOMPARE(outage.end, 6500);
    QCOMPARE(outage.failedAttempts, 1);

    QStringList changes;
    for (const LinkStatistics::StateChange &change : stats.stateChanges())
        changes << QStringLiteral("%1 %2").arg(LinkStatistics::name(change.state)).arg(change.at);
    QCOMPARE(changes, QStringList({"Linked 1000", "Offline 5000", "Linked 6500"}));
}

// The keep-alive spacing as the link's clock sees it: the test clock moves on
// by a step with every frame written, so each interval is one step.
void tst_CanLink::statisticsTimeTheKeepAlive()
{
    const QVector<qint64> steps = {250, 250, 251, 250, 900, 250, 260, 250, 250, 250};
    qint64 clock = 0;
    int writes = 0;
    CANinterface::Options options;
    options.clock = [&] { return clock; };
    options.createDevice = [&](const QString &, const QString &, QString *) -> QCanBusDevice * {
        auto *device = new MemoryCanDevice;
        device->onWrite = [&](const QCanBusFrame &) { clock += steps.at(writes++ % steps.size()); };
        return device;
    };
    CANinterface link(m_registry, options);
    link.connectCanBus();
    QTRY_VERIFY_WITH_TIMEOUT(writes >= 11, 10000);

    const LinkStatistics &stats = link.statistics();
    const LinkStatistics::IntervalHistogram &keepAlive = stats.keepAliveIntervals();
    QCOMPARE(stats.sent(LinkStatistics::Sent::KeepAlive), quint64(writes));
    QCOMPARE(keepAlive.count(), quint64(writes - 1));
    QCOMPARE(keepAlive.percentile(0.5), 250);
    QCOMPARE(keepAlive.percentile(0.99), 900);
    QCOMPARE(keepAlive.largest(), 900);
}

QTEST_GUILESS_MAIN(tst_CanLink)
#include "tst_canlink.moc"
