#pragma once

// CanPeer: a device on Qt's virtualcan bus that a test owns, to play the base
// controller and the audio module opposite the display's CAN link.
//
//   CanPeer peer(testCanPort());                  // the test's port (testport.h)
//   QVERIFY(peer.connect());
//   CANinterface::Options options;
//   options.plugin = "virtualcan";
//   options.interface = CanPeer::interfaceFor(testCanPort());
//   CANinterface link(registry, options);
//   link.connectCanBus();
//   peer.send(65, CanPeer::bytes({4, 15, 0, 1, 2, 2, 1, 0}));   // a menu message
//   QVERIFY(peer.waitForFrame(CanPeer::bytes({4, 15, 0, 0, 0, 0, 0, 19})));
//
// Qt's virtualcan server lives for the whole process on the first port a
// device used, so one test program keeps to one port. Frames the display
// sends arrive asynchronously; wait with waitForFrames()/waitForFrame().

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QTest>
#include <QVector>

#include <initializer_list>
#include <memory>

class CanPeer
{
public:
    static QString interfaceFor(quint16 port)
    {
        return QStringLiteral("tcp://127.0.0.1:%1/can0").arg(port);
    }

    static QByteArray bytes(std::initializer_list<int> values)
    {
        QByteArray data;
        for (int value : values)
            data.append(char(value));
        return data;
    }

    // The eight bytes of a frame the display builds: bytes 0-6 (padded with
    // zeros) and their sum. The tests' one checksum, written apart from the
    // link's own so that a mistake there shows.
    static QByteArray withChecksum(QByteArray bytes0to6)
    {
        if (bytes0to6.size() < 7)
            bytes0to6.append(QByteArray(7 - bytes0to6.size(), '\0'));
        bytes0to6.truncate(7);
        quint8 sum = 0;
        for (char c : qAsConst(bytes0to6))
            sum += quint8(c);
        bytes0to6.append(char(sum));
        return bytes0to6;
    }
    static QByteArray sealed(std::initializer_list<int> bytes0to6)
    {
        return withChecksum(bytes(bytes0to6));
    }

    explicit CanPeer(quint16 port)
        : m_device(
              QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), interfaceFor(port)))
    {
        QObject::connect(m_device.get(), &QCanBusDevice::framesReceived, m_device.get(), [this] {
            while (m_device->framesAvailable())
                m_frames.append(m_device->readFrame());
        });
    }

    QCanBusDevice *device() const { return m_device.get(); }

    [[nodiscard]] bool connect(int timeoutMs = 5000)
    {
        if (!m_device || !m_device->connectDevice())
            return false;
        return QTest::qWaitFor(
            [this] { return m_device->state() == QCanBusDevice::ConnectedState; }, timeoutMs);
    }

    void send(quint32 canId, const QByteArray &payload)
    {
        m_device->writeFrame(QCanBusFrame(canId, payload));
    }

    void send(const QCanBusFrame &frame) { m_device->writeFrame(frame); }

    // Every frame received so far, oldest first.
    const QVector<QCanBusFrame> &frames() const { return m_frames; }
    QVector<QCanBusFrame> takeFrames()
    {
        QVector<QCanBusFrame> frames;
        frames.swap(m_frames);
        return frames;
    }
    void clear() { m_frames.clear(); }

    [[nodiscard]] bool waitForFrames(int count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return m_frames.size() >= count; }, timeoutMs);
    }

    // Waits for a frame with this payload (and identifier, when given) and
    // drops every frame up to and including it.
    [[nodiscard]] bool waitForFrame(const QByteArray &payload, qint64 canId = -1,
                                    int timeoutMs = 5000)
    {
        int index = -1;
        const bool found = QTest::qWaitFor(
            [&] {
                for (int i = 0; i < m_frames.size(); ++i) {
                    if (m_frames.at(i).payload() == payload &&
                        (canId < 0 || m_frames.at(i).frameId() == quint32(canId))) {
                        index = i;
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        if (found)
            m_frames.remove(0, index + 1);
        return found;
    }

private:
    std::unique_ptr<QCanBusDevice> m_device;
    QVector<QCanBusFrame> m_frames;
};
