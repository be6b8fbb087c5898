#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDir>
#include <QObject>
#include <QString>

class QStorageInfo;

// Watches UDisks2 on the system bus for new filesystems, mounts them and
// decides whether a stick is usable: it must hold brevanto/media/,
// brevanto/update/ or brevanto/service/ (where service reports go). Only one stick is in use at a time; a stick that is
// refused is made read-only: UDisks2 unmounts it and mounts it again with
// "ro" (the display's user may ask that of UDisks2 for USB drives, by the
// package's polkit rule), and only then is the refusal reported. Not
// published to the UI; start-up connects stickPresent to the media list and
// the update model.
class UsbStorageHandler : public QObject
{
    Q_OBJECT

public:
    enum ErrorCode {
        MountPointUnreadable = 0,
        StickAlreadyPresent = 1,
        NoMediaOrUpdateFolder = 2,
        ServiceStartFailed = 3,
    };
    Q_ENUM(ErrorCode)

    // The bus is the system bus (DBUS_SYSTEM_BUS_ADDRESS moves it, tests put
    // a fake UDisks2 there).
    struct Options
    {
        Options();
        int remountDelayMs; // pause before a refused stick is made read-only
    };

    explicit UsbStorageHandler(QObject *parent = nullptr);
    explicit UsbStorageHandler(const Options &options, QObject *parent = nullptr);
    ~UsbStorageHandler() override;

    // Subscribes to UDisks2 and asks the bus to start the service. Sticks
    // that were present before are not reported.
    void start();

    // Whether the stick in use holds brevanto/service/, and its mount point.
    bool serviceStickInUse() const { return !m_serviceStickRoot.isEmpty(); }
    QString serviceStickRoot() const { return m_serviceStickRoot; }

signals:
    void stickPresent(bool present, QDir mountpoint);
    // After stickPresent: a service stick came (with its mount point) or went.
    void serviceStickChanged(bool present, const QString &mountPoint);
    void error(UsbStorageHandler::ErrorCode ec);

private slots:
    void onInterfaceAdded(const QDBusObjectPath &path);
    void onInterfaceRemoved(const QDBusObjectPath &path);

private:
    void checkStorage(bool added, const QStorageInfo &storage, const QDBusObjectPath &path,
                      const QString &mountDirectory = QString());
    void refuse(const QString &device, const QString &mountPoint, ErrorCode ec);
    void remountReadOnly(const QString &device, const QString &path, ErrorCode then);
    void mountReadOnly(const QString &device, const QString &path, ErrorCode then);

    Options m_options;
    QDBusConnection m_bus;
    QString m_currentDevicePath;
    QString m_serviceStickRoot;
};

Q_DECLARE_METATYPE(QDir)
