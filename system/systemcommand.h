#pragma once

#include "backlight.h"
#include "boardfiles.h"
#include "boardrestart.h"

#include <QObject>
#include <QString>

// The board's facilities for the UI: restart, backlight, processor
// temperature, reading a text file and the program's version. Published to
// the UI as sysCommand. Every file and the restart itself are seams with the
// board's values as defaults, so tests never touch sysfs or the machine.
class SystemCommand : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString backlightPath = Board::backlightBrightness;
        QString thermalPath = Board::thermalTemperature;
        BoardRestart::Options restart;
    };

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
    Backlight m_backlight;
    BoardRestart m_restart;
};
