// The stick side of the soak benchmark: a private system bus with the tests'
// fake UDisks2 on it, driven by lines on standard input.
//
//   soak_udisks        prints "bus ADDRESS" once the bus and the fake are up, then reads
//     plug NAME DIR    a stick NAME (sda, sdb...) whose file system is mounted at DIR
//     unplug NAME      pulls it again
//     quit
//
// It mounts nothing: the caller mounts DIR where the display can see it.

#include "fakeudisks2.h"
#include "privatebus.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    PrivateBus bus;
    QString error;
    if (!bus.start(&error)) {
        std::fprintf(stderr, "soak_udisks: %s\n", qPrintable(error));
        return 2;
    }
    FakeUDisks2 udisks(bus.address());
    if (!udisks.isRegistered()) {
        std::fprintf(stderr, "soak_udisks: UDisks2 not registered\n");
        return 2;
    }
    std::printf("bus %s\n", qPrintable(bus.address()));
    std::fflush(stdout);

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, int(n));
        int newline;
        while ((newline = pending.indexOf('\n')) >= 0) {
            const QStringList words = QString::fromLocal8Bit(pending.left(newline))
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            pending.remove(0, newline + 1);
            const QString command = words.value(0);
            if (command == QLatin1String("plug") && words.size() == 3)
                udisks.plug(FakeUDisks2::blockDevice(words.at(1)),
                            {FakeUDisks2::Kind::Filesystem, words.at(2), false});
            else if (command == QLatin1String("unplug") && words.size() == 2)
                udisks.unplug(FakeUDisks2::blockDevice(words.at(1)));
            else if (command == QLatin1String("quit"))
                QCoreApplication::quit();
            else
                std::fprintf(stderr, "soak_udisks: unknown line\n");
        }
    });
    return app.exec();
}
