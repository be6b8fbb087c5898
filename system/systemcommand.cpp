#include "systemcommand.h"

#include "rebootguard.h"
#include "softwareversion.h"
#include "systemlogging.h"

#include <QFile>
#include <QTextStream>

#include <sys/reboot.h>
#include <unistd.h>

namespace {

// The first line of a small text file, or a null string when it cannot be opened.
QString firstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    const QString line = stream.readLine();
    return line.isNull() ? QStringLiteral("") : line;
}

} // namespace

SystemCommand::RebootAction SystemCommand::guardedReboot(RebootAction machineReboot)
{
    return [machineReboot = std::move(machineReboot)] {
        if (rebootSuppressed()) {
            qCInfo(lcSystem) << "rebootSystem: DISPLAY_NO_REBOOT=1, not restarting the machine";
            return;
        }
        machineReboot();
    };
}

SystemCommand::RebootAction SystemCommand::defaultRebootAction()
{
    return guardedReboot([] {
        ::sync();
        ::reboot(RB_AUTOBOOT); // returns only when refused; the program goes on
    });
}

SystemCommand::SystemCommand(QObject *parent)
    : SystemCommand(Paths(), defaultRebootAction(), parent)
{ }

SystemCommand::SystemCommand(const Paths &paths, RebootAction reboot, QObject *parent)
    : QObject(parent)
    , m_paths(paths)
    , m_reboot(std::move(reboot))
{ }

void SystemCommand::rebootSystem()
{
    if (m_reboot)
        m_reboot();
}

void SystemCommand::setBrightness(int value)
{
    QFile file(m_paths.backlight);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCDebug(lcSystem) << "failed to open brightness file";
        return;
    }
    file.write(QByteArray::number(value));
}

QString SystemCommand::getBrightness() const
{
    const QString line = firstLine(m_paths.backlight);
    if (line.isNull()) {
        qCDebug(lcSystem) << "failed to open brightness file";
        return QString();
    }
    return QString::number(line.trimmed().toInt());
}

QString SystemCommand::getTemperature() const
{
    const QString line = firstLine(m_paths.thermal);
    if (line.isNull()) {
        qCDebug(lcSystem) << "failed to open temperature file";
        return QString();
    }
    return QString::number(line.trimmed().toDouble() / 1000.0, 'f', 1);
}

QString SystemCommand::readTextFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcSystem) << "failed to open file" << path;
        return QStringLiteral("File not found");
    }
    return QTextStream(&file).readAll();
}

QString SystemCommand::getSWversion() const
{
    return Software::version;
}
