#include "caninterface.h"

#include "bustrace.h"
#include "canframes.h"
#include "defines.h"
#include "eventlogmessage.h"
#include "operationmessage.h"
#include "softwareversion.h"

#include <QCanBus>
#include <QCanBusFrame>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcCan, "display.can")

// Frames carry service codes and PINs as variable values, so no log line of
// this class ever shows a payload.

CANinterface::CANinterface(Defines &registry, QObject *parent)
    : CANinterface(registry, Options(), parent)
{ }

CANinterface::CANinterface(Defines &registry, Options options, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
    , m_formatter(registry, m_voice, Software::version)
    , m_keepAliveTimer(this)
    , m_connectionTimeoutTimer(this)
    , m_options(std::move(options))
    , m_trace(m_options.busTrace)
{
    if (!m_options.createDevice)
        m_options.createDevice = defaultDeviceFactory;
    if (!m_options.clock)
        m_options.clock = &QDateTime::currentMSecsSinceEpoch;
    m_statistics = LinkStatistics(now());
    m_lastMessageId = quint8(lookup(QStringLiteral("messageIDoperation")));
    refreshReceiveIds();
    connect(&m_registry, &Defines::changed, this, &CANinterface::refreshReceiveIds);
    m_keepAliveTimer.setInterval(keepAliveInterval);
    m_connectionTimeoutTimer.setInterval(m_options.connectionTimeout);
    m_keepAliveTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &CANinterface::keepAliveSlot);
    connect(&m_connectionTimeoutTimer, &QTimer::timeout, this,
            &CANinterface::canConnectionTimeoutSlot);
    connect(&m_connector, &LinkConnector::attemptDue, this, &CANinterface::connectStep);
    connect(&m_connector, &LinkConnector::connectingTimedOut, this,
            &CANinterface::connectingTimedOut);
    m_probeTimer.setSingleShot(true);
    m_probeTimer.setInterval(probeInterval);
    connect(&m_probeTimer, &QTimer::timeout, this, &CANinterface::probeSilentLink);
}

CANinterface::~CANinterface()
{
    discardDevice();
}

// Disconnects first: closing a device may report errors, which must not reach
// a link that is going away or a device pointer that is being deleted.
void CANinterface::discardDevice()
{
    QCanBusDevice *device = std::exchange(m_canDevice, nullptr);
    forgetReceived();
    if (!device)
        return;
    device->disconnect(this);
    delete device;
}

// The link falls Offline and an outage begins. From within one of the
// device's own signals the device must outlive the call: Deletion::Later.
// The controller's time-out runs on: it counts from the last frame heard, not
// from the last device opened, or an outage in which the device is opened
// again and again would never be reported.
void CANinterface::dropDevice(Deletion deletion)
{
    if (deletion == Deletion::Now) {
        discardDevice();
    } else if (QCanBusDevice *device = std::exchange(m_canDevice, nullptr)) {
        forgetReceived();
        device->disconnect(this);
        device->deleteLater();
    }
    m_keepAliveTimer.stop();
    m_connector.stopWatching();
    m_probeTimer.stop();
    m_failedProbes = 0;
    beginOutage();
    noteLinkState();
}

// Frames taken from a device and not yet handled belong to that device.
void CANinterface::forgetReceived()
{
    m_received.clear();
    m_receivedNext = 0;
}

QCanBusDevice *CANinterface::defaultDeviceFactory(const QString &plugin, const QString &interface,
                                                  QString *error)
{
    return QCanBus::instance()->createDevice(plugin, interface, error);
}

void CANinterface::setConnectionTimeout(int milliseconds)
{
    m_options.connectionTimeout = milliseconds;
    m_connectionTimeoutTimer.setInterval(milliseconds);
}

CANinterface::LinkState CANinterface::linkState() const
{
    if (!m_canDevice)
        return LinkState::Offline;
    return m_keepAliveTimer.isActive() ? LinkState::Linked : LinkState::Silent;
}

// Link states and the keep-alive spacing for the statistics. A keep-alive
// interval is measured only within one Linked period.
void CANinterface::noteLinkState()
{
    const LinkState state = linkState();
    if (state != LinkState::Linked)
        m_lastTransmission = -1;
    m_statistics.recordState(state, now());
}

void CANinterface::beginOutage()
{
    m_statistics.beginOutage(now());
}

QVariantMap CANinterface::statisticsSnapshot() const
{
    return m_statistics.snapshot();
}

quint32 CANinterface::lookup(const QString &key) const
{
    return m_registry.value(key);
}

void CANinterface::refreshReceiveIds()
{
    m_ids.controllerCanId = lookup(QStringLiteral("Basis_ADisplayTFT_CAN_ID"));
    m_ids.audioCanId = lookup(QStringLiteral("Audiomodul_ADisplayTFT_CAN_ID"));
    m_ids.operation = lookup(QStringLiteral("messageIDoperation"));
    m_ids.screensaver = lookup(QStringLiteral("messageIDscreensaver"));
    m_ids.menu = lookup(QStringLiteral("messageIDmenu"));
    m_ids.variableValue = lookup(QStringLiteral("messageIDvariableValue"));
    m_ids.eventlog1 = lookup(QStringLiteral("messageEventlog1"));
    m_ids.eventlog2 = lookup(QStringLiteral("messageEventlog2"));
    m_ids.voiceInfo = lookup(QStringLiteral("messageVoiceInfo"));
    m_ids.voiceData = lookup(QStringLiteral("messageVoiceData"));
    m_ids.operationMenu = lookup(QStringLiteral("operationMenu"));
    m_ids.screensaverMenu = lookup(QStringLiteral("screensaverMenu"));
    m_ids.tanningActive = lookup(QStringLiteral("tanning_active"));
    m_ids.tanningEnd = lookup(QStringLiteral("tanning_end"));
}

// --- connection and supervision ---------------------------------------------

void CANinterface::connectCanBus()
{
    m_pluginName = m_options.plugin;
    m_interfaceName = m_options.interface;
    m_connector.startRecovering();
    connectStep();
}

// One connection attempt: a new device from the factory, connected.
void CANinterface::connectStep()
{
    m_connector.attemptStarted();
    QString errorText;
    QCanBusDevice *device = m_options.createDevice(m_pluginName, m_interfaceName, &errorText);
    if (!device) {
        qCDebug(lcCan) << "cannot create device" << m_pluginName << m_interfaceName << errorText;
        beginOutage();
        m_statistics.recordConnectAttempt(false, now());
        connectionAttemptFailed(tr("Error creating device '%1'").arg(m_pluginName),
                                tr("reason: '%1'").arg(errorText));
        return;
    }
    attachDevice(device);
}

bool CANinterface::attachDevice(QCanBusDevice *device)
{
    discardDevice();
    m_canDevice = device;
    device->setParent(nullptr);
    connect(device, &QCanBusDevice::errorOccurred, this, &CANinterface::receiveError);
    connect(device, &QCanBusDevice::framesReceived, this, &CANinterface::checkMessages);
    connect(device, &QCanBusDevice::framesWritten, this, &CANinterface::framesWritten);
    connect(device, &QCanBusDevice::stateChanged, this, &CANinterface::deviceStateChanged);

    m_connecting = true;
    const bool connected = device->connectDevice();
    m_connecting = false;
    if (connected) {
        m_keepAliveTimer.start(keepAliveInterval);
        // The first device starts the supervision of the controller; from
        // then on only the controller's frames restart it.
        if (!m_controllerSupervised) {
            m_controllerSupervised = true;
            m_connectionTimeoutTimer.start(m_options.connectionTimeout);
        }
        m_connector.attemptSucceeded(device->state() == QCanBusDevice::ConnectedState);
        m_statistics.recordConnectAttempt(true, now());
        noteLinkState();
        qCInfo(lcCan) << "connected to" << m_pluginName << m_interfaceName;
        return true;
    }

    const QString errorText = device->errorString();
    qCDebug(lcCan) << "cannot connect" << m_pluginName << m_interfaceName << errorText;
    // Drop the device before telling the UI, so the link is Offline by then.
    dropDevice(Deletion::Now);
    m_statistics.recordConnectAttempt(false, now());
    connectionAttemptFailed(tr("Error '%1'").arg(m_pluginName),
                            tr("Connection error: %1").arg(errorText));
    return false;
}

void CANinterface::connectionAttemptFailed(const QString &title, const QString &text)
{
    reportOutage(title, text);
    m_connector.retryLater();
}

// The user hears of an outage once, at its first failed attempt; the attempts
// after it go to the debug log only. The outage ends when a frame gets out.
void CANinterface::reportOutage(const QString &title, const QString &text)
{
    if (!m_outageReported) {
        m_outageReported = true;
        qCWarning(lcCan).noquote() << title << text;
        emit errorSignal(title, text);
    } else {
        qCDebug(lcCan).noquote() << "still no link:" << title << text;
    }
}

// One keep-alive through a Silent link. A write that fails again leaves it
// Silent (receiveError) and counts; a write that gets through links it again.
void CANinterface::probeSilentLink()
{
    if (!m_canDevice || m_keepAliveTimer.isActive()) {
        m_failedProbes = 0;
        return;
    }
    m_keepAliveTimer.start(keepAliveInterval);
    keepAliveSlot();
    if (m_keepAliveTimer.isActive()) {
        qCInfo(lcCan) << "frames get out again after" << m_failedProbes << "failed probes";
        m_failedProbes = 0;
        noteLinkState();
        return;
    }
    reportOutage(tr("Error '%1'").arg(m_pluginName),
                 tr("Connection error: %1").arg(m_canDevice->errorString()));
    if (++m_failedProbes < probesBeforeReopen)
        return;
    qCWarning(lcCan) << "writes still fail after" << m_failedProbes
                     << "probes: opening the device again";
    dropDevice(Deletion::Now);
    m_connector.resetDelay();
    connectStep();
}

void CANinterface::deviceStateChanged(QCanBusDevice::CanBusDeviceState state)
{
    if (m_connecting)
        return;
    if (state == QCanBusDevice::ConnectedState) {
        m_connector.stopWatching();
    } else if (state == QCanBusDevice::UnconnectedState) {
        deviceLost(QStringLiteral("device left the connected state"));
    }
}

void CANinterface::connectingTimedOut()
{
    if (!m_canDevice || m_canDevice->state() == QCanBusDevice::ConnectedState)
        return;
    dropDevice(Deletion::Later);
    connectionAttemptFailed(
        tr("Error '%1'").arg(m_pluginName),
        tr("Connection error: %1")
            .arg(
                QStringLiteral("not connected after %1 ms").arg(LinkConnector::connectingTimeout)));
}

// The device went away under a running link (the interface vanished, the bus
// server's process ended): the link falls Offline and, when recovering, tries
// again with a new device after the first pause.
void CANinterface::deviceLost(const QString &reason)
{
    if (!m_canDevice)
        return;
    qCWarning(lcCan).noquote() << "link lost:" << reason;
    // Called from the device's own signal: it is deleted once that returns.
    dropDevice(Deletion::Later);
    m_connector.resetDelay();
    m_connector.retryLater();
}

void CANinterface::receiveError(QCanBusDevice::CanBusError error)
{
    const QString text = m_canDevice ? m_canDevice->errorString() : QString();
    m_statistics.countBusError(int(error));
    switch (error) {
    case QCanBusDevice::ReadError:
        qCWarning(lcCan).noquote() << "ReadError: " + text;
        break;
    case QCanBusDevice::WriteError:
        qCWarning(lcCan).noquote() << "WriteError: " + text;
        // Silent until the controller is heard again or a probe gets out.
        m_keepAliveTimer.stop();
        noteLinkState();
        if (m_connector.isRecovering() && !m_probeTimer.isActive())
            m_probeTimer.start();
        break;
    case QCanBusDevice::ConnectionError:
        qCWarning(lcCan).noquote() << "ConnectionError: " + text;
        if (!m_connecting)
            deviceLost(text);
        break;
    case QCanBusDevice::ConfigurationError:
        qCWarning(lcCan).noquote() << "ConfigurationError: " + text;
        break;
    case QCanBusDevice::UnknownError:
        qCWarning(lcCan).noquote() << "UnknownError: " + text;
        break;
    default:
        break;
    }
}

void CANinterface::framesWritten(qint64 framesCount)
{
    Q_UNUSED(framesCount)
}

void CANinterface::keepAliveSlot()
{
    if (m_lastTransmission >= 0)
        m_statistics.recordKeepAliveInterval(now() - m_lastTransmission);
    m_keepAliveTick = true;
    if (m_commandedPage == lookup(QStringLiteral("operationMenu")))
        sendOperationCANmessage(0, 0);
    else if (m_commandedPage == lookup(QStringLiteral("screensaverMenu")))
        sendScreensaverFrame();
    else
        sendMenuFrame(m_commandedPage, m_requestedIndex);
    m_keepAliveTick = false;
}

void CANinterface::canConnectionTimeoutSlot()
{
    m_connectionTimeoutTimer.stop();
    m_statistics.countTimeout();
    qCWarning(lcCan) << "no frame from the base controller for" << m_options.connectionTimeout
                     << "ms";
    if (lookup(QStringLiteral("canTimeoutError")) != 0)
        emit errorSignal(tr("CAN Bus"), tr("connection timeout"));
}

// --- reception ----------------------------------------------------------------

void CANinterface::checkMessages()
{
    // Frames are handled in arrival order, at most receiveBatch in one call
    // and no more once receiveSlice has passed: a flood of frames must not
    // hold the GUI thread, or the keep-alive, the time-out and the UI's own
    // timers would wait for all of it. (What a frame costs depends on what
    // the UI does with it, which on a slow or busy board may be many
    // milliseconds, so the count alone does not bound the time.) The rest
    // follows in the next turn of the event loop; nothing is dropped.
    // A device's burst is taken at once (reading frame by frame moves the
    // rest of the device's queue every time) and kept with a cursor, which
    // also serves a call made from within a receiver. A receiver may end the
    // run, or the link replace its device, while a batch is handled: the
    // rest of that device's frames is dropped then.
    QCanBusDevice *const device = m_canDevice;
    if (!device)
        return;
    int budget = receiveBatch;
    QElapsedTimer spent;
    spent.start();
    m_handedPageMessage.clear(); // a new turn
    while (budget > 0) {
        if (m_receivedNext >= m_received.size()) {
            if (!device->framesAvailable())
                break;
            m_received = device->readAllFrames();
            m_receivedNext = 0;
            if (m_received.isEmpty())
                break;
        }
        // Shared, so the frames outlive a receiver that drops the device.
        const QVector<QCanBusFrame> burst = m_received;
        while (budget > 0 && m_receivedNext < burst.size()) {
            --budget;
            handleFrame(burst.at(m_receivedNext++));
            if (spent.elapsed() >= receiveSlice)
                budget = 0;
            if (m_canDevice != device)
                return;
            if (m_received.constData() != burst.constData())
                break; // a call from within a receiver took the next burst
        }
    }
    // Only a spent budget leaves frames behind (a device that is not
    // connected gives none to read and is not asked again and again).
    if (budget == 0 && (m_receivedNext < m_received.size() || device->framesAvailable()))
        receiveLater();
}

void CANinterface::receiveLater()
{
    if (m_receptionQueued)
        return;
    m_receptionQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_receptionQueued = false;
            checkMessages();
        },
        Qt::QueuedConnection);
}

void CANinterface::handleFrame(const QCanBusFrame &frame)
{
    if (m_trace)
        m_trace->record(frame, BusTrace::Received);
    // Every message is 8 data bytes. Anything shorter (remote requests carry
    // none) is dropped before a field is read.
    if (frame.frameType() != QCanBusFrame::DataFrame ||
        frame.payload().size() < CanFrames::length) {
        m_statistics.countReceived(LinkStatistics::Received::Malformed);
        return;
    }

    const quint32 id = frame.frameId();
    const ReceiveIds &ids = receiveIds();
    if (id == ids.controllerCanId) {
        handleControllerMessage(frame.payload());
        // Whatever the message: the controller is there.
        m_connectionTimeoutTimer.start(m_options.connectionTimeout);
        if (!m_keepAliveTimer.isActive()) {
            m_keepAliveTimer.start();
            noteLinkState();
        }
    } else if (id == ids.audioCanId) {
        handleAudioModuleMessage(frame.payload());
    } else {
        m_statistics.countReceived(LinkStatistics::Received::OtherIdentifier);
    }
}

void CANinterface::handleControllerMessage(const QByteArray &payload)
{
    const auto *bytes = reinterpret_cast<const uchar *>(payload.constData());
    const ReceiveIds &ids = receiveIds();
    m_lastMessageId = bytes[0];

    if (m_lastMessageId == ids.operation) {
        m_commandedPage = quint8(ids.operationMenu);
        m_language = bytes[6];
        m_statistics.countReceived(LinkStatistics::Received::Operation);
        if (repeatsHandedPageMessage(payload))
            // Only the backlight: a brightness the driver refused is tried again.
            handOverBacklight(
                OperationMessage::decode(bytes, ids.tanningActive, ids.tanningEnd).brightness);
        else
            decodeOperationMessage(payload);
    } else if (m_lastMessageId == ids.screensaver) {
        m_commandedPage = quint8(ids.screensaverMenu);
        m_language = bytes[6];
        m_statistics.countReceived(LinkStatistics::Received::Screensaver);
        if (!repeatsHandedPageMessage(payload))
            emitStatus(payload, int(ids.screensaverMenu), 0, 0);
    } else if (m_lastMessageId == ids.menu) {
        m_commandedPage = bytes[1];
        m_pendingChanges = bytes[3];
        m_securityLevel = bytes[4];
        m_language = bytes[6];
        m_statistics.countReceived(LinkStatistics::Received::Menu);
        if (!repeatsHandedPageMessage(payload))
            emitStatus(payload, bytes[1], bytes[3], bytes[4]);
    } else if (m_lastMessageId == ids.variableValue) {
        m_statistics.countReceived(LinkStatistics::Received::VariableValue);
        decodeVariableValue(CanFrames::readU16(bytes + 1), CanFrames::readU32(bytes + 3));
    } else if (m_lastMessageId == ids.eventlog1) {
        m_statistics.countReceived(LinkStatistics::Received::Eventlog1);
        decodeEventlog1(payload);
    } else if (m_lastMessageId == ids.eventlog2) {
        m_statistics.countReceived(LinkStatistics::Received::Eventlog2);
        decodeEventlog2(payload);
    } else {
        m_statistics.countReceived(LinkStatistics::Received::OtherController);
    }
}

bool CANinterface::repeatsHandedPageMessage(const QByteArray &payload)
{
    if (payload == m_handedPageMessage)
        return true;
    m_handedPageMessage = payload;
    return false;
}

void CANinterface::handleAudioModuleMessage(const QByteArray &payload)
{
    const auto *bytes = reinterpret_cast<const uchar *>(payload.constData());
    const ReceiveIds &ids = receiveIds();
    if (bytes[0] == ids.voiceInfo) {
        m_statistics.countReceived(LinkStatistics::Received::VoiceInfo);
        if (m_voice.handleInfo(bytes)) {
            qCInfo(lcCan) << "voice table transfer failed, asking for a re-send"
                          << m_voice.resendCount() << "of" << VoiceTable::maxResends;
            sendVoiceResendRequest();
        }
    } else if (bytes[0] == ids.voiceData) {
        m_statistics.countReceived(LinkStatistics::Received::VoiceData);
        m_voice.storeData(bytes);
    } else {
        m_statistics.countReceived(LinkStatistics::Received::OtherAudio);
    }
}

void CANinterface::emitStatus(const QByteArray &payload, int menuNo, int menuChanged,
                              int securelevel)
{
    const auto *bytes = reinterpret_cast<const uchar *>(payload.constData());
    emit tanningEndSignal((bytes[5] & receiveIds().tanningEnd) != 0);
    emit canMenuMessage(menuNo, menuChanged, securelevel, bytes[6]);
}

void CANinterface::decodeOperationMessage(const QByteArray &payload)
{
    const auto *bytes = reinterpret_cast<const uchar *>(payload.constData());
    const ReceiveIds &ids = receiveIds();
    const OperationMessage m = OperationMessage::decode(bytes, ids.tanningActive, ids.tanningEnd);

    for (int i = 0; i < OperationMessage::ComponentCount; ++i) {
        const OperationComponentState &c = m.components[size_t(i)];
        emit operationCompStateSignal(OperationMessage::componentName(i), c.state1, c.state2,
                                      c.state3, c.state4, c.config, c.onOffSetting, c.qsState);
    }
    const auto &c = m.components;
    emit operationCompVisableSignal(c[0].visible, c[1].visible, c[2].visible, c[3].visible,
                                    c[4].visible, c[5].visible);
    switch (m.serviceMode) {
    case 1:
        emit serviceModeSignal(tr("service mode without tanning"));
        break;
    case 2:
        emit serviceModeSignal(tr("service mode with tanning"));
        break;
    default:
        emit serviceModeSignal(QString());
        break;
    }
    handOverBacklight(m.brightness);
    emit tanningEndSignal(m.tanningEnd);
    emit canMenuMessage(int(ids.operationMenu), 0, 0, m.language);
}

void CANinterface::handOverBacklight(int brightness)
{
    if (brightness == m_lastBacklight)
        return;
    if (m_options.backlight && !m_options.backlight(brightness))
        return;
    m_lastBacklight = brightness;
}

void CANinterface::decodeVariableValue(quint16 identifier, quint32 value)
{
    const ValueFormatter::Output out = m_formatter.format(identifier, value);
    if (out.emitted)
        emit canVariableValueMessage(out.variableID, out.text);
}

void CANinterface::decodeEventlog1(const QByteArray &payload)
{
    const auto line =
        EventlogMessage::decodeFirst(reinterpret_cast<const uchar *>(payload.constData()));
    emit canEventlog1Message(line.row, line.timeStr, line.dateStr, line.codeStr);
}

void CANinterface::decodeEventlog2(const QByteArray &payload)
{
    const auto line =
        EventlogMessage::decodeSecond(reinterpret_cast<const uchar *>(payload.constData()));
    emit canEventlog2Message(line.row, line.tanningTimeStr);
}

// --- transmission -------------------------------------------------------------

void CANinterface::sendCANmessage(int id, QByteArray writings)
{
    transmit(id, writings, LinkStatistics::Sent::Other);
}

void CANinterface::transmit(int id, const QByteArray &payload, LinkStatistics::Sent kind)
{
    if (!m_canDevice)
        return;
    // Only base-format (11-bit) identifiers go on this bus.
    if (id < 0 || id >= 2048)
        return;
    if (m_keepAliveTimer.isActive())
        m_keepAliveTimer.start(keepAliveInterval);
    // The time the frame is handed over, before the device takes it.
    const qint64 at = now();
    const QCanBusFrame frame(quint32(id), payload.left(CanFrames::length));
    if (m_canDevice->writeFrame(frame)) {
        m_outageReported = false;
        if (m_trace)
            m_trace->record(frame, BusTrace::Sent);
        m_statistics.countSent(m_keepAliveTick ? LinkStatistics::Sent::KeepAlive : kind);
        if (m_keepAliveTimer.isActive())
            m_lastTransmission = at;
    } else {
        m_statistics.countWriteFailure();
    }
}

void CANinterface::sendToController(const QByteArray &frame, LinkStatistics::Sent kind)
{
    if (!m_keepAliveTimer.isActive())
        return;
    transmit(int(lookup(QStringLiteral("ADisplayTFT_Basis_CAN_ID"))), frame, kind);
}

void CANinterface::sendOperationCANmessage(ushort variableID, ushort variableValue)
{
    sendToController(CanFrames::operationFrame(quint8(lookup(QStringLiteral("messageIDoperation"))),
                                               quint8(lookup(QStringLiteral("operationMenu"))),
                                               quint8(lookup(QStringLiteral("operationIndex"))),
                                               variableID, variableValue),
                     LinkStatistics::Sent::Operation);
}

void CANinterface::sendScreensaverFrame()
{
    sendToController(
        CanFrames::screensaverFrame(quint8(lookup(QStringLiteral("messageIDscreensaver"))),
                                    quint8(lookup(QStringLiteral("screensaverMenu"))),
                                    quint8(lookup(QStringLiteral("screensaverIndex")))),
        LinkStatistics::Sent::Screensaver);
}

void CANinterface::sendMenuFrame(quint32 page, quint32 index)
{
    sendToController(CanFrames::menuFrame(quint8(lookup(QStringLiteral("messageIDmenu"))),
                                          quint8(page), quint8(index)),
                     LinkStatistics::Sent::Menu);
}

void CANinterface::sendVariableFrame(quint32 identifier, quint32 value)
{
    sendToController(
        CanFrames::variableFrame(quint8(lookup(QStringLiteral("messageIDvariableValue"))),
                                 quint16(identifier), value),
        LinkStatistics::Sent::VariableValue);
}

void CANinterface::sendVoiceResendRequest()
{
    if (!m_keepAliveTimer.isActive())
        return;
    transmit(int(lookup(QStringLiteral("ADisplayTFT_Audiomodul_CAN_ID"))),
             CanFrames::voiceResendRequest(), LinkStatistics::Sent::VoiceResend);
}

void CANinterface::requestPageChangeCAN(uint nextPage, int index)
{
    m_requestedIndex = quint8(index);
    if (nextPage >= lookup(QStringLiteral("pinMenu")))
        sendMenuFrame(nextPage, quint32(index));
    else if (nextPage == lookup(QStringLiteral("screensaverMenu")))
        sendScreensaverFrame();
    else
        sendOperationCANmessage(0, 0);
}

void CANinterface::menuInteraction(uint variableID)
{
    sendVariableFrame(variableID, 0);
}

void CANinterface::setServiceCode(uint variableID, QString serviceCodeStr)
{
    // The code travels as a number; it never reaches a log line.
    bool ok = false;
    const uint code = serviceCodeStr.toUInt(&ok, 10);
    sendVariableFrame(variableID, ok ? code : 0);
}
