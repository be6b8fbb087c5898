#pragma once

#include "fakedbusobject.h"

#include <QList>
#include <QMutex>
#include <QString>

// systemd-logind's manager as the board's restart uses it: Reboot(b), which
// it only writes down (with its "interactive" argument), or refuses with a
// given error as logind does when polkit says no.
class FakeLogin1 : public FakeDBusObject
{
public:
    explicit FakeLogin1(const QString &busAddress);
    ~FakeLogin1() override;

    // Whether the process's system bus is the private one and this fake
    // answers there for logind. Tests that let the program's own restart
    // run check it first: the real logind would restart the machine.
    bool answersOnSystemBus() const;

    bool claimName();
    void releaseName();

    // The "interactive" argument of each Reboot call.
    QList<bool> reboots() const;
    void clear();
    // Reboot answers this error; empty: it is accepted.
    void setRefusal(const QString &errorName);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    mutable QMutex m_mutex;
    QList<bool> m_reboots;
    QString m_refusal;
};
