#pragma once

#include "storagedbus.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QStringList>
#include <QThread>

// RAUC's installer at "/" as the update model uses it: GetSlotStatus,
// Install and the Completed signal. Calls arrive on Qt's D-Bus thread.
class FakeRauc : public QDBusVirtualObject
{
public:
    enum class SlotStatusReply {
        Slots,          // one argument a(sa{sv}) made of slotStatus
        Error,          // an error reply
        NoArgument,     // a method reply without arguments
        WrongType,      // one argument of another type (as)
        TwoArguments,   // the slots and an extra argument
    };

    explicit FakeRauc(const QString &busAddress);
    ~FakeRauc() override;

    bool isRegistered() const { return m_registered; }

    // Slot name and its "state", in the order GetSlotStatus reports them.
    void setSlots(const QList<QPair<QString, QString>> &slotStates);
    void setSlotStatusReply(SlotStatusReply reply);
    void setInstallRefused(bool refused);

    QStringList installCalls() const;
    int slotStatusCalls() const;

    void emitCompleted(int result);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    void answerFromOwnThread();

    QThread m_thread;
    QDBusConnection m_bus;
    bool m_registered = false;
    mutable QMutex m_mutex;
    RaucSlotStatusList m_slots;
    SlotStatusReply m_slotStatusReply = SlotStatusReply::Slots;
    bool m_installRefused = false;
    QStringList m_installCalls;
    int m_slotStatusCalls = 0;
};
