/*
 * Runs a dbus-daemon from a configuration and a service file written to a temporary folder, then
 * publishes the address it prints in the environment. The files have to be complete before the
 * daemon starts, and the address is known only once it has printed a line. A failed step ends
 * start() with false and a reason.
 */
#include "privatebus.h"

#include <QDir>
#include <QFile>

// Both %1 markers are replaced by the same folder, which holds the socket and the services
// sub-folder.
static const char config[] =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <servicedir>%1/services</servicedir>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
)";

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        // Asks first and kills after 3 seconds. The second wait collects a killed daemon and
        // returns at once for one that has already ended. The temporary folder is still there,
        // since members are destroyed after this body.
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
}

bool PrivateBus::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write(QString::fromLatin1(config).arg(m_dir.path()).toUtf8());
    file.close();

    // UDisks2 can be "started" but never comes up: StartServiceByName then
    // answers "already running" only while a test owns the name.
    QDir(m_dir.path()).mkpath(QStringLiteral("services"));
    QFile service(m_dir.filePath(QStringLiteral("services/org.freedesktop.UDisks2.service")));
    if (!service.open(QIODevice::WriteOnly)) {
        *error = service.errorString();
        return false;
    }
    service.write("[D-BUS Service]\nName=org.freedesktop.UDisks2\nExec=/bin/false\n");
    service.close();

    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    // Without forking, the daemon stays the direct child of m_daemon, so the destructor can end
    // it. The 1 is the descriptor of standard output, which is read below.
    m_daemon.setArguments({QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                           QStringLiteral("--config-file=") + configPath});
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000)) {
        *error = QStringLiteral("dbus-daemon: ") + m_daemon.errorString();
        return false;
    }
    // Output can arrive in pieces, so this waits for a whole line. The 5 seconds apply to each
    // wait, not to the loop as a whole.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(5000)) {
            *error = QStringLiteral("dbus-daemon printed no address");
            return false;
        }
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
    return true;
}
