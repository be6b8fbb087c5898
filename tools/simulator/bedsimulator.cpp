/*
 * Joins a CAN bus device to the simulated base controller and audio module, either simulating the
 * bed live or playing a recorded log. Outgoing frames meet in writeFrame, which logs and then
 * sends them; incoming ones are logged in framesReceived and handed to the two modules by
 * identifier, but only while simulating. start and replay look at the device's state, so
 * connectBus belongs before them; both put themselves off until a device that is still connecting
 * is ready. A replay runs from one clock and one timer, then drains the device's queue and
 * disconnects before it reports its end.
 */
#include "bedsimulator.h"

#include "simframes.h"
#include "simidentifiers.h"

#include <QCanBus>
#include <QCanBusFrame>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

BedSimulator::BedSimulator(QObject *parent)
    : QObject(parent)
{
    connect(&m_controller, &BedController::send, this, &BedSimulator::sendFrame);
    connect(&m_controller, &BedController::note, this, &BedSimulator::note);
    connect(&m_audio, &AudioModule::send, this, &BedSimulator::sendFrame);
    connect(&m_audio, &AudioModule::note, this, &BedSimulator::note);
    m_controller.settings().setVoiceLanguageCount(m_audio.languages().size());
    // A name shown before the table arrived would stay stale on the display.
    connect(&m_audio, &AudioModule::transferred, this,
            [this] { m_controller.resendValue(SimIdentifiers::id("audio_language_value")); });
    // Single shot, because playDueFrames arms it afresh for the next frame each time it runs out
    // of due ones.
    m_replayTimer.setSingleShot(true);
    m_replayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_replayTimer, &QTimer::timeout, this, &BedSimulator::playDueFrames);
}

BedSimulator::~BedSimulator()
{
    if (m_device) {
        // A replay has disconnected it already.
        const QCanBusDevice::CanBusDeviceState state = m_device->state();
        if (state == QCanBusDevice::ConnectedState || state == QCanBusDevice::ConnectingState)
            m_device->disconnectDevice();
        delete m_device;
    }
}

bool BedSimulator::openLog(const QString &path, const QString &interface, QString *error)
{
    return m_log.open(path, interface, error);
}

bool BedSimulator::connectBus(const QString &plugin, const QString &interface, QString *error)
{
    QString creationError;
    // Held by the smart pointer until the connection attempt is accepted, so both error returns
    // delete the device and leave m_device null.
    std::unique_ptr<QCanBusDevice> device(
        QCanBus::instance()->createDevice(plugin, interface, &creationError));
    if (!device) {
        *error = creationError;
        return false;
    }
    connect(device.get(), &QCanBusDevice::framesReceived, this, &BedSimulator::framesReceived);
    connect(device.get(), &QCanBusDevice::errorOccurred, this,
            [this](QCanBusDevice::CanBusError e) {
                // An error can be reported while connectDevice() is still running, when m_device
                // is not set yet; the note then carries no error text.
                if (e != QCanBusDevice::NoError)
                    emit note(QStringLiteral("bus error: %1")
                                  .arg(m_device ? m_device->errorString() : QString()));
            });
    // Success means the attempt was accepted; the device may still be in its connecting state,
    // which start and replay check for.
    if (!device->connectDevice()) {
        *error = device->errorString();
        return false;
    }
    m_device = device.release();
    return true;
}

void BedSimulator::start()
{
    // virtualcan connects its socket after connectDevice() returns; frames
    // written before that are lost.
    if (m_device && m_device->state() != QCanBusDevice::ConnectedState) {
        // Stays connected for the device's lifetime, so m_simulating keeps a later reconnection
        // from starting the bed a second time.
        connect(m_device, &QCanBusDevice::stateChanged, this,
                [this](QCanBusDevice::CanBusDeviceState state) {
                    if (state == QCanBusDevice::ConnectedState && !m_simulating)
                        start();
                });
        return;
    }
    // Set before the modules begin to talk, since framesReceived drops what the display answers
    // while this is false.
    m_simulating = true;
    m_controller.start();
    m_audio.transfer();
    emit started();
}

bool BedSimulator::replay(const QString &path, bool all, QString *error)
{
    QVector<CanDumpLog::Entry> entries = CanDumpLog::read(path, error);
    if (entries.isEmpty()) {
        // Keeps the reason read() gave for a file it could not open; a file that opened but held
        // no frames gets this text instead.
        if (error && error->isEmpty())
            *error = QStringLiteral("no frames in %1").arg(path);
        return false;
    }
    // The filter may leave nothing. That still counts as a replay: play reports 0 frames and
    // playDueFrames goes straight to hanging up.
    if (!all) {
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const CanDumpLog::Entry &e) {
                                         const quint32 id = e.frame.frameId();
                                         return id != SimBus::baseToDisplay &&
                                                id != SimBus::audioToDisplay;
                                     }),
                      entries.end());
    }
    m_replay = entries;
    m_replayNext = 0;
    const auto play = [this] {
        // first() and last() need an entry, hence the test. The span is in microseconds, so
        // 2500000 is told as 2.5 s.
        const qint64 span =
            m_replay.isEmpty() ? 0 : m_replay.last().microseconds - m_replay.first().microseconds;
        emit note(QStringLiteral("replaying %1 frames over %2 s")
                      .arg(m_replay.size())
                      .arg(span / 1e6, 0, 'f', 1));
        m_replayClock.start();
        playDueFrames();
    };
    // virtualcan connects its socket after connectDevice() returns.
    if (m_device && m_device->state() != QCanBusDevice::ConnectedState) {
        connect(m_device, &QCanBusDevice::stateChanged, this,
                [play](QCanBusDevice::CanBusDeviceState state) {
                    if (state == QCanBusDevice::ConnectedState)
                        play();
                });
    } else {
        play();
    }
    return true;
}

void BedSimulator::playDueFrames()
{
    // One timer for the next frame only: timers of their own per frame
    // could fire out of order (long ones are coarse), the end before the
    // last frames.
    while (m_replayNext < m_replay.size()) {
        const CanDumpLog::Entry &entry = m_replay.at(m_replayNext);
        // Milliseconds after the log's first frame, so the log's age does not matter: a first
        // frame at 1000000 and this one at 1250400 give 250. With the clock at 240, the timer is
        // set for 10.
        const qint64 due = (entry.microseconds - m_replay.first().microseconds) / 1000;
        const qint64 wait = due - m_replayClock.elapsed();
        if (wait > 0) {
            // A wait longer than an int holds is cut to the maximum; on waking, the loop works out
            // what is left and arms the timer again.
            m_replayTimer.start(int(qMin<qint64>(wait, std::numeric_limits<int>::max())));
            return;
        }
        // Frames that are overdue go out at once, one after the other and in log order, so a late
        // timer does not shift the rest of the replay.
        writeFrame(entry.frame);
        ++m_replayNext;
    }
    hangUpAfterReplay();
}

// Entered from playDueFrames and again on framesWritten until the queue is empty; the flag stops a
// second hang-up once one is under way.
void BedSimulator::hangUpAfterReplay()
{
    if (m_replayHangingUp)
        return;
    if (!m_device || m_device->state() != QCanBusDevice::ConnectedState) {
        endReplay();
        return;
    }
    // Written is not sent yet: plug-ins with a queue of their own send from
    // it later, and virtualcan holds the frames in a socket until the event
    // loop runs again. Wait for the queue, then hang up: the bus answers the
    // hang-up after everything written before it, so the last frame is out
    // when the device reports it is disconnected.
    if (m_device->framesToWrite() > 0) {
        // The connection is unique because this method passes here again each time a write leaves
        // frames queued; otherwise the calls would multiply.
        connect(m_device, &QCanBusDevice::framesWritten, this, &BedSimulator::hangUpAfterReplay,
                Qt::UniqueConnection);
        return;
    }
    disconnect(m_device, &QCanBusDevice::framesWritten, this, &BedSimulator::hangUpAfterReplay);
    m_replayHangingUp = true;
    // Connected before disconnectDevice() is called, because a plug-in may change its state within
    // that call.
    connect(m_device, &QCanBusDevice::stateChanged, this,
            [this](QCanBusDevice::CanBusDeviceState state) {
                if (state == QCanBusDevice::UnconnectedState)
                    endReplay();
            });
    // A bus that never answers must not keep the bench waiting.
    QTimer::singleShot(replayHangUpLimit, this, [this] {
        if (m_replayDone)
            return;
        emit note(QStringLiteral("the bus did not confirm the end of the replay"));
        endReplay();
    });
    m_device->disconnectDevice();
}

// The state change and the time limit can both arrive; the first one wins, so replayFinished is
// emitted once.
void BedSimulator::endReplay()
{
    if (m_replayDone)
        return;
    m_replayDone = true;
    emit replayFinished();
}

void BedSimulator::sendFrame(quint32 canId, const QByteArray &payload)
{
    writeFrame(QCanBusFrame(canId, payload));
}

// The log comes first and does not depend on the device: a frame is logged with no device or when
// the device refuses it, but counted only when the device takes it.
void BedSimulator::writeFrame(const QCanBusFrame &frame)
{
    m_log.write(frame);
    if (m_device && m_device->writeFrame(frame))
        ++m_sentFrames;
}

void BedSimulator::flood(int frames, int rate)
{
    if (m_flooding || frames <= 0 || rate <= 0)
        return;
    m_flooding = true;
    static const char *const keys[] = {
        "audio_volumeTanning_value",     "audio_volumeStandby_value", "audio_volumeMax_value",
        "audio_volumeVocara_value",      "audio_volumeStudio_value",  "audio_eqMp3Treble_value",
        "audio_eqMp3HighBass_value",     "audio_eqMp3LowBass_value",  "audio_bcdPulseCode_value",
        "audio_musicSourceNonstop_value"};
    auto *pace = new QTimer(this);
    pace->setTimerType(Qt::PreciseTimer);
    // The timer's handler outlives this call and holds copies, so the clock and the counter are
    // shared objects that every tick sees.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto sent = std::make_shared<int>(0);
    connect(pace, &QTimer::timeout, this, [=] {
        // The number due follows from the time passed, not from the ticks, so late ticks are made
        // up for: at 2000 frames a second, 5 ms call for 10 frames in total, whatever has been
        // sent so far. It is capped at the number asked for.
        const int due = int(std::min<qint64>(frames, clock->elapsed() * rate / 1000));
        for (; *sent < due; ++*sent)
            m_controller.resendValue(SimIdentifiers::id(keys[*sent % int(std::size(keys))]));
        if (*sent >= frames) {
            pace->deleteLater();
            m_flooding = false;
            emit floodFinished(frames);
            emit note(QStringLiteral("flood of %1 frames sent").arg(frames));
        }
    });
    pace->start(1);
}

void BedSimulator::framesReceived()
{
    // One signal may stand for several frames, so the queue is read until it is empty.
    while (m_device && m_device->framesAvailable()) {
        const QCanBusFrame frame = m_device->readFrame();
        // Remote and error frames are left out of the log as well as the simulation.
        if (frame.frameType() != QCanBusFrame::DataFrame)
            continue;
        m_log.write(frame);
        if (!m_simulating)
            continue;
        const SimFrames::DisplayFrame f =
            SimFrames::readDisplayFrame(frame.frameId(), frame.payload());
        if (frame.frameId() == SimBus::displayToBase) {
            displayHeard();
            m_controller.receive(f);
        } else if (frame.frameId() == SimBus::displayToAudio) {
            if (f.kind == SimFrames::DisplayFrame::VoiceResend)
                m_audio.resendRequested();
            else
                emit note(QStringLiteral("audio module: unknown frame %1")
                              .arg(QString::fromLatin1(frame.payload().toHex(' '))));
        }
    }
}

void BedSimulator::displayHeard()
{
    // Compared before the timer restarts, which would reset the silence to zero. A gap of 5000 ms
    // is not greeted, 5001 ms is; the first frame is greeted because the timer has not been
    // started yet.
    const bool greet = !m_lastHeard.isValid() || m_lastHeard.elapsed() > displayForgottenAfter;
    m_lastHeard.start();
    if (greet) {
        emit note(QStringLiteral("display heard"));
        // Defer: the display finishes its start before it reads the table.
        QTimer::singleShot(200, &m_audio, &AudioModule::transfer);
    }
}
