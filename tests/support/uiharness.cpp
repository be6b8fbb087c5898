/*
 * Runs the display in the test process and plays both of its partners: the user, through mouse
 * events on the window, and the controller, through a second virtualcan device on the same port.
 * start() has to succeed before the other calls are of use, as it creates the peer, the runtime
 * and the window they work on. Frames from the display gather in m_frames while the event loop
 * runs; the expect and drain methods search that queue and remove what they have dealt with. State
 * is read from the QML objects by name.
 */
#include "uiharness.h"

#include "canpeer.h"
#include "defines.h"
#include "displayruntime.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <cstdio>

namespace {

// Qt's message handler is a plain function with no argument for an object, so messageHandler()
// finds the harness through this pointer.
UiHarness *s_current = nullptr;

// Identifier of the marker frame drain() makes the display send; no registry
// key uses it, so it cannot be mistaken for a real interaction.
constexpr quint32 markerId = 0xFFFF;

// waitForSignal() multiplies this by m_patience; drain() uses it as it is.
constexpr int signalTimeoutMs = 3000;

// The virtualcan server lives in the first process that opens a port. A
// second process on the same port (another build directory running the same
// test) would join that bus and mix its frames into ours, so the first
// harness of a process makes sure the port is free.
bool portIsFree(quint16 port)
{
    static quint16 checked = 0;
    // A port that passed is not probed again: by then this process may hold it with its own
    // virtualcan server, and a second harness would take that for another process.
    if (checked == port)
        return true;
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, port))
        return false;
    // Releases the port before the peer is created, which needs it for the bus.
    probe.close();
    checked = port;
    return true;
}

// Follows the visual tree, depth first. Items can have a visual parent without being its QObject
// child, and findChild() does not see those.
QQuickItem *findVisualItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findVisualItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

UiHarness::UiHarness(quint16 port, QObject *parent)
    : QObject(parent)
    , m_port(port)
{ }

UiHarness::~UiHarness()
{
    // The display goes first, then its peer: the same order as a bed losing
    // power on the display side.
    m_window = nullptr;
    // The window belongs to the runtime's engine and goes with it, which is why the pointer is
    // cleared beforehand.
    m_runtime.reset();
    if (m_peer)
        m_peer->disconnectDevice();
    m_peer.reset();
    // The handler is put back last, so messages from the teardown above still reach m_log. Only
    // the harness that called start() most recently does this.
    if (s_current == this) {
        qInstallMessageHandler(m_previousHandler);
        s_current = nullptr;
    }
}

void UiHarness::messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message)
{
    // Keeps the text for the test and passes the message on to the handler that was there before,
    // so normal test output continues.
    if (s_current) {
        s_current->m_log << message;
        if (s_current->m_previousHandler)
            s_current->m_previousHandler(type, context, message);
    }
}

// Each stage waits for proof that it works before the next begins. On failure it warns and returns
// false, and what is already up stays until the destructor. The waits grow with m_patience: with a
// value of 2, the peer gets 6 seconds to connect.
bool UiHarness::start(const QString &registrySwitches, Pages pages)
{
    // Installed before anything else, so that warnings from creating the peer and loading the QML
    // are recorded too.
    m_previousHandler = qInstallMessageHandler(&UiHarness::messageHandler);
    s_current = this;

    if (!portIsFree(m_port)) {
        qWarning("UiHarness: port %u is in use by another process (is the same test running "
                 "elsewhere?)",
                 m_port);
        return false;
    }
    const QString interface = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(m_port);
    QString error;
    m_peer.reset(
        QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), interface, &error));
    if (!m_peer) {
        qWarning("UiHarness: cannot create the controller peer: %s", qPrintable(error));
        return false;
    }
    // Connected before the device is, so the first frames are collected as well.
    connect(m_peer.get(), &QCanBusDevice::framesReceived, this, &UiHarness::collectFrames);
    if (!m_peer->connectDevice()) {
        qWarning("UiHarness: peer does not connect: %s", qPrintable(m_peer->errorString()));
        return false;
    }
    if (!QTest::qWaitFor([&] { return m_peer->state() == QCanBusDevice::ConnectedState; },
                         3000 * m_patience)) {
        qWarning("UiHarness: peer not connected on port %u", m_port);
        return false;
    }

    // These have to be set before the options are taken from the environment. The assignments
    // after that replace single options, so the harness has the last word on them.
    qputenv("DISPLAY_CAN_PLUGIN", "virtualcan");
    qputenv("DISPLAY_CAN_INTERFACE", interface.toLatin1());
    DisplayRuntime::Options options = DisplayRuntime::optionsFromEnvironment();
    options.startMixer = false;
    options.registryOverrides = registrySwitches;
    if (!m_sdcard.isEmpty()) {
        // The mount point has no trailing slash and the path has one: "/tmp/card" gives
        // "/tmp/card" and "/tmp/card/".
        options.mediaFiles.sdcardMountPoint = m_sdcard;
        options.mediaFiles.sdcardPath = m_sdcard + QLatin1Char('/');
    }
    m_runtime = std::make_unique<DisplayRuntime>(options);
    m_demo = defines().value(QStringLiteral("demoMode")) != 0;

    if (!m_runtime->load()) {
        qWarning("UiHarness: main.qml did not load");
        return false;
    }
    m_window = qobject_cast<QQuickWindow *>(m_runtime->engine().rootObjects().constFirst());
    // Set before the waits below run the event loop, in which background work would go on.
    if (m_window && pages == Pages::OnDemand)
        m_window->setProperty("makePagesInBackground", false);
    if (!m_window || !QTest::qWaitForWindowExposed(m_window, 5000 * m_patience)) {
        qWarning("UiHarness: the main window is not shown");
        return false;
    }
    // The spy exists before the update is requested, so the frame cannot be missed. An exposed
    // window alone does not prove that anything was rendered.
    QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
    m_window->update();
    if (!swapped.wait(3000 * m_patience)) {
        qWarning("UiHarness: no frame rendered");
        return false;
    }

    // In demo mode no traffic is expected, so waiting for a frame would only run into the timeout.
    if (!m_demo) {
        // The first keep-alive proves the display's side of the bus is up.
        if (!QTest::qWaitFor([&] { return !m_frames.isEmpty(); }, 3000 * m_patience)) {
            qWarning("UiHarness: the display sends nothing on port %u", m_port);
            return false;
        }
    }
    // The pages the first frame does not show follow in the background;
    // most stories read them before they are ever shown.
    if (pages == Pages::Made &&
        !QTest::qWaitFor([&] { return m_window->property("pagesMade").toBool(); },
                         10000 * m_patience)) {
        qWarning("UiHarness: the pages were not all made");
        return false;
    }
    return true;
}

Defines &UiHarness::defines() const
{
    return m_runtime->defines();
}

// Returns null when the property does not exist or holds no QObject.
QObject *UiHarness::backend(const char *contextProperty) const
{
    return m_runtime->engine()
        .rootContext()
        ->contextProperty(QLatin1String(contextProperty))
        .value<QObject *>();
}

// An unknown key leaves a warning but does not stop the test, so a misspelt name shows up in the
// log first.
int UiHarness::key(const char *registryKey) const
{
    const QString name = QLatin1String(registryKey);
    if (!defines().contains(name))
        qWarning("UiHarness: no registry key %s", registryKey);
    return int(defines().value(name));
}

void UiHarness::setRegistry(const char *registryKey, const QVariant &value)
{
    defines().setData(QLatin1String(registryKey), value);
}

// --- the user -------------------------------------------------------------

void UiHarness::tap(qreal x, qreal y)
{
    // Positions are rounded to whole pixels: (100.4, 45.6) is tapped at (100, 46).
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPointF(x, y).toPoint());
}

void UiHarness::doubleTap(qreal x, qreal y)
{
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, QPointF(x, y).toPoint());
}

// qWait() keeps the event loop running, so the display's timers and animations go on under the
// finger.
void UiHarness::hold(qreal x, qreal y, int milliseconds)
{
    press(x, y);
    QTest::qWait(milliseconds); // the user's finger stays down this long
    release(x, y);
}

// Presses at one point, slides to the other if they differ, and holds until the condition is true
// or the time is up. It releases in both cases, so a failed wait leaves no button down.
bool UiHarness::holdUntil(QPointF at, QPointF slideTo, const std::function<bool()> &done,
                          qint64 *heldMs, int timeoutMs)
{
    QElapsedTimer down;
    down.start();
    press(at.x(), at.y());
    if (slideTo != at)
        moveTo(slideTo.x(), slideTo.y());
    const bool reached = QTest::qWaitFor(done, timeoutMs);
    // Taken before the release, so what the display does on release is not counted.
    if (heldMs)
        *heldMs = down.elapsed();
    release(slideTo.x(), slideTo.y());
    return reached;
}

void UiHarness::press(qreal x, qreal y)
{
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, QPointF(x, y).toPoint());
}

void UiHarness::moveTo(qreal x, qreal y)
{
    QTest::mouseMove(m_window, QPointF(x, y).toPoint());
}

void UiHarness::release(qreal x, qreal y)
{
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, QPointF(x, y).toPoint());
}

void UiHarness::drag(QPointF from, QPointF to, int steps)
{
    press(from.x(), from.y());
    for (int i = 1; i <= steps; ++i) {
        // The cast keeps the fraction, which whole-number division would lose. From x 0 to 100 in
        // 4 steps the pointer goes to 25, 50, 75 and 100, with 16 ms before each move, so the
        // display sees a motion and not a jump.
        const QPointF p = from + (to - from) * (qreal(i) / steps);
        QTest::mouseMove(m_window, p.toPoint(), 16);
    }
    release(to.x(), to.y());
}

bool UiHarness::tapItem(const QString &objectName)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item(objectName));
    if (!quickItem) {
        qWarning("UiHarness: no item %s", qPrintable(objectName));
        return false;
    }
    // mapToScene() takes the position and scale of all parents into account. Visibility is not
    // checked: the tap goes to whatever receives events at that point.
    const QPointF centre =
        quickItem->mapToScene(QPointF(quickItem->width() / 2, quickItem->height() / 2));
    tap(centre.x(), centre.y());
    return true;
}

// --- the controller ---------------------------------------------------------

void UiHarness::sendFrame(quint32 canId, const QByteArray &payload)
{
    m_peer->writeFrame(QCanBusFrame(canId, payload));
}

// Takes the sending as a function so that the spy is already listening when the frame leaves.
// Returning true means that the display has decoded the message, so a test can look at the result
// without a wait of its own.
bool UiHarness::waitForSignal(const char *signal, const std::function<void()> &send)
{
    QObject *link = backend("CAN_interface");
    if (!link) {
        qWarning("UiHarness: CAN_interface is not published");
        return false;
    }
    QSignalSpy spy(link, signal);
    send();
    if (!spy.wait(signalTimeoutMs * m_patience)) {
        // SIGNAL() puts a code digit in front of the signature, which the + 1 skips.
        qWarning("UiHarness: the display did not decode the message (%s)", signal + 1);
        return false;
    }
    return true;
}

bool UiHarness::sendMenu(int page, int changed, int level, int language, int status)
{
    // Status goes into byte 5 and language into byte 6, the reverse of the parameter order; bytes
    // 2 and 7 stay zero. Each value is cut to 8 bits, so 300 would arrive as 44.
    QByteArray payload(8, 0);
    payload[0] = char(key("messageIDmenu"));
    payload[1] = char(page);
    payload[3] = char(changed);
    payload[4] = char(level);
    payload[5] = char(status);
    payload[6] = char(language);
    // Noted before sending, because isKeepAlive() accepts only pages listed here and the display
    // may answer at once.
    m_commanded << page;
    return waitForSignal(SIGNAL(canMenuMessage(int, int, int, int)),
                         [&] { sendFrame(quint32(key("Basis_ADisplayTFT_CAN_ID")), payload); });
}

bool UiHarness::sendVariable(int variableId, quint32 value)
{
    // Both numbers go out with the high byte first: variable 0x0102 with value 1000 fills bytes 1
    // to 6 with 01 02 00 00 03 E8.
    QByteArray payload(8, 0);
    payload[0] = char(key("messageIDvariableValue"));
    payload[1] = char(variableId >> 8);
    payload[2] = char(variableId);
    payload[3] = char(value >> 24);
    payload[4] = char(value >> 16);
    payload[5] = char(value >> 8);
    payload[6] = char(value);
    return waitForSignal(SIGNAL(canVariableValueMessage(int, QString)),
                         [&] { sendFrame(quint32(key("Basis_ADisplayTFT_CAN_ID")), payload); });
}

bool UiHarness::sendVariable(const char *registryKey, quint32 value)
{
    return sendVariable(key(registryKey), value);
}

bool UiHarness::sendScreensaver(int language, int status)
{
    QByteArray payload(8, 0);
    payload[0] = char(key("messageIDscreensaver"));
    payload[5] = char(status);
    m_commanded << key("screensaverMenu");
    payload[6] = char(language);
    // The display reports this message through the same signal as a menu message, and the
    // operation message below as well.
    return waitForSignal(SIGNAL(canMenuMessage(int, int, int, int)),
                         [&] { sendFrame(quint32(key("Basis_ADisplayTFT_CAN_ID")), payload); });
}

bool UiHarness::sendOperation(const QByteArray &bytes1to6)
{
    QByteArray payload(8, 0);
    payload[0] = char(key("messageIDoperation"));
    m_commanded << key("operationMenu");
    // A shorter array leaves the remaining bytes zero, and bytes after the sixth are ignored: 05
    // 07 sets bytes 1 and 2 only.
    for (int i = 0; i < 6 && i < bytes1to6.size(); ++i)
        payload[i + 1] = bytes1to6.at(i);
    return waitForSignal(SIGNAL(canMenuMessage(int, int, int, int)),
                         [&] { sendFrame(quint32(key("Basis_ADisplayTFT_CAN_ID")), payload); });
}

// --- frames the display sent -------------------------------------------------

void UiHarness::collectFrames()
{
    // One signal can stand for several frames, so the device's queue is emptied each time.
    while (m_peer->framesAvailable())
        m_frames << m_peer->readFrame();
}

QByteArray UiHarness::withChecksum(QByteArray bytes)
{
    return CanPeer::withChecksum(std::move(bytes));
}

// Builds a frame as the display sends it, for comparison as a whole. The index sits in byte 2,
// which sendMenu() leaves at zero in the other direction.
QByteArray UiHarness::menuFrame(int page, int index) const
{
    QByteArray bytes(8, 0);
    bytes[0] = char(key("messageIDmenu"));
    bytes[1] = char(page);
    bytes[2] = char(index);
    return withChecksum(bytes);
}

QByteArray UiHarness::variableFrame(int variableId, quint32 value) const
{
    QByteArray bytes(8, 0);
    bytes[0] = char(key("messageIDvariableValue"));
    bytes[1] = char(variableId >> 8);
    bytes[2] = char(variableId);
    bytes[3] = char(value >> 24);
    bytes[4] = char(value >> 16);
    bytes[5] = char(value >> 8);
    bytes[6] = char(value);
    return withChecksum(bytes);
}

bool UiHarness::expectFrame(const QByteArray &payload, int timeoutMs)
{
    return expectFrameOn(quint32(key("ADisplayTFT_Basis_CAN_ID")), payload, timeoutMs);
}

// Finds the oldest matching frame and removes it together with everything before it. With A, B, C
// in the queue, expecting B leaves C, and expecting A afterwards fails; consecutive calls
// therefore check the order too. After a timeout the queue stays as it is and is listed in the
// warning.
bool UiHarness::expectFrameOn(quint32 toController, const QByteArray &payload, int timeoutMs)
{
    int found = -1;
    (void)QTest::qWaitFor(
        [&] {
            // Starts from the front on every poll, as collectFrames() adds frames while the wait
            // runs the event loop.
            for (int i = 0; i < m_frames.size(); ++i) {
                if (m_frames.at(i).frameId() == toController &&
                    m_frames.at(i).payload() == payload) {
                    found = i;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    if (found < 0) {
        QStringList seen;
        for (const QCanBusFrame &frame : qAsConst(m_frames))
            seen << QString::fromLatin1(frame.payload().toHex(' '));
        qWarning("UiHarness: expected frame %s, the display sent: %s",
                 payload.toHex(' ').constData(), qPrintable(seen.join(QLatin1String(" | "))));
        return false;
    }
    m_frames.remove(0, found + 1);
    return true;
}

bool UiHarness::expectInteraction(const char *registryKey, int timeoutMs)
{
    return expectFrame(variableFrame(key(registryKey)), timeoutMs);
}

bool UiHarness::expectPageRequest(int page, int index, int timeoutMs)
{
    return expectFrame(menuFrame(page, index), timeoutMs);
}

// Returns the frames the display sent up to now and empties the queue up to that point. The marker
// travels the same way as real interactions, so whatever arrives ahead of it was sent earlier.
// Without a marker the result is empty and the queue is kept.
QVector<QCanBusFrame> UiHarness::drain()
{
    QObject *link = backend("CAN_interface");
    QMetaObject::invokeMethod(link, "menuInteraction", Q_ARG(uint, markerId));
    const QByteArray marker = variableFrame(int(markerId));
    int found = -1;
    (void)QTest::qWaitFor(
        [&] {
            for (int i = 0; i < m_frames.size(); ++i) {
                if (m_frames.at(i).payload() == marker) {
                    found = i;
                    return true;
                }
            }
            return false;
        },
        signalTimeoutMs);
    if (found < 0) {
        qWarning("UiHarness: the marker frame did not arrive; is the link up?");
        return {};
    }
    const QVector<QCanBusFrame> before = m_frames.mid(0, found);
    m_frames.remove(0, found + 1);
    // The returned frames may hold keep-alives for pages commanded since the previous drain, so
    // that list is kept for isKeepAlive(). The new list starts with the latest page, which the
    // display still repeats: 3, 5 becomes 5. constLast() needs at least one entry, and one always
    // remains.
    m_drainedCommanded = m_commanded;
    m_commanded = {m_commanded.constLast()};
    return before;
}

// Keeps only variable messages, so page requests and keep-alives drop out. They are gone from the
// queue as well, since drain() has removed them.
QVector<QByteArray> UiHarness::drainInteractions()
{
    QVector<QByteArray> payloads;
    const char variable = char(key("messageIDvariableValue"));
    const auto frames = drain();
    for (const QCanBusFrame &frame : frames) {
        if (!frame.payload().isEmpty() && frame.payload().at(0) == variable)
            payloads << frame.payload();
    }
    return payloads;
}

// Tells the display's periodic frames from those a user caused. Bytes 3 to 6 must be zero and the
// page must have been commanded in this round or the one before; byte 7 is not looked at.
bool UiHarness::isKeepAlive(const QCanBusFrame &frame) const
{
    const auto commanded = [this](int page) {
        return m_commanded.contains(page) || m_drainedCommanded.contains(page);
    };
    const QByteArray p = frame.payload();
    if (p.size() != 8 || p.mid(3, 4) != QByteArray(4, 0))
        return false;
    // Without the cast a byte above 127 turns negative where char is signed: 0x90 would be -112
    // instead of 144 and match no key.
    const int id = quint8(p.at(0));
    const int page = quint8(p.at(1));
    if (id == key("messageIDoperation"))
        return page == key("operationMenu") && quint8(p.at(2)) == key("operationIndex") &&
               commanded(key("operationMenu"));
    if (id == key("messageIDscreensaver"))
        return page == key("screensaverMenu") && commanded(page);
    // A menu frame for a page nobody commanded is a request from the user and not a keep-alive.
    if (id == key("messageIDmenu"))
        return commanded(page);
    return false;
}

// --- reading state -------------------------------------------------------------

QObject *UiHarness::rootObject() const
{
    return m_window;
}

// Resolves the path one name at a time, each within the object found before. Returns null as soon
// as one name is missing, and does not try the last name elsewhere.
QObject *UiHarness::item(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    if (m_window->objectName() == objectName)
        return m_window;
    // "page/name" looks for name inside page: the same control exists on
    // several pages (every service page has its own back button).
    QObject *scope = m_window;
    QQuickItem *visualScope = m_window->contentItem();
    const QStringList path = objectName.split(QLatin1Char('/'));
    for (const QString &name : path) {
        // This search covers timers and other objects that are not items; the visual search is the
        // fallback for items it cannot reach.
        QObject *found = scope->findChild<QObject *>(name);
        if (!found)
            found = findVisualItem(visualScope, name);
        // The session's timers belong to the session store, not the window.
        if (!found && scope == m_window) {
            if (QObject *session = sessionStore())
                found = session->findChild<QObject *>(name);
        }
        if (!found)
            return nullptr;
        scope = found;
        // Null for an object that is not an item. findVisualItem() accepts that, so a further name
        // is then looked up with findChild() alone.
        visualScope = qobject_cast<QQuickItem *>(found);
    }
    return scope;
}

// An unknown item and an unknown property both give an invalid QVariant, but only the item causes
// a warning.
QVariant UiHarness::read(const QString &objectName, const char *property) const
{
    QObject *object = item(objectName);
    if (!object) {
        qWarning("UiHarness: no item %s", qPrintable(objectName));
        return {};
    }
    return object->property(property);
}

// For a property the object does not declare, setProperty() returns false, so a misspelt name is
// reported as a failure.
bool UiHarness::write(const QString &objectName, const char *property, const QVariant &value)
{
    QObject *object = item(objectName);
    return object && object->setProperty(property, value);
}

int UiHarness::currentPage() const
{
    return window("currentPage").toInt();
}

bool UiHarness::waitForPage(int page, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return currentPage() == page; }, timeoutMs);
}

QVariant UiHarness::window(const char *property) const
{
    return m_window ? m_window->property(property) : QVariant();
}

bool UiHarness::setWindow(const char *property, const QVariant &value)
{
    return m_window && m_window->setProperty(property, value);
}

QObject *UiHarness::sessionStore() const
{
    return m_window ? m_window->property("session").value<QObject *>() : nullptr;
}

QVariant UiHarness::session(const char *property) const
{
    QObject *store = sessionStore();
    return store ? store->property(property) : QVariant();
}

bool UiHarness::setSession(const char *property, const QVariant &value)
{
    QObject *store = sessionStore();
    return store && store->setProperty(property, value);
}

// isVisible() already includes the parents, but opacity does not: an item with opacity 1 inside a
// page with opacity 0 cannot be seen, so the whole chain is checked. Being covered or outside the
// window is not noticed.
bool UiHarness::isShown(const QString &objectName) const
{
    auto *quickItem = qobject_cast<QQuickItem *>(item(objectName));
    if (!quickItem || !quickItem->isVisible())
        return false;
    for (QQuickItem *i = quickItem; i; i = i->parentItem()) {
        if (i->opacity() <= 0)
            return false;
    }
    return true;
}

QVariant UiHarness::call(const char *function, const QVariantList &arguments)
{
    QVariant result;
    QVariantList a = arguments;
    // Padded so that a[0] to a[2] exist; the switch still goes by the number of arguments the
    // caller gave.
    while (a.size() < 3)
        a << QVariant();
    bool ok = false;
    // invokeMethod() finds a QML function by its name and number of arguments, so each count needs
    // its own call. From three on, exactly the first three are passed.
    switch (arguments.size()) {
    case 0:
        ok = QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result));
        break;
    case 1:
        ok = QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result),
                                       Q_ARG(QVariant, a[0]));
        break;
    case 2:
        ok = QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result),
                                       Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]));
        break;
    default:
        ok = QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result),
                                       Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
                                       Q_ARG(QVariant, a[2]));
        break;
    }
    if (!ok)
        qWarning("UiHarness: the window has no function %s/%d", function, int(arguments.size()));
    return result;
}

// Returns the path even when saving failed, which only the warning tells.
QString UiHarness::screenshot(const QString &name) const
{
    const QString dir = QStringLiteral(DISPLAY_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!m_window || !m_window->grabWindow().save(path))
        qWarning("UiHarness: screenshot %s not saved", qPrintable(path));
    return path;
}

// Renders and copies the whole window for a single pixel, so many reads are slow. The position
// counts image pixels, which match window coordinates at a device pixel ratio of 1.
QColor UiHarness::pixel(int x, int y) const
{
    return m_window ? m_window->grabWindow().pixelColor(x, y) : QColor();
}
