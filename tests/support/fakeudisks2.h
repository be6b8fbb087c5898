#pragma once

#include "fakedbusobject.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

// UDisks2 as the stick watcher sees it: the object manager's InterfacesAdded
// and InterfacesRemoved signals, and per object Properties.GetAll and
// Properties.Get("MountPoints") of the Filesystem interface and
// Filesystem.Mount. It mounts nothing: the test makes the mounts and tells
// the fake which directory to report.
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
        Kind kind = Kind::Filesystem;
        QString mountPoint;          // reported in MountPoints
        bool alreadyMounted = false; // Mount answers an error
    };

    explicit FakeUDisks2(const QString &busAddress);
    ~FakeUDisks2() override;

    bool claimName();
    void releaseName();

    static QString blockDevice(const QString &name);

    // Makes the object known and announces it.
    void plug(const QString &objectPath, const Device &device);
    void unplug(const QString &objectPath);

    QStringList mountCalls() const;
    void clearCalls();

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    mutable QMutex m_mutex;
    QHash<QString, Device> m_devices;
    QStringList m_mountCalls;
};
