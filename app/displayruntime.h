#pragma once

#include "boardrestart.h"
#include "bustrace.h"
#include "caninterface.h"
#include "errorfilereader.h"
#include "heaprelease.h"
#include "servicereport.h"
#include "systemcommand.h"
#include "systemdnotifier.h"
#include "trans.h"
#include "usbstoragehandler.h"
#include "usbstoragemedialistmodel.h"
#include "usbstorageupdatemodel.h"

#include <QUrl>

#include <future>
#include <memory>

class QQmlApplicationEngine;
class Defines;
class RegistryView;
class ValueDispatch;

// Creates every backend object in start-up order, publishes them to the UI and
// loads the main window. Members are declared in creation order, so they are
// destroyed in reverse order and the engine goes before anything it refers to.
// The program's main() and the UI tests share this one wiring.
class DisplayRuntime
{
public:
    // Every backend's options, with the board's values as defaults; each
    // backend gets its own part at construction.
    struct Options
    {
        bool startMixer = true; // the detached amixer call
        // The display's own texture atlas; off when QSG_ATLAS_WIDTH or
        // QSG_ATLAS_HEIGHT is set from outside.
        bool sizeTextureAtlas = true;
        QString registryOverrides; // DISPLAY_REGISTRY
        // Silent unless started by systemd with Type=notify.
        SystemdNotifier::Options notifier;
        // Allocator tuning (main() applies it before any thread exists) and
        // the release after the screensaver.
        HeapRelease::Options heapRelease;
        // DISPLAY_OBJECT_COUNT_INTERVAL in ms; 0: no object-count log.
        int objectCountInterval = 0;
        // Restarts of the board, switched off for both by DISPLAY_NO_REBOOT=1:
        // the system command's and the update's, each an orderly restart
        // asked of systemd-logind, so that services stop before the new slot.
        BoardRestart::Options restart;
        Trans::Options trans;
        // plug-in and interface from DISPLAY_CAN_PLUGIN, DISPLAY_CAN_INTERFACE
        CANinterface::Options can;
        BusTrace::Options busTrace;
        ServiceReport::Options serviceReport;
        ErrorFileReader::Options errorDescription;
        SystemCommand::Options system;
        UsbStorageHandler::Options stick;
        UsbStorageMediaListModel::Options mediaFiles; // where uploads go
        UsbStorageUpdateModel::Options update;
    };

    explicit DisplayRuntime(const Options &options);
    ~DisplayRuntime();

    // The environment is read here, once at start-up, and nowhere else but
    // in the restart, which reads DISPLAY_NO_REBOOT again at every restart.
    static Options optionsFromEnvironment();

    // Loads the main window; once it is up, systemd hears READY=1 at its
    // first frame and the object-count log starts.
    bool load(const QUrl &url = QUrl(QStringLiteral("qrc:/main.qml")));

    QQmlApplicationEngine &engine() const { return *m_engine; }
    Defines &defines() const { return *m_defines; }
    Trans &trans() const { return *m_trans; }
    CANinterface &canInterface() const { return *m_canInterface; }
    BusTrace &busTrace() const { return *m_busTrace; }
    ServiceReport &serviceReport() const { return *m_serviceReport; }
    UsbStorageHandler &usbStorageHandler() const { return *m_usbStorageHandler; }
    UsbStorageMediaListModel &usbStorageMediaFiles() const { return *m_usbStorageMediaFiles; }
    UsbStorageUpdateModel &usbStorageUpdateFile() const { return *m_usbStorageUpdateFile; }
    HeapRelease &heapRelease() const { return *m_heapRelease; }
    ValueDispatch &valueDispatch() const { return *m_valueDispatch; }
    RegistryView &registryView() const { return *m_registryView; }

private:
    int m_objectCountInterval = 0;
    // The application font's family, registered while the backend is made.
    std::future<QString> m_applicationFont;
    // --- creation order: do not reorder ---
    std::unique_ptr<SystemdNotifier> m_notifier;
    std::unique_ptr<Trans> m_trans;
    std::unique_ptr<Defines> m_defines;
    std::unique_ptr<BusTrace> m_busTrace;
    std::unique_ptr<CANinterface> m_canInterface;
    std::unique_ptr<ErrorFileReader> m_errorDescription;
    std::unique_ptr<SystemCommand> m_sysCommand;
    std::unique_ptr<ValueDispatch> m_valueDispatch;
    std::unique_ptr<RegistryView> m_registryView;
    // Created after the engine, but declared before it so that the engine,
    // which publishes them, is destroyed first.
    std::unique_ptr<UsbStorageHandler> m_usbStorageHandler;
    std::unique_ptr<UsbStorageMediaListModel> m_usbStorageMediaFiles;
    std::unique_ptr<UsbStorageUpdateModel> m_usbStorageUpdateFile;
    std::unique_ptr<ServiceReport> m_serviceReport;
    std::unique_ptr<HeapRelease> m_heapRelease;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
