#pragma once

#include "audiomodule.h"
#include "bedcontroller.h"
#include "candumplog.h"

#include <QCanBusDevice>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

class QCanBusFrame;

// The other end of the display's bus: puts the simulated base controller
// and audio module on a CAN device, logs every frame both ways in candump
// format, and can play a recorded log back instead.
class BedSimulator : public QObject
{
    Q_OBJECT

public:
    // A display silent for this long is greeted like a new one: the audio
    // module offers its table again.
    static constexpr int displayForgottenAfter = 5000;
    // How long the end of a replay waits for the bus to confirm it.
    static constexpr int replayHangUpLimit = 5000;

    explicit BedSimulator(QObject *parent = nullptr);
    ~BedSimulator() override;

    bool openLog(const QString &path, const QString &interface, QString *error);
    bool connectBus(const QString &plugin, const QString &interface, QString *error);
    // Starts the controller's own traffic.
    void start();
    // Sends the frames of a candump log with their recorded spacing instead
    // of simulating; only the bed's frames unless all is set. Emits
    // replayFinished once the bus has taken the last frame (the device is
    // disconnected then): whoever quits on it loses nothing.
    bool replay(const QString &path, bool all, QString *error);

    // Sends the current values of the audio settings page, whatever page is
    // shown, frames times at rate frames a second: a controller that keeps
    // the bus full. Emits floodFinished at the end.
    void flood(int frames, int rate);
    // Frames handed to the bus since start, in both roles.
    qint64 sentFrames() const { return m_sentFrames; }

    BedController &controller() { return m_controller; }
    AudioModule &audio() { return m_audio; }

signals:
    void note(const QString &text);
    // The bus is up and the bed talks.
    void started();
    void replayFinished();
    void floodFinished(int frames);

private:
    void sendFrame(quint32 canId, const QByteArray &payload);
    void writeFrame(const QCanBusFrame &frame);
    void framesReceived();
    void displayHeard();
    void playDueFrames();
    void hangUpAfterReplay();
    void endReplay();

    QCanBusDevice *m_device = nullptr; // owned
    CanDumpLog m_log;
    BedController m_controller;
    AudioModule m_audio;
    QElapsedTimer m_lastHeard;
    bool m_simulating = false;
    qint64 m_sentFrames = 0;
    bool m_flooding = false;
    // The replay: the frames still to send, timed from one clock so that
    // the last one can never be overtaken by the end.
    QVector<CanDumpLog::Entry> m_replay;
    int m_replayNext = 0;
    QElapsedTimer m_replayClock;
    QTimer m_replayTimer;
    bool m_replayHangingUp = false;
    bool m_replayDone = false;
};
