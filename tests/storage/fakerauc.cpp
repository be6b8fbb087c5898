/*
 * Stands in for the installer service on a given bus, with replies the test picks beforehand. The
 * setters store the slots, the form of the status reply and the refusal; handleMessage reads them
 * when a call comes in and records the call for the getters. m_mutex guards this state, because
 * calls are handled outside the test's thread. An accepted Install starts nothing: the test sends
 * the result itself through emitCompleted.
 */
#include "fakerauc.h"

#include <QDBusMessage>

FakeRauc::FakeRauc(const QString &busAddress)
    : m_bus(QDBusConnection::connectToBus(busAddress, QStringLiteral("fake-rauc")))
{
    StorageDBus::registerTypes();
    // The object goes on the bus before the name, so a client that sees the service can already
    // reach it. If the first step fails, && skips the second and m_registered stays false.
    m_registered = m_bus.registerVirtualObject(Rauc::path, this, QDBusConnection::SingleNode)
                   && m_bus.registerService(Rauc::service);
    answerFromOwnThread();
}

FakeRauc::~FakeRauc()
{
    m_bus.unregisterObject(Rauc::path);
    // connectToBus hands back an existing connection of the same name, so the name is given up
    // here to let a later FakeRauc connect afresh.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-rauc"));
    // The thread must have ended before m_thread is destroyed, as Qt aborts on destroying a
    // running QThread.
    m_thread.quit();
    m_thread.wait();
}

void FakeRauc::setSlots(const QList<QPair<QString, QString>> &slotStates)
{
    QMutexLocker lock(&m_mutex);
    m_slots.clear();
    for (const auto &slot : slotStates) {
        m_slots.append({slot.first, {{QStringLiteral("state"), slot.second},
                                     {QStringLiteral("class"), QStringLiteral("rootfs")}}});
    }
}

void FakeRauc::setSlotStatusReply(SlotStatusReply reply)
{
    QMutexLocker lock(&m_mutex);
    m_slotStatusReply = reply;
}

void FakeRauc::setInstallRefused(bool refused)
{
    QMutexLocker lock(&m_mutex);
    m_installRefused = refused;
}

QStringList FakeRauc::installCalls() const
{
    QMutexLocker lock(&m_mutex);
    return m_installCalls;
}

int FakeRauc::slotStatusCalls() const
{
    QMutexLocker lock(&m_mutex);
    return m_slotStatusCalls;
}

void FakeRauc::emitCompleted(int result)
{
    QDBusMessage signal = QDBusMessage::createSignal(Rauc::path, Rauc::installerInterface, Rauc::completed);
    signal << result;
    m_bus.send(signal);
}

void FakeRauc::answerFromOwnThread()
{
    // Qt D-Bus calls a virtual object in the object's thread. The code under
    // test waits for replies in the test's thread, so the fake answers from
    // a thread of its own.
    m_thread.start();
    moveToThread(&m_thread);
}

bool FakeRauc::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.interface() != Rauc::installerInterface)
        return false;
    QMutexLocker lock(&m_mutex);

    if (message.member() == Rauc::getSlotStatus) {
        ++m_slotStatusCalls;
        QDBusMessage reply = message.createReply();
        switch (m_slotStatusReply) {
        case SlotStatusReply::Slots:
            reply << QVariant::fromValue(m_slots);
            break;
        case SlotStatusReply::Error:
            reply = message.createErrorReply(QStringLiteral("org.gtk.GDBus.UnmappedGError.Quark._g_2dio_2derror_2dquark.Code1"),
                                             QStringLiteral("Failed to get slot status"));
            break;
        case SlotStatusReply::NoArgument:
            break;
        case SlotStatusReply::WrongType:
            reply << QStringList{QStringLiteral("rootfs.0")};
            break;
        case SlotStatusReply::TwoArguments:
            reply << QVariant::fromValue(m_slots) << QStringLiteral("extra");
            break;
        }
        connection.send(reply);
        return true;
    }

    if (message.member() == Rauc::install) {
        // Recorded before the refusal is looked at, so refused calls are listed too. value(0)
        // turns a call without arguments into an empty string instead of reading past the end.
        m_installCalls << message.arguments().value(0).toString();
        connection.send(m_installRefused
                            ? message.createErrorReply(QStringLiteral("org.gtk.GDBus.UnmappedGError.Quark._g_2dio_2derror_2dquark.Code1"),
                                                       QStringLiteral("Already processing a different method"))
                            : message.createReply());
        return true;
    }
    return false;
}

QString FakeRauc::introspect(const QString &) const
{
    return {};
}
