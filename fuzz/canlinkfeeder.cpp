#include "canlinkfeeder.h"

#include "caninterface.h"
#include "defines.h"
#include "memorycandevice.h"

#include <QCoreApplication>
#include <QCanBusFrame>
#include <QLoggingCategory>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdlib>

namespace {

struct Environment
{
    Environment()
    {
        // The link logs a line per bus error;
        // at fuzzing speed that is noise.
        QLoggingCategory::setFilterRules(
            QStringLiteral("display.can.debug=false\ndisplay.can.info=false"));
        if (!QCoreApplication::instance())
            app = new QCoreApplication(argc, argv);
        registry = new Defines;
    }

    int argc = 1;
    char name[8] = "fuzzer";
    char *argv[2] = {name, nullptr};
    QCoreApplication *app = nullptr;
    Defines *registry = nullptr;
};

Environment &environment()
{
    static Environment env; // lives until the process ends, as the fuzzer wants
    return env;
}

void callUi(CANinterface &link, const QByteArray &payload)
{
    if (payload.isEmpty())
        return;
    const auto byte = [&payload](int i) { return i < payload.size() ? quint8(payload.at(i)) : 0u; };
    const uint word = byte(1) << 24 | byte(2) << 16 | byte(3) << 8 | byte(4);
    switch (byte(0) % 4) {
    case 0:
        link.requestPageChangeCAN(word, int(byte(5)) - 128);
        break;
    case 1:
        link.menuInteraction(word);
        break;
    case 2:
        link.setServiceCode(word, QString::fromLatin1(payload.mid(5)));
        break;
    default:
        link.sendOperationCANmessage(ushort(word >> 16), ushort(word));
        break;
    }
}

// Hands a burst to the link and lets the event loop run until the link has
// handled all of it: it takes a large burst in batches, one a turn.
void deliver(CANinterface &link, MemoryCanDevice &device, QVector<QCanBusFrame> &burst)
{
    const quint64 expected = link.statistics().receivedTotal() + quint64(burst.size());
    const int turns = burst.size();
    device.receive(burst);
    burst.clear();
    for (int turn = 0; turn < turns && link.statistics().receivedTotal() < expected; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

namespace CanLinkFeeder {

void feed(const uint8_t *data, size_t size)
{
    Environment &env = environment();
    CANinterface link(*env.registry);
    auto *device = new MemoryCanDevice;
    device->keepWritten = false;
    link.attachDevice(device);

    // Every text the link makes is touched, as a receiver in the UI would.
    qsizetype sink = 0;
    QObject::connect(&link, &CANinterface::canVariableValueMessage,
                     [&sink](int, const QString &t) { sink += t.size(); });
    QObject::connect(&link, &CANinterface::canEventlog1Message,
                     [&sink](int, const QString &a, const QString &b, const QString &c) {
                         sink += a.size() + b.size() + c.size();
                     });
    QObject::connect(&link, &CANinterface::canEventlog2Message,
                     [&sink](int, const QString &t) { sink += t.size(); });
    QObject::connect(&link, &CANinterface::operationCompStateSignal,
                     [&sink](const QString &n, uchar, uchar, uchar, uchar, uchar, bool, uchar) {
                         sink += n.size();
                     });

    QVector<QCanBusFrame> burst;
    size_t pos = 0;
    while (pos + 3 <= size) {
        const uint16_t id = uint16_t(data[pos] << 8 | data[pos + 1]);
        const size_t length = std::min<size_t>(data[pos + 2] & 0x0f, 8);
        pos += 3;
        const size_t available = std::min(length, size - pos);
        const QByteArray payload(reinterpret_cast<const char *>(data + pos), int(available));
        pos += available;

        if (id & 0x4000) {
            // Calls of the UI come between frames: deliver what came before.
            deliver(link, *device, burst);
            callUi(link, payload);
            continue;
        }
        QCanBusFrame frame(id & 0x7ff, payload);
        if (id & 0x8000) {
            frame.setFrameType(QCanBusFrame::RemoteRequestFrame);
            frame.setPayload(QByteArray());
        }
        burst.append(frame);
    }
    deliver(link, *device, burst);
    if (sink < 0)
        abort();
}

} // namespace CanLinkFeeder
