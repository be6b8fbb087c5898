#pragma once

// MemoryCanDevice: a CAN bus device without a bus, for code that needs a
// QCanBusDevice but no network: the fuzzer, benchmarks and the tests of write
// and connection failures. Received frames are handed in with receive();
// written frames are kept (or, with failWrites, refused with a write error as
// a real bus does). With failOpens, that many connection attempts fail the way
// SocketCAN fails on a missing interface.

#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QVector>

#include <functional>

class MemoryCanDevice : public QCanBusDevice
{
public:
    bool failWrites = false;
    int failOpens = 0;
    QString openError = QStringLiteral("No such device");
    bool keepWritten = true;
    QVector<QCanBusFrame> written;
    // Called with every frame written, e.g. to move a test clock on.
    std::function<void(const QCanBusFrame &)> onWrite;

    // The device going away under a running link, as a vanished interface or a
    // virtualcan bus whose server ended: with or without an error report.
    void dropConnection() { setState(UnconnectedState); }
    void reportConnectionError() { setError(QStringLiteral("bus device gone"), ConnectionError); }

    // Delivers the frames as one burst, emitting framesReceived once.
    void receive(const QVector<QCanBusFrame> &frames) { enqueueReceivedFrames(frames); }

    bool writeFrame(const QCanBusFrame &frame) override
    {
        if (failWrites || state() != ConnectedState) {
            setError(QStringLiteral("frame not written"), WriteError);
            return false;
        }
        if (keepWritten)
            written.append(frame);
        if (onWrite)
            onWrite(frame);
        return true;
    }

    QString interpretErrorFrame(const QCanBusFrame &) override { return QString(); }

protected:
    bool open() override
    {
        if (failOpens > 0) {
            --failOpens;
            setError(openError, ConnectionError);
            return false;
        }
        setState(ConnectedState);
        return true;
    }
    void close() override { setState(UnconnectedState); }
};
