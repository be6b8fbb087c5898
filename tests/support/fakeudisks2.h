#pragma once

#include "fakedbusobject.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

// UDisks2 as the stick watcher sees it: the object manager's InterfacesAdded
// and InterfacesRemoved signals, and per object Properties.GetAll and
// Properties.Get("MountPoints") of the Filesystem interface,
// Filesystem.Mount and Filesystem.Unmount. The test makes the mounts (tmpfs
// in the private mount namespace) and tells the fake which directory to
// report; Unmount only marks the device unmounted, and a Mount with the "ro"
// option after it makes that tmpfs read-only for real, so a test sees the
// stick's state as the rest of the machine would.
class FakeUDisks2 : public FakeDBusObject
{
public:
    enum class Kind {
        Filesystem,      // has the Filesystem interface
        NoInterface,     // GetAll answers an error (a drive object)
        EmptyProperties, // GetAll answers an empty dictionary (a job)
    };
    struct Device
    {
        Device(Kind kind = Kind::Filesystem, const QString &mountPoint = QString(),
               bool alreadyMounted = false)
            : kind(kind)
            , mountPoint(mountPoint)
            , alreadyMounted(alreadyMounted)
        { }

        Kind kind;
        QString mountPoint;      // reported in MountPoints
        bool alreadyMounted;     // the first Mount answers AlreadyMounted
        QString unmountRefusal;  // Unmount answers this error (a polkit refusal)
        QString readOnlyRefusal; // a Mount with "ro" answers this error
    };

    explicit FakeUDisks2(const QString &busAddress);
    ~FakeUDisks2() override;

    bool claimName();
    void releaseName();

    static QString blockDevice(const QString &name);

    // Makes the object known and announces it.
    void plug(const QString &objectPath, const Device &device);
    void unplug(const QString &objectPath);

    // "Mount PATH", "Mount PATH ro" (the options given), "Unmount PATH", in
    // the order they came.
    QStringList calls() const;
    void clearCalls();

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    mutable QMutex m_mutex;
    struct State
    {
        Device device;
        bool mounted = false;
    };
    QHash<QString, State> m_devices;
    QStringList m_calls;
};
