/*
 * Plays RAUC's installer with answers chosen beforehand by the test. The setters store the wanted
 * behaviour under the mutex, and handleMessage() reads it under the same mutex in the fake's
 * thread, counting or recording a call before deciding how to answer. Completed goes out either
 * from within Install or whenever the test calls emitCompleted().
 */
#include "fakerauc.h"

#include <QDBusMessage>

FakeRauc::FakeRauc(const QString &busAddress)
    : FakeDBusObject(busAddress, QStringLiteral("fake-rauc"))
{
    // The slot list type must be known to Qt D-Bus before a reply can carry it, so this comes
    // before the object is served.
    StorageDBus::registerTypes();
    serve(Rauc::path, QDBusConnection::SingleNode, Rauc::service);
}

FakeRauc::~FakeRauc()
{
    stop();
}

void FakeRauc::setSlots(const QList<QPair<QString, QString>> &slotStates)
{
    QMutexLocker lock(&m_mutex);
    // Each call replaces the whole list, so the slots of an earlier call are gone.
    m_slots.clear();
    for (const auto &slot : slotStates) {
        m_slots.append({slot.first,
                        {{QStringLiteral("state"), slot.second},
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

void FakeRauc::setCompletedBeforeReply(int result)
{
    QMutexLocker lock(&m_mutex);
    m_completedBeforeReply = result;
}

void FakeRauc::setUnanswered(const QString &member)
{
    QMutexLocker lock(&m_mutex);
    m_unanswered = member;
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
    QDBusMessage signal =
        QDBusMessage::createSignal(Rauc::path, Rauc::installerInterface, Rauc::completed);
    signal << result;
    m_bus.send(signal);
}

bool FakeRauc::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.interface() != Rauc::installerInterface)
        return false;
    QMutexLocker lock(&m_mutex);

    if (message.member() == Rauc::getSlotStatus) {
        ++m_slotStatusCalls;
        // Returning true without sending anything marks the call as handled, so Qt sends no error
        // either and the caller waits until its own timeout.
        if (m_unanswered == Rauc::getSlotStatus)
            return true;
        QDBusMessage reply = message.createReply();
        switch (m_slotStatusReply) {
        case SlotStatusReply::Slots:
            reply << QVariant::fromValue(m_slots);
            break;
        case SlotStatusReply::Error:
            // Replaces the prepared method reply, as an error is a message type of its own and not
            // an argument.
            reply = message.createErrorReply(
                QStringLiteral("org.gtk.GDBus.UnmappedGError.Quark._g_2dio_2derror_2dquark.Code1"),
                QStringLiteral("Failed to get slot status"));
            break;
        case SlotStatusReply::NoArgument:
            break;
        case SlotStatusReply::WrongType:
            reply << QStringList {QStringLiteral("rootfs.0")};
            break;
        case SlotStatusReply::TwoArguments:
            reply << QVariant::fromValue(m_slots) << QStringLiteral("extra");
            break;
        }
        connection.send(reply);
        return true;
    }

    if (message.member() == Rauc::install) {
        // Recorded before the outcome is chosen, so refused and unanswered installs are listed
        // too.
        m_installCalls << message.arguments().value(0).toString();
        if (m_unanswered == Rauc::install)
            return true;
        // Zero counts as a result here: 0 sends Completed with 0 ahead of the reply, while the
        // default -1 sends no signal. Using the same connection for both keeps that order for the
        // receiver. A refusal set as well still follows as the reply.
        if (m_completedBeforeReply >= 0) {
            QDBusMessage signal =
                QDBusMessage::createSignal(Rauc::path, Rauc::installerInterface, Rauc::completed);
            signal << m_completedBeforeReply;
            connection.send(signal);
        }
        connection.send(
            m_installRefused
                ? message.createErrorReply(
                      QStringLiteral(
                          "org.gtk.GDBus.UnmappedGError.Quark._g_2dio_2derror_2dquark.Code1"),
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
