#pragma once

// UiHarness: the real display (DisplayRuntime loading qrc:/main.qml on a
// 1280 x 800 window) joined over Qt's virtualcan bus to a base-controller
// peer that the test owns. A UI test reads as a short story of a user and a
// controller:
//
//   UiHarness ui(testCanPort());                 // the test's own port (testport.h)
//   QVERIFY(ui.start());                         // ui.start("demoMode=1") for demo mode
//   QVERIFY(ui.sendMenu(ui.key("pinMenu")));     // controller shows the PIN page
//   ui.tap(181, 887 - 80);                       // user presses at (x, y) of the window
//   ui.hold(388, 250, 2100);                     // ... or holds for 2.1 s
//   QVERIFY(ui.expectInteraction("securelevel_set_level1"));  // frame 5,id,0,0,0,0,sum
//   QVERIFY(ui.expectPageRequest(ui.key("mainMenu"), 0));      // frame 4,page,index,...
//   QVERIFY(ui.sendVariable("pinPage_menuPinL1_value", 12345));
//   QCOMPARE(ui.currentPage(), ui.key("mainMenu"));
//   QCOMPARE(ui.read("pinContent", "controlPinL1").toString(), QString("12345"));
//   ui.screenshot("pin-page");                   // <build>/screenshots/pin-page.png
//
// Rules of use:
// - One port per test program (Qt's virtualcan server lives for the whole
//   process and listens on the first port it was given); harnesses created one
//   after another in the same program reuse it. Take ports from your range.
// - send*() wait until the display has decoded the message (the link's signal
//   has been emitted), so the next line already sees its effect.
// - expect*() look for a frame among those the display sent since the last
//   expect*/drain() and consume everything up to and including the match, so
//   successive expects also check the order. Keep-alive frames are skipped.
// - drain() proves the absence of frames: it makes the display send a marker
//   frame and returns every frame sent before it.
// - read()/item() find items by objectName, for reading state only; touch the
//   UI through tap()/hold()/drag() like a user does. "audioMenu/backButton"
//   names an item inside another one, for controls every page has.

#include <QByteArray>
#include <QCanBusFrame>
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class DisplayRuntime;
class Defines;
class QCanBusDevice;
class QQuickWindow;

class UiHarness : public QObject
{
    Q_OBJECT

public:
    explicit UiHarness(quint16 port, QObject *parent = nullptr);
    ~UiHarness() override;

    // Connects the controller peer, starts the display with the given
    // registry switches ("demoMode=1,debugMode=1") and waits for the first
    // rendered frame. In normal mode it also waits until the link is up.
    // Then it waits until every page is made; OnDemand makes a page only when
    // it is asked for, until the window's makePagesInBackground is set.
    enum class Pages { Made, OnDemand };
    [[nodiscard]] bool start(const QString &registrySwitches = QString(),
                             Pages pages = Pages::Made);
    // Before start(): the SD card the upload copies to (a mount point of its
    // own, as on the bed); by default the bed's /sdcard.
    void setSdcard(const QString &mountPoint) { m_sdcard = mountPoint; }
    // Its waits for the window, the bus, the pages and a decoded message are
    // this many times longer (a bench that runs under Valgrind).
    void setStartPatience(int factor) { m_patience = factor; }

    DisplayRuntime &runtime() const { return *m_runtime; }
    Defines &defines() const;
    QQuickWindow *window() const { return m_window; }
    QObject *backend(const char *contextProperty) const;

    // Registry value of a key (menu numbers, element identifiers, ...).
    int key(const char *registryKey) const;
    void setRegistry(const char *registryKey, const QVariant &value);

    // --- the user ---------------------------------------------------------
    void tap(qreal x, qreal y);
    void doubleTap(qreal x, qreal y);
    void hold(qreal x, qreal y, int milliseconds);
    // Presses at `at`, slides the finger to `slideTo` and keeps it down until
    // `done` holds (or timeoutMs passes), then releases; true when done. The
    // hold the UI sees is then as long as its own timer needs, however late
    // a loaded machine wakes the test. *heldMs: how long the finger was down.
    [[nodiscard]] bool holdUntil(QPointF at, QPointF slideTo, const std::function<bool()> &done,
                                 qint64 *heldMs = nullptr, int timeoutMs = 10000);
    void press(qreal x, qreal y);
    void moveTo(qreal x, qreal y);
    void release(qreal x, qreal y);
    void drag(QPointF from, QPointF to, int steps = 10);
    // Taps the centre of the item with that objectName (for controls whose
    // position follows a list rather than a fixed layout).
    [[nodiscard]] bool tapItem(const QString &objectName);

    // --- the controller ---------------------------------------------------
    // Menu message: page, pending-changes flag, granted level, language
    // (0 German, 1 English), status bits.
    [[nodiscard]] bool sendMenu(int page, int changed = 0, int level = 0, int language = 1,
                                int status = 0);
    [[nodiscard]] bool sendVariable(int variableId, quint32 value);
    [[nodiscard]] bool sendVariable(const char *registryKey, quint32 value);
    [[nodiscard]] bool sendScreensaver(int language = 1, int status = 0);
    // Operation message: bytes 1-6 as given (byte 0 is messageIDoperation).
    [[nodiscard]] bool sendOperation(const QByteArray &bytes1to6);
    // Any frame, without waiting for an effect.
    void sendFrame(quint32 canId, const QByteArray &payload);

    // --- frames the display sent -------------------------------------------
    static QByteArray withChecksum(QByteArray bytes0to6);
    QByteArray menuFrame(int page, int index) const;
    QByteArray variableFrame(int variableId, quint32 value = 0) const;

    [[nodiscard]] bool expectFrame(const QByteArray &payload, int timeoutMs = 3000);
    // The same on another CAN identifier (frames to the controller go to
    // the registry's ADisplayTFT_Basis_CAN_ID).
    [[nodiscard]] bool expectFrameOn(quint32 canId, const QByteArray &payload,
                                     int timeoutMs = 3000);
    [[nodiscard]] bool expectInteraction(const char *registryKey, int timeoutMs = 3000);
    [[nodiscard]] bool expectPageRequest(int page, int index, int timeoutMs = 3000);
    // Every frame sent since the last expect/drain, keep-alives included.
    QVector<QCanBusFrame> drain();
    // Only the variable-value frames (element identifiers, level requests)
    // of drain(), as payloads.
    QVector<QByteArray> drainInteractions();
    // A frame the display sends on its own to report a page the controller
    // commanded (it looks like a request for that page); meant for the
    // frames of the last drain().
    bool isKeepAlive(const QCanBusFrame &frame) const;

    // --- reading state ----------------------------------------------------
    QObject *rootObject() const;
    QObject *item(const QString &objectName) const;
    QVariant read(const QString &objectName, const char *property) const;
    [[nodiscard]] bool write(const QString &objectName, const char *property,
                             const QVariant &value);
    int currentPage() const;
    [[nodiscard]] bool waitForPage(int page, int timeoutMs = 3000) const;
    // Window (appID) properties.
    QVariant window(const char *property) const;
    [[nodiscard]] bool setWindow(const char *property, const QVariant &value);
    // The session store's properties (the window only reads them): the
    // page, the level, pending changes, the navigation block, the timers'
    // intervals.
    QVariant session(const char *property) const;
    [[nodiscard]] bool setSession(const char *property, const QVariant &value);
    // Is the item visible on screen (itself and every ancestor)?
    bool isShown(const QString &objectName) const;
    // Calls a function of the window (appID), e.g. "requestPageChange".
    QVariant call(const char *function, const QVariantList &arguments = {});

    // Lines logged (any category, any level) since start().
    QStringList log() const { return m_log; }
    void clearLog() { m_log.clear(); }

    QString screenshot(const QString &name) const;
    // Colour of one pixel of the window as it is rendered now.
    QColor pixel(int x, int y) const;

private:
    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message);
    bool waitForSignal(const char *signal, const std::function<void()> &send);
    QObject *sessionStore() const;
    void collectFrames();

    quint16 m_port;
    std::unique_ptr<QCanBusDevice> m_peer;
    std::unique_ptr<DisplayRuntime> m_runtime;
    QQuickWindow *m_window = nullptr;
    QVector<QCanBusFrame> m_frames;
    // Pages the controller commanded since the last drain: keep-alive
    // frames report any of them.
    QVector<int> m_commanded {0};
    QVector<int> m_drainedCommanded; // the same for the frames drain() returned
    QStringList m_log;
    bool m_demo = false;
    int m_patience = 1;
    QString m_sdcard;
    QtMessageHandler m_previousHandler = nullptr;
};
