/*
 * Builds a complete RAUC setup in one folder and runs the real programs on it. prepare() comes
 * first, as it writes the certificates, the image, the slot files and system.conf that
 * makeBundle() and start() read. The helper programs run to their end through run(), while the
 * service stays in m_service until stop(), which the destructor calls too. Failures come back as
 * false with a text in the error string.
 */
#include "realrauc.h"

#include "storagedbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

// The image fills half a slot: 4194304 of 8388608 bytes.
constexpr int imageSize = 4 * 1024 * 1024;
constexpr int slotSize = 8 * 1024 * 1024;

// A child that the kernel ends when the test process ends, however it ends:
// a RAUC left behind would keep the test's mount namespace and a loop device.
class BoundProcess : public QProcess
{
protected:
    // Runs in the child between fork and exec, and the setting survives the exec. The kernel ties
    // the signal to the thread that forked, so the service has to be started from a thread that
    // lives as long as the test.
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

// Replaces an existing file. A short write counts as a failure too, and the error string is
// touched only then.
bool writeFile(const QString &path, const QByteArray &content, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace

RealRauc::RealRauc(const QString &folder)
    : m_folder(folder)
{ }

RealRauc::~RealRauc()
{
    stop();
}

QString RealRauc::missingPrograms()
{
    QStringList missing;
    for (const char *program : {"rauc", "mksquashfs", "openssl"}) {
        // Looks in PATH first and then in the sbin folders, which an ordinary user's PATH often
        // lacks. With rauc and openssl missing, the result is "rauc openssl".
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty() &&
            QStandardPaths::findExecutable(QLatin1String(program),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                .isEmpty())
            missing << QLatin1String(program);
    }
    return missing.join(QLatin1Char(' '));
}

// Waits up to 60 seconds for the program to end; only a normal exit with code 0 is a success. A
// program that cannot be started fails in the same condition. The error text joins the command
// line, Qt's reason and the merged output. After a timeout, the destructor of the local QProcess
// kills the program.
bool RealRauc::run(const QString &program, const QStringList &arguments, QString *error) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                 QStringLiteral(" failed: ") + process.errorString() + QLatin1Char('\n') +
                 QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

// Makes a key and a self-signed certificate in one call. Being self-signed, the board's
// certificate can serve as the whole keyring. The key has no passphrase, so signing a bundle asks
// for nothing. The name "board" gives board.key.pem and board.cert.pem, the pattern that prepare()
// and makeBundle() rely on.
bool RealRauc::makeCertificate(const QString &name, QString *error) const
{
    const QDir dir(m_folder);
    return run(QStringLiteral("openssl"),
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                QStringLiteral("-keyout"), dir.filePath(name + QStringLiteral(".key.pem")),
                QStringLiteral("-out"), dir.filePath(name + QStringLiteral(".cert.pem")),
                QStringLiteral("-subj"), QStringLiteral("/O=Test/CN=") + name,
                QStringLiteral("-days"), QStringLiteral("3650")},
               error);
}

bool RealRauc::prepare(QString *error)
{
    const QDir dir(m_folder);
    if (!dir.mkpath(QStringLiteral("mnt")) || !makeCertificate(QStringLiteral("board"), error) ||
        !makeCertificate(QStringLiteral("stranger"), error))
        return false;

    // Random bytes do not compress, so the bundle is as large as the image.
    m_image.resize(imageSize);
    // The fixed seed gives the same image in every run.
    QRandomGenerator random(20210301);
    // The length counts 32-bit words: 4194304 / 4 = 1048576 words fill the buffer exactly.
    random.fillRange(reinterpret_cast<quint32 *>(m_image.data()), imageSize / 4);
    if (!writeFile(dir.filePath(QStringLiteral("rootfs.img")), m_image, error) || !clearSlot(0) ||
        !clearSlot(1)) {
        // writeFile() gives a reason but clearSlot() does not, so an empty string here means that
        // a slot failed. This works only if the caller passes in an empty string.
        if (error->isEmpty())
            *error = QStringLiteral("cannot write the slot files");
        return false;
    }

    // The five values go in with a single arg() call, so a percent sign in a folder name is not
    // taken for another marker.
    const QString config =
        QStringLiteral("[system]\n"
                       "compatible=%1\n"
                       "bootloader=noop\n"
                       "bundle-formats=plain\n"
                       "mountprefix=%2\n"
                       "\n"
                       "[keyring]\n"
                       "path=%3\n"
                       "\n"
                       "[slot.rootfs.0]\n"
                       "device=%4\n"
                       "type=raw\n"
                       "bootname=A\n"
                       "\n"
                       "[slot.rootfs.1]\n"
                       "device=%5\n"
                       "type=raw\n"
                       "bootname=B\n")
            .arg(compatible, dir.filePath(QStringLiteral("mnt")),
                 dir.filePath(QStringLiteral("board.cert.pem")), slotFile(0), slotFile(1));
    return writeFile(dir.filePath(QStringLiteral("system.conf")), config.toUtf8(), error);
}

bool RealRauc::makeBundle(const QString &path, const QString &bundleCompatible, Signer signer,
                          QString *error)
{
    const QDir dir(m_folder);
    const QString content = dir.filePath(QStringLiteral("content"));
    // QFile::copy() does not overwrite, so content left by an earlier bundle would make the copy
    // below fail.
    QDir(content).removeRecursively();
    QFile::remove(path);
    if (!QDir().mkpath(content) || !QFile::copy(dir.filePath(QStringLiteral("rootfs.img")),
                                                content + QStringLiteral("/rootfs.img"))) {
        *error = QStringLiteral("cannot fill ") + content;
        return false;
    }
    // The compatible string is the caller's and is not checked here: one that differs from
    // system.conf gives a bundle for another board.
    const QString manifest = QStringLiteral("[update]\n"
                                            "compatible=%1\n"
                                            "version=20210301\n"
                                            "\n"
                                            "[bundle]\n"
                                            "format=plain\n"
                                            "\n"
                                            "[image.rootfs]\n"
                                            "filename=rootfs.img\n")
                                 .arg(bundleCompatible);
    if (!writeFile(content + QStringLiteral("/manifest.raucm"), manifest.toUtf8(), error))
        return false;
    // Both key pairs come from prepare(). The stranger's certificate is not in the keyring that
    // system.conf names, so its bundle is properly signed but by an unknown signer.
    const QString name =
        signer == Signer::Board ? QStringLiteral("board") : QStringLiteral("stranger");
    return run(QStringLiteral("rauc"),
               {QStringLiteral("bundle"),
                QStringLiteral("--cert=") + dir.filePath(name + QStringLiteral(".cert.pem")),
                QStringLiteral("--key=") + dir.filePath(name + QStringLiteral(".key.pem")), content,
                path},
               error);
}

bool RealRauc::start(QString *error)
{
    // Ends the service of an earlier start(), so a restart needs no stop() of its own and two
    // services never compete for the bus name.
    stop();
    const QDir dir(m_folder);
    m_service = new BoundProcess;
    m_service->setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output from before a restart, and merging the channels puts the error
    // output in the same file, where log() finds it.
    m_service->setStandardOutputFile(dir.filePath(QStringLiteral("rauc.log")), QIODevice::Append);
    m_service->start(QStringLiteral("rauc"),
                     {QStringLiteral("service"),
                      QStringLiteral("--conf=") + dir.filePath(QStringLiteral("system.conf")),
                      QStringLiteral("--override-boot-slot=A")});
    if (!m_service->waitForStarted(5000)) {
        *error = QStringLiteral("rauc service: ") + m_service->errorString();
        return false;
    }
    QDBusConnectionInterface *bus = QDBusConnection::systemBus().interface();
    // The wait also ends when the process does, so a service that fails early does not cost the
    // full 10 seconds. That is why the state is checked once more below.
    const bool up = QTest::qWaitFor(
        [&] {
            return m_service->state() != QProcess::Running ||
                   bus->isServiceRegistered(Rauc::service).value();
        },
        10000);
    if (!up || m_service->state() != QProcess::Running) {
        *error = QStringLiteral("rauc service did not come up:\n") + log();
        return false;
    }
    return true;
}

// Does nothing without a service, so start() and the destructor can call it at any time. The
// service gets 5 seconds to end by itself before it is killed.
void RealRauc::stop()
{
    if (!m_service)
        return;
    if (m_service->state() != QProcess::NotRunning) {
        m_service->terminate();
        if (!m_service->waitForFinished(5000))
            m_service->kill();
        m_service->waitForFinished(3000);
    }
    delete m_service;
    m_service = nullptr;
}

// Returns an empty string when the log cannot be opened, as before the first start().
QString RealRauc::log() const
{
    QFile file(QDir(m_folder).filePath(QStringLiteral("rauc.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QString RealRauc::slotFile(int slot) const
{
    return QDir(m_folder).filePath(QStringLiteral("slot%1.img").arg(slot));
}

// Makes a new file and extends it to 8 MiB without writing data; the extended part reads as zeros.
// What an installation wrote goes with the old file.
bool RealRauc::clearSlot(int slot)
{
    const QString path = slotFile(slot);
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(slotSize);
}
