// A base-controller peer in a process of its own, for tests in which the bus
// peer goes away and comes back: on Qt's virtualcan bus the first process on a
// port holds the bus server, so only a peer process that ends takes the server
// with it, as a restarting bench simulator does.
//
//   can-test-peer PORT
//
// Prints "ready" once it is on the bus, then one line per received frame:
// the identifier in decimal and the payload in hex ("64 0200000000000002").
// Runs until it is killed.

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: can-test-peer PORT\n");
        return 2;
    }
    const QString interface = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(argv[1]);
    QString error;
    std::unique_ptr<QCanBusDevice> device(
        QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), interface, &error));
    if (!device) {
        std::fprintf(stderr, "can-test-peer: %s\n", qPrintable(error));
        return 1;
    }
    QObject::connect(device.get(), &QCanBusDevice::stateChanged,
                     [](QCanBusDevice::CanBusDeviceState state) {
                         if (state == QCanBusDevice::ConnectedState) {
                             std::printf("ready\n");
                             std::fflush(stdout);
                         }
                     });
    QObject::connect(device.get(), &QCanBusDevice::framesReceived, [&device] {
        while (device->framesAvailable()) {
            const QCanBusFrame frame = device->readFrame();
            std::printf("%u %s\n", frame.frameId(), frame.payload().toHex().constData());
        }
        std::fflush(stdout);
    });
    if (!device->connectDevice()) {
        std::fprintf(stderr, "can-test-peer: %s\n", qPrintable(device->errorString()));
        return 1;
    }
    return app.exec();
}
