#pragma once

#include "fakedbusobject.h"
#include "storagedbus.h"

#include <QMutex>
#include <QStringList>

// RAUC's installer at "/" as the update model uses it (GetSlotStatus, Install
// and the Completed signal), for the answers RAUC's own service cannot be made
// to give: malformed slot status, slots of another board, no answer at all.
class FakeRauc : public FakeDBusObject
{
public:
    enum class SlotStatusReply {
        Slots,        // one argument a(sa{sv}) made of slotStatus
        Error,        // an error reply
        NoArgument,   // a method reply without arguments
        WrongType,    // one argument of another type (as)
        TwoArguments, // the slots and an extra argument
    };

    explicit FakeRauc(const QString &busAddress);
    ~FakeRauc() override;

    // Slot name and its "state", in the order GetSlotStatus reports them.
    void setSlots(const QList<QPair<QString, QString>> &slotStates);
    void setSlotStatusReply(SlotStatusReply reply);
    void setInstallRefused(bool refused);
    // Install is answered only after "Completed" with this result went out,
    // as RAUC may do with a bundle it refuses at once (-1: reply first).
    void setCompletedBeforeReply(int result);
    // Calls of this member are counted but never answered.
    void setUnanswered(const QString &member);

    QStringList installCalls() const;
    int slotStatusCalls() const;

    void emitCompleted(int result);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    mutable QMutex m_mutex;
    RaucSlotStatusList m_slots;
    SlotStatusReply m_slotStatusReply = SlotStatusReply::Slots;
    bool m_installRefused = false;
    int m_completedBeforeReply = -1;
    QString m_unanswered;
    QStringList m_installCalls;
    int m_slotStatusCalls = 0;
};
