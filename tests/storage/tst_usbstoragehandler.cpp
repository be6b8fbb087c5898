#include "commandrecorder.h"
#include "fakeudisks2.h"
#include "mountnamespace.h"
#include "privatebus.h"
#include "storagetestmain.h"
#include "usbstoragehandler.h"

#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/statvfs.h>

using ErrorCode = UsbStorageHandler::ErrorCode;
using Kind = FakeUDisks2::Kind;
Q_DECLARE_METATYPE(FakeUDisks2::Kind)

#define REQUIRE_NAMESPACE()                                                                        \
    if (!MountNamespace::isActive())                                                               \
    QSKIP(qPrintable(QStringLiteral("sticks are tmpfs mounts in a private mount namespace, "       \
                                    "not available here: ") +                                      \
                     MountNamespace::whyInactive()))

// The stick watcher against a fake UDisks2 on a private bus. Sticks are
// tmpfs mounts, so their storage information is their own; /bin/mount is a
// recorder except in the one test that remounts a tmpfs for real.
class tst_UsbStorageHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void decidesByFolders_data();
    void decidesByFolders();
    void takesOneStickAtATime();
    void ignoresObjectsWithoutFilesystem_data();
    void ignoresObjectsWithoutFilesystem();
    void checksFilesystemThatWasAlreadyMounted();
    void refusesDirectoryThatIsNoMountPoint_data();
    void refusesDirectoryThatIsNoMountPoint();
    void passesLabelToMountAsOneArgument_data();
    void passesLabelToMountAsOneArgument();
    void remountsRefusedTmpfsReadOnly();
    void reportsFailedServiceStart();

private:
    QString makeStick(const QString &label, const QStringList &folders, bool mount = true);
    std::unique_ptr<UsbStorageHandler> startHandler(const QString &mountProgram = QString());
    QString nextDevice()
    {
        return FakeUDisks2::blockDevice(QStringLiteral("sd%1").arg(++m_device));
    }

    PrivateBus m_bus;
    std::unique_ptr<FakeUDisks2> m_udisks;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<CommandRecorder> m_mount;
    QStringList m_mounts;
    int m_device = 0;
};

void tst_UsbStorageHandler::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    m_udisks = std::make_unique<FakeUDisks2>(m_bus.address());
    QVERIFY(m_udisks->isRegistered());
}

void tst_UsbStorageHandler::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_mount = std::make_unique<CommandRecorder>(m_work->path(), QStringLiteral("mount"));
    m_udisks->clearCalls();
}

void tst_UsbStorageHandler::cleanup()
{
    for (const QString &mount : qAsConst(m_mounts))
        MountNamespace::unmount(mount);
    m_mounts.clear();
    m_work.reset();
}

QString tst_UsbStorageHandler::makeStick(const QString &label, const QStringList &folders,
                                         bool mount)
{
    const QString root = m_work->filePath(label);
    if (!QDir().mkpath(root))
        return {};
    if (mount) {
        QString error;
        if (!MountNamespace::mountTmpfs(root, QStringLiteral("size=1m"), &error)) {
            qWarning() << error;
            return {};
        }
        m_mounts << root;
    }
    for (const QString &folder : folders)
        QDir(root).mkpath(folder);
    return root;
}

std::unique_ptr<UsbStorageHandler> tst_UsbStorageHandler::startHandler(const QString &mountProgram)
{
    UsbStorageHandler::Options options;
    options.mountProgram = mountProgram.isEmpty() ? m_mount->program() : mountProgram;
    auto handler = std::make_unique<UsbStorageHandler>(options);
    handler->start();
    return handler;
}

static const QStringList bothFolders = {QStringLiteral("brevanto/media"),
                                        QStringLiteral("brevanto/update")};

void tst_UsbStorageHandler::decidesByFolders_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("service");

    QTest::newRow("media and update") << "STICK" << bothFolders << true << false;
    QTest::newRow("update only") << "UPDATE" << QStringList {"brevanto/update"} << true << false;
    QTest::newRow("media only") << "MEDIA" << QStringList {"brevanto/media"} << true << false;
    QTest::newRow("label beyond ASCII")
        << QStringLiteral("Brühl") << QStringList {"brevanto/media"} << true << false;
    QTest::newRow("service only") << "SERVICE" << QStringList {"brevanto/service"} << true << true;
    QTest::newRow("media and service")
        << "BOTH" << QStringList {"brevanto/media", "brevanto/service"} << true << true;
    QTest::newRow("neither folder")
        << "PHOTOS" << QStringList {"DCIM", "brevanto"} << false << false;
}

void tst_UsbStorageHandler::decidesByFolders()
{
    REQUIRE_NAMESPACE();
    QFETCH(QString, label);
    QFETCH(QStringList, folders);
    QFETCH(bool, accepted);
    QFETCH(bool, service);

    const QString root = makeStick(label, folders);
    QVERIFY(!root.isEmpty());
    auto handler = startHandler();
    QSignalSpy present(handler.get(), &UsbStorageHandler::stickPresent);
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);
    QSignalSpy serviceStick(handler.get(), &UsbStorageHandler::serviceStickChanged);

    const QString device = nextDevice();
    m_udisks->plug(device, {Kind::Filesystem, root, false});

    if (accepted) {
        QTRY_COMPARE(present.count(), 1);
        QCOMPARE(present.at(0).at(0).toBool(), true);
        QCOMPARE(present.at(0).at(1).value<QDir>().absolutePath(), root);
        QCOMPARE(errors.count(), 0);
        QVERIFY(m_mount->calls().isEmpty());
        QCOMPARE(handler->serviceStickInUse(), service);
        QCOMPARE(serviceStick.count(), service ? 1 : 0);
        if (service) {
            QCOMPARE(serviceStick.at(0).at(1).toString(), root);
            m_udisks->unplug(device);
            QTRY_COMPARE(serviceStick.count(), 2);
            QCOMPARE(serviceStick.at(1).at(0).toBool(), false);
            QVERIFY(!handler->serviceStickInUse());
        }
    } else {
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::NoMediaOrUpdateFolder);
        QCOMPARE(m_mount->calls(), (QList<QStringList> {{"-o", "remount,ro", root}}));
        QCOMPARE(present.count(), 0);
    }
    QCOMPARE(m_udisks->mountCalls(), QStringList {device});
}

void tst_UsbStorageHandler::takesOneStickAtATime()
{
    REQUIRE_NAMESPACE();
    const QString first = makeStick(QStringLiteral("FIRST"), bothFolders);
    const QString second = makeStick(QStringLiteral("SECOND"), bothFolders);
    const QString third = makeStick(QStringLiteral("THIRD"), {QStringLiteral("brevanto/media")});
    auto handler = startHandler();
    QSignalSpy present(handler.get(), &UsbStorageHandler::stickPresent);
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);

    const QString firstDevice = nextDevice();
    const QString secondDevice = nextDevice();
    m_udisks->plug(firstDevice, {Kind::Filesystem, first, false});
    QTRY_COMPARE(present.count(), 1);

    m_udisks->plug(secondDevice, {Kind::Filesystem, second, false});
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::StickAlreadyPresent);
    QCOMPARE(m_mount->calls(), (QList<QStringList> {{"-o", "remount,ro", second}}));

    // The refused stick goes unnoticed; the first one's removal is reported
    // (signals arrive in order, so the second removal was handled by then).
    m_udisks->unplug(secondDevice);
    m_udisks->unplug(firstDevice);
    QTRY_COMPARE(present.count(), 2);
    QCOMPARE(present.at(1).at(0).toBool(), false);
    QCOMPARE(present.at(1).at(1).value<QDir>().path(), QDir(QString()).path());

    m_udisks->plug(nextDevice(), {Kind::Filesystem, third, false});
    QTRY_COMPARE(present.count(), 3);
    QCOMPARE(present.at(2).at(0).toBool(), true);
    QCOMPARE(present.at(2).at(1).value<QDir>().absolutePath(), third);
    QCOMPARE(errors.count(), 1);
}

void tst_UsbStorageHandler::ignoresObjectsWithoutFilesystem_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("drive object, GetAll answers an error") << Kind::NoInterface;
    QTest::newRow("job, GetAll answers nothing") << Kind::EmptyProperties;
}

void tst_UsbStorageHandler::ignoresObjectsWithoutFilesystem()
{
    REQUIRE_NAMESPACE();
    QFETCH(Kind, kind);
    const QString stick = makeStick(QStringLiteral("STICK"), bothFolders);
    auto handler = startHandler();
    QSignalSpy present(handler.get(), &UsbStorageHandler::stickPresent);
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);

    const QString drive =
        QStringLiteral("/org/freedesktop/UDisks2/drives/Stick_%1").arg(++m_device);
    m_udisks->plug(drive, {kind, QString(), false});
    const QString device = nextDevice();
    m_udisks->plug(device, {Kind::Filesystem, stick, false});

    QTRY_COMPARE(present.count(), 1);
    QCOMPARE(m_udisks->mountCalls(), QStringList {device});
    QCOMPARE(errors.count(), 0);

    // Removing a non-block object is no stick removal.
    m_udisks->unplug(drive);
    m_udisks->unplug(device);
    QTRY_COMPARE(present.count(), 2);
    QCOMPARE(present.at(1).at(0).toBool(), false);
}

void tst_UsbStorageHandler::checksFilesystemThatWasAlreadyMounted()
{
    REQUIRE_NAMESPACE();
    const QString stick = makeStick(QStringLiteral("MOUNTED"), {QStringLiteral("brevanto/update")});
    auto handler = startHandler();
    QSignalSpy present(handler.get(), &UsbStorageHandler::stickPresent);

    const QString device = nextDevice();
    m_udisks->plug(device, {Kind::Filesystem, stick, true});

    QTRY_COMPARE(present.count(), 1);
    QCOMPARE(present.at(0).at(1).value<QDir>().absolutePath(), stick);
    QCOMPARE(m_udisks->mountCalls(), QStringList {device});
}

void tst_UsbStorageHandler::refusesDirectoryThatIsNoMountPoint_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("folder on the root filesystem") << true;
    QTest::newRow("folder that does not exist") << false;
}

void tst_UsbStorageHandler::refusesDirectoryThatIsNoMountPoint()
{
    // A folder that is not mounted has the storage information of the root
    // filesystem: that must neither be searched for the stick's folders nor
    // be remounted. This test needs no namespace: nothing is mounted.
    QFETCH(bool, exists);
    const QString folder = makeStick(QStringLiteral("NOTMOUNTED"), bothFolders, false);
    if (!exists)
        QVERIFY(QDir(folder).removeRecursively());
    auto handler = startHandler();
    QSignalSpy present(handler.get(), &UsbStorageHandler::stickPresent);
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);

    m_udisks->plug(nextDevice(), {Kind::Filesystem, folder, false});

    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::MountPointUnreadable);
    QCOMPARE(present.count(), 0);
    // The error comes after a remount, had there been one.
    QCOMPARE(m_mount->calls(), QList<QStringList>());
}

void tst_UsbStorageHandler::passesLabelToMountAsOneArgument_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("semicolon") << "x;touch ran";
    QTest::newRow("command substitution") << "$(touch ran)";
    QTest::newRow("backticks and quotes") << "`touch ran`'\"";
    QTest::newRow("blanks") << "my stick && touch ran";
}

void tst_UsbStorageHandler::passesLabelToMountAsOneArgument()
{
    REQUIRE_NAMESPACE();
    QFETCH(QString, label);
    const QString stick = makeStick(label, {});
    QVERIFY(!stick.isEmpty());
    // A shell would run "touch ran" in the working folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_work->path());
    auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    auto handler = startHandler();
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);
    m_udisks->plug(nextDevice(), {Kind::Filesystem, stick, false});

    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::NoMediaOrUpdateFolder);
    QCOMPARE(m_mount->calls(), (QList<QStringList> {{"-o", "remount,ro", stick}}));
    QVERIFY(!QFileInfo::exists(m_work->filePath(QStringLiteral("ran"))));
}

void tst_UsbStorageHandler::remountsRefusedTmpfsReadOnly()
{
    REQUIRE_NAMESPACE();
    const QString stick = makeStick(QStringLiteral("REFUSED"), {QStringLiteral("DCIM")});
    QVERIFY(!stick.isEmpty());

    // Guard before the real /bin/mount runs: the path must be this test's own
    // tmpfs, never the root filesystem.
    const QStorageInfo before(stick);
    QCOMPARE(before.rootPath(), stick);
    QCOMPARE(before.fileSystemType(), QByteArray("tmpfs"));
    QVERIFY(!before.isReadOnly());
    QVERIFY(stick != QLatin1String("/"));
    struct statvfs rootBefore;
    QCOMPARE(::statvfs("/", &rootBefore), 0);

    auto handler = startHandler(QStringLiteral("/bin/mount"));
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);
    m_udisks->plug(nextDevice(), {Kind::Filesystem, stick, false});
    QTRY_COMPARE(errors.count(), 1);

    struct statvfs after;
    QCOMPARE(::statvfs(QFile::encodeName(stick).constData(), &after), 0);
    QVERIFY(after.f_flag & ST_RDONLY);
    QVERIFY(!QFile(stick + QStringLiteral("/written")).open(QIODevice::WriteOnly));
    struct statvfs rootAfter;
    QCOMPARE(::statvfs("/", &rootAfter), 0);
    QCOMPARE(rootAfter.f_flag & ST_RDONLY, rootBefore.f_flag & ST_RDONLY);
}

void tst_UsbStorageHandler::reportsFailedServiceStart()
{
    m_udisks->releaseName();
    auto restore = qScopeGuard([&] { m_udisks->claimName(); });
    UsbStorageHandler::Options options;
    options.mountProgram = m_mount->program();
    UsbStorageHandler handler(options);
    QSignalSpy errors(&handler, &UsbStorageHandler::error);

    handler.start();

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::ServiceStartFailed);

    // With the service there the start is quiet.
    QVERIFY(m_udisks->claimName());
    UsbStorageHandler running(options);
    QSignalSpy runningErrors(&running, &UsbStorageHandler::error);
    running.start();
    QCOMPARE(runningErrors.count(), 0);
}

STORAGE_TEST_MAIN(tst_UsbStorageHandler)
#include "tst_usbstoragehandler.moc"
