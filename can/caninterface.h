#pragma once

#include "linkconnector.h"
#include "linkstate.h"
#include "linkstatistics.h"
#include "valueformatter.h"
#include "voicetable.h"

#include <QByteArray>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

class BusTrace;
class Defines;

// The display's one link to the bed: it opens the CAN bus, keeps the link
// alive, decodes what the base controller and the audio module send and
// encodes what the user touches. Published to the UI as CAN_interface; the
// signal, slot and argument names below are the UI's contract.
//
// Every CAN identifier, message identifier, page number and variable
// identifier is looked up in the registry at each use, or kept and renewed on
// the registry's changed(), so a change made with Defines::setData applies
// from the next frame on.
class CANinterface : public QObject
{
    Q_OBJECT

public:
    // Offline, Linked or Silent (linkstate.h).
    using LinkState = Link::State;

    static constexpr int keepAliveInterval = 250;
    static constexpr int connectionTimeout = 30000;
    // Pause before the next connection attempt after a failed one or a lost
    // device, and how long connecting may take (LinkConnector).
    static constexpr int firstReconnectDelay = LinkConnector::firstDelay;
    static constexpr int longestReconnectDelay = LinkConnector::longestDelay;
    static constexpr int connectingTimeout = LinkConnector::connectingTimeout;
    // A Silent link tries one keep-alive a second: the controller waits for
    // the display, so waiting for the controller alone would wait for ever
    // once the interface is back. Writes that still fail after this many
    // probes mean the interface went away or was made anew (a new interface
    // index, which an open socket never reaches): the device is opened again.
    static constexpr int probeInterval = 1000;
    static constexpr int probesBeforeReopen = 3;
    // Received frames handled in one turn of the event loop at most; more
    // wait for the next turn, after the timers that are due.
    static constexpr int receiveBatch = 64;
    // ... and for this many milliseconds at most (the frame that crosses it
    // is handled whole).
    static constexpr int receiveSlice = 20;

    // Creates a bus device for a plug-in and interface; on failure returns
    // none and fills in the reason.
    using DeviceFactory = std::function<QCanBusDevice *(const QString &plugin,
                                                        const QString &interface, QString *error)>;

    // Everything the link takes from outside, with the bed's defaults. Start-up
    // fills in the bench's plug-in and interface from the environment.
    struct Options
    {
        QString plugin = QStringLiteral("socketcan");
        QString interface = QStringLiteral("can0");
        // Controller silence before the time-out is reported: counted from
        // the controller's last frame (before its first, from the first
        // connection), through outages and devices opened again.
        int connectionTimeout = CANinterface::connectionTimeout;
        // The brightness the controller commands, handed to the board's
        // backlight (start-up wires the system services' writer); false: not
        // written, tried again with the next message. None: only kept.
        std::function<bool(int brightness)> backlight;
        // Qt's CAN bus registry.
        DeviceFactory createDevice = defaultDeviceFactory;
        // Wall-clock time in ms since the epoch, for the link statistics.
        std::function<qint64()> clock = &QDateTime::currentMSecsSinceEpoch;
        // Records every frame received and sent; none: no recording.
        BusTrace *busTrace = nullptr;
    };

    explicit CANinterface(Defines &registry, QObject *parent = nullptr);
    CANinterface(Defines &registry, Options options, QObject *parent = nullptr);
    ~CANinterface() override;

    // Creates the device for the plug-in and interface, connects it and starts
    // supervision. Called once by start-up, and only outside demo mode. From
    // then on a failed attempt or a lost device is followed by new attempts,
    // each with a new device from the factory, until the link is back.
    void connectCanBus();

    // For tests that change it while the link runs.
    void setConnectionTimeout(int milliseconds);
    // Takes ownership of an already created device, connects it and starts
    // supervision as the connect step does. Returns false (and discards the
    // device) when it cannot be connected. Without connectCanBus, a device
    // handed in this way is not replaced when it fails.
    bool attachDevice(QCanBusDevice *device);

    LinkState linkState() const;
    QString pluginName() const { return m_pluginName; }
    QString interfaceName() const { return m_interfaceName; }
    int commandedPage() const { return m_commandedPage; }
    int requestedIndex() const { return m_requestedIndex; }
    int lastBacklight() const { return m_lastBacklight; }
    const VoiceTable &voiceTable() const { return m_voice; }
    const LinkStatistics &statistics() const { return m_statistics; }

    static QCanBusDevice *defaultDeviceFactory(const QString &plugin, const QString &interface,
                                               QString *error);

signals:
    void operationCompStateSignal(QString compName, uchar state1, uchar state2, uchar state3,
                                  uchar state4, uchar config, bool onOffSetting, uchar qsState);
    void serviceModeSignal(QString serviceModeState);
    void operationCompVisableSignal(bool compVisable0, bool compVisable1, bool compVisable2,
                                    bool compVisable3, bool compVisable4, bool compVisable5);
    void errorSignal(QString errorTitle, QString errorText);
    void canMenuMessage(int menuNo, int menuChanged, int canSecurelevel, int language);
    void canVariableValueMessage(int variableID, QString variableValue);
    void canEventlog1Message(int row, QString timeStr, QString dateStr, QString codeStr);
    void canEventlog2Message(int row, QString tanningTimeStr);
    void tanningEndSignal(bool tanningEnd);

private slots:
    void checkMessages();
    void receiveError(QCanBusDevice::CanBusError error);
    void framesWritten(qint64 framesCount);
    void keepAliveSlot();
    void canConnectionTimeoutSlot();
    void sendCANmessage(int id, QByteArray writings);

public slots:
    void sendOperationCANmessage(ushort variableID, ushort variableValue);

public:
    Q_INVOKABLE void requestPageChangeCAN(uint nextPage, int index);
    Q_INVOKABLE void menuInteraction(uint variableID);
    Q_INVOKABLE void setServiceCode(uint variableID, QString serviceCodeStr);
    // The link statistics as plain values (LinkStatistics::snapshot).
    Q_INVOKABLE QVariantMap statisticsSnapshot() const;

private:
    void receiveLater();
    void forgetReceived();
    void handleFrame(const QCanBusFrame &frame);
    void handleControllerMessage(const QByteArray &payload);
    bool repeatsHandedPageMessage(const QByteArray &payload);
    void handleAudioModuleMessage(const QByteArray &payload);
    void decodeOperationMessage(const QByteArray &payload);
    void decodeVariableValue(quint16 identifier, quint32 value);
    void decodeEventlog1(const QByteArray &payload);
    void decodeEventlog2(const QByteArray &payload);
    void emitStatus(const QByteArray &payload, int menuNo, int menuChanged, int securelevel);
    void handOverBacklight(int brightness);
    void discardDevice();
    enum class Deletion { Now, Later };
    void dropDevice(Deletion deletion);
    void connectStep();
    void connectionAttemptFailed(const QString &title, const QString &text);
    void reportOutage(const QString &title, const QString &text);
    void probeSilentLink();
    void deviceStateChanged(QCanBusDevice::CanBusDeviceState state);
    void connectingTimedOut();
    void deviceLost(const QString &reason);

    void sendMenuFrame(quint32 page, quint32 index);
    void sendScreensaverFrame();
    void sendVariableFrame(quint32 identifier, quint32 value);
    void sendVoiceResendRequest();
    void sendToController(const QByteArray &frame, LinkStatistics::Sent kind);
    void transmit(int id, const QByteArray &payload, LinkStatistics::Sent kind);
    qint64 now() const { return m_options.clock(); }
    void noteLinkState();
    void beginOutage();
    quint32 lookup(const QString &key) const;

    // What the receive path compares every frame with: read from the
    // registry again whenever one of its values has changed, so a change
    // made with Defines::setData still applies from the next frame on.
    struct ReceiveIds
    {
        quint32 controllerCanId = 0;
        quint32 audioCanId = 0;
        quint32 operation = 0;
        quint32 screensaver = 0;
        quint32 menu = 0;
        quint32 variableValue = 0;
        quint32 eventlog1 = 0;
        quint32 eventlog2 = 0;
        quint32 voiceInfo = 0;
        quint32 voiceData = 0;
        quint32 operationMenu = 0;
        quint32 screensaverMenu = 0;
        quint32 tanningActive = 0;
        quint32 tanningEnd = 0;
    };
    const ReceiveIds &receiveIds() const { return m_ids; }
    void refreshReceiveIds();

    Defines &m_registry;
    ReceiveIds m_ids;
    QString m_pluginName;
    QString m_interfaceName;
    QCanBusDevice *m_canDevice = nullptr; // owned, no Qt parent
    QVector<QCanBusFrame> m_received;     // the device's last burst ...
    int m_receivedNext = 0;               // ... handled up to here
    bool m_receptionQueued = false;       // the next batch waits for the event loop
    quint8 m_lastMessageId = 0;
    // The page message (operation, screensaver, menu) the UI was last handed
    // in this turn of the event loop. The same message again in the same turn
    // is counted, not handed over: nothing is drawn between two frames of one
    // turn, so the copy would only make the UI redo the same work. A
    // controller repeats its page message every 250 ms, one to a turn; a
    // babbling node or a bus at its limit brings dozens to a turn, which on
    // the board would cost milliseconds each and hold back every frame
    // behind them.
    QByteArray m_handedPageMessage;
    quint8 m_commandedPage = 0;
    quint8 m_requestedIndex = 0;
    // Kept from the last messages for diagnosis; the UI takes them from
    // canMenuMessage.
    quint8 m_language = 0;
    quint8 m_pendingChanges = 0;
    quint8 m_securityLevel = 0;
    VoiceTable m_voice;
    ValueFormatter m_formatter;
    QTimer m_keepAliveTimer;
    QTimer m_connectionTimeoutTimer;
    LinkConnector m_connector; // connectCanBus: failures are followed by new attempts
    QTimer m_probeTimer;       // single shot: the next probe of a Silent link
    int m_failedProbes = 0;
    bool m_connecting = false;           // inside connectDevice: its errors belong to the attempt
    bool m_outageReported = false;       // the user has been told of this outage
    bool m_controllerSupervised = false; // the time-out runs since the first connection
    int m_lastBacklight = 100;

    Options m_options;
    LinkStatistics m_statistics;
    qint64 m_lastTransmission = -1; // when the last frame went out while Linked
    bool m_keepAliveTick = false;   // the frame being sent is the keep-alive
    BusTrace *const m_trace;
};
