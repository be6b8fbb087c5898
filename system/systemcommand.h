#pragma once

#include "boardfiles.h"

#include <QObject>
#include <QString>

#include <functional>

// The board's facilities for the UI: restart, backlight, processor
// temperature, reading a text file and the program's version. Published to
// the UI as sysCommand. Every file and the restart itself are seams with the
// board's values as defaults, so tests never touch sysfs or the machine.
class SystemCommand : public QObject
{
    Q_OBJECT

public:
    // Restarts the machine; returns only when the restart was refused.
    using RebootAction = std::function<void()>;

    struct Options
    {
        QString backlightPath = Board::backlightBrightness;
        QString thermalPath = Board::thermalTemperature;
        // The production restart is guarded by DISPLAY_NO_REBOOT at the
        // moment of the call; a replacement is a test's own stand-in.
        RebootAction reboot = defaultRebootAction();
        // A log line instead of any restart; can only add to the guard.
        bool rebootDisabled = false;
    };

    // The production restart: sync, then reboot(RB_AUTOBOOT), behind
    // guardedReboot.
    static RebootAction defaultRebootAction();
    // Runs machineReboot unless DISPLAY_NO_REBOOT=1 is set at the time of the
    // call; then it only writes a log line.
    static RebootAction guardedReboot(RebootAction machineReboot);

    explicit SystemCommand(QObject *parent = nullptr);
    explicit SystemCommand(const Options &options, QObject *parent = nullptr);

    Q_INVOKABLE void rebootSystem();
    Q_INVOKABLE void setBrightness(int value);
    Q_INVOKABLE QString getBrightness() const;
    Q_INVOKABLE QString getTemperature() const;
    Q_INVOKABLE QString readTextFile(const QString &path) const;
    Q_INVOKABLE QString getSWversion() const;

private:
    Options m_options;
};
