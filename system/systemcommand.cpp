/*
 * Gives the UI thin calls onto the board: brightness and restart go to the two member objects,
 * temperature and text files are read afresh at each call, and the version is a constant. Failures
 * to open a file are logged at debug level and returned as a value, never thrown.
 */
#include "systemcommand.h"

#include "softwareversion.h"
#include "systemlogging.h"

#include <QFile>
#include <QTextStream>

namespace {

// The first line of a small text file, or a null string when it cannot be opened.
QString firstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    const QString line = stream.readLine();
    // An empty file reads as a null line; made non-null here, so that null keeps meaning "not
    // opened" for getTemperature().
    return line.isNull() ? QStringLiteral("") : line;
}

} // namespace

SystemCommand::SystemCommand(QObject *parent)
    : SystemCommand(Options(), parent)
{ }

SystemCommand::SystemCommand(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_backlight(options.backlightPath)
    , m_restart(options.restart)
{ }

void SystemCommand::rebootSystem()
{
    m_restart.restart(lcSystem, "rebootSystem");
}

void SystemCommand::setBrightness(int value)
{
    m_backlight.write(value);
}

QString SystemCommand::getBrightness() const
{
    return m_backlight.read();
}

QString SystemCommand::getTemperature() const
{
    const QString line = firstLine(m_options.thermalPath);
    if (line.isNull()) {
        qCDebug(lcSystem) << "failed to open temperature file";
        return QString();
    }
    // The file holds thousandths of a degree: "48312" gives "48.3". Text that is no number counts
    // as 0 and gives "0.0".
    return QString::number(line.trimmed().toDouble() / 1000.0, 'f', 1);
}

QString SystemCommand::readTextFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcSystem) << "failed to open file" << path;
        // Returned for every failure to open, a refused permission included.
        return QStringLiteral("File not found");
    }
    return QTextStream(&file).readAll();
}

QString SystemCommand::getSWversion() const
{
    return Software::version;
}
