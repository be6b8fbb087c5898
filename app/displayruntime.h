#pragma once

#include "caninterface.h"
#include "usbstoragemedialistmodel.h"

#include <QUrl>

#include <memory>

class QQmlApplicationEngine;
class Defines;
class ErrorFileReader;
class SystemCommand;
class Trans;
class UsbStorageHandler;
class UsbStorageUpdateModel;

// Creates every backend object in start-up order, publishes them to the UI and
// loads the main window. Members are declared in creation order, so they are
// destroyed in reverse order and the engine goes before anything it refers to.
// The program's main() and the UI tests share this one wiring.
class DisplayRuntime
{
public:
    struct Options
    {
        bool startMixer = true;                       // the detached amixer call
        QString registryOverrides;                    // DISPLAY_REGISTRY
        QString translationDirectory;                 // empty: i18n/ beside the executable
        UsbStorageMediaListModel::Options mediaFiles; // where uploads go
        // plug-in and interface from DISPLAY_CAN_PLUGIN, DISPLAY_CAN_INTERFACE
        CANinterface::Options can;
    };

    explicit DisplayRuntime(const Options &options);
    ~DisplayRuntime();

    static Options optionsFromEnvironment();

    bool load(const QUrl &url = QUrl(QStringLiteral("qrc:/main.qml")));

    QQmlApplicationEngine &engine() const { return *m_engine; }
    Defines &defines() const { return *m_defines; }
    Trans &trans() const { return *m_trans; }
    CANinterface &canInterface() const { return *m_canInterface; }
    UsbStorageHandler &usbStorageHandler() const { return *m_usbStorageHandler; }
    UsbStorageMediaListModel &usbStorageMediaFiles() const { return *m_usbStorageMediaFiles; }
    UsbStorageUpdateModel &usbStorageUpdateFile() const { return *m_usbStorageUpdateFile; }

private:
    // --- creation order: do not reorder ---
    std::unique_ptr<Trans> m_trans;
    std::unique_ptr<Defines> m_defines;
    std::unique_ptr<CANinterface> m_canInterface;
    std::unique_ptr<ErrorFileReader> m_errorDescription;
    std::unique_ptr<SystemCommand> m_sysCommand;
    // Created after the engine, but declared before it so that the engine,
    // which publishes them, is destroyed first.
    std::unique_ptr<UsbStorageHandler> m_usbStorageHandler;
    std::unique_ptr<UsbStorageMediaListModel> m_usbStorageMediaFiles;
    std::unique_ptr<UsbStorageUpdateModel> m_usbStorageUpdateFile;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
