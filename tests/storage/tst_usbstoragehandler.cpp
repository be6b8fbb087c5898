/*
 * Checks how the stick watcher accepts, refuses and releases sticks. Each test builds a folder
 * tree, starts a handler, attaches signal spies and then plugs a device into the fake UDisks2. The
 * assertions compare three things: the signals received, the exact list of calls the fake
 * recorded, and the read-only flag the kernel reports for the mount. Bus and fake are shared by
 * the whole run, while the work folder, the mounts and the recorded calls are renewed for each
 * data row. Spies have to be attached before the plug, since they record only what is emitted
 * afterwards.
 */
#include "fakeudisks2.h"
#include "logcapture.h"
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
// Lets the enum travel through a test data table: addColumn<Kind> and QFETCH(Kind, ...) store
// values by meta type.
Q_DECLARE_METATYPE(FakeUDisks2::Kind)

#define REQUIRE_NAMESPACE()                                                                        \
    if (!MountNamespace::isActive())                                                               \
    QSKIP(qPrintable(QStringLiteral("sticks are tmpfs mounts in a private mount namespace, "       \
                                    "not available here: ") +                                      \
                     MountNamespace::whyInactive()))

// The stick watcher against a fake UDisks2 on a private bus. Sticks are
// tmpfs mounts, so their storage information is their own; the fake makes a
// refused stick's tmpfs read-only for real when it is mounted again "ro".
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
    void remountsRefusedStickReadOnlyBeforeTheError_data();
    void remountsRefusedStickReadOnlyBeforeTheError();
    void reportsRemountUDisks2Refused_data();
    void reportsRemountUDisks2Refused();
    void reportsFailedServiceStart();

private:
    // Returns the stick's root folder, or an empty string when the folder or its tmpfs could not
    // be made. With mount false the folders stay on the file system of the work folder.
    QString makeStick(const QString &label, const QStringList &folders, bool mount = true);
    std::unique_ptr<UsbStorageHandler> startHandler();
    // Counts up before use, so the names run sd1, sd2 and so on. The counter is not reset between
    // tests, which keeps a device of one test from being mistaken for that of an earlier one on
    // the shared fake.
    QString nextDevice()
    {
        return FakeUDisks2::blockDevice(QStringLiteral("sd%1").arg(++m_device));
    }

    // Declared before the fake that is connected to it, so the fake is destroyed first.
    PrivateBus m_bus;
    std::unique_ptr<FakeUDisks2> m_udisks;
    std::unique_ptr<QTemporaryDir> m_work;
    // Roots mounted by the running test, which cleanup() must unmount before the work folder can
    // go.
    QStringList m_mounts;
    int m_device = 0;
};

// Runs once. A failure here keeps QtTest from running the test functions, which all rely on the
// bus and the fake.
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
    // Tests compare the complete call list, so calls left from the previous row would make the
    // next one fail.
    m_udisks->clearCalls();
}

// QtTest runs this after each data row, also when the row failed or was skipped, so no test has to
// unmount its own sticks.
void tst_UsbStorageHandler::cleanup()
{
    for (const QString &mount : qAsConst(m_mounts))
        MountNamespace::unmount(mount);
    m_mounts.clear();
    // Has to follow the unmounts: a folder that is still a mount point cannot be removed.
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
        // Noted only after the mount succeeded, so cleanup() does not try to unmount a plain
        // folder.
        m_mounts << root;
    }
    // Created after the mount so that they lie on the tmpfs; folders made earlier would be hidden
    // beneath it.
    for (const QString &folder : folders)
        QDir(root).mkpath(folder);
    return root;
}

// The handler is already started when the caller gets it, so a spy attached afterwards misses
// whatever start() itself emits. That suits tests which plug their stick later;
// reportsFailedServiceStart() builds its handler by hand for this reason.
std::unique_ptr<UsbStorageHandler> tst_UsbStorageHandler::startHandler()
{
    auto handler = std::make_unique<UsbStorageHandler>(UsbStorageHandler::Options());
    handler->start();
    return handler;
}

// What UDisks2 is asked for a stick that is refused: the mount on arrival,
// then the unmount and the mount with "ro".
static QStringList refusedCalls(const QString &device)
{
    // The order is part of the expectation, and only the last mount carries the "ro" suffix. For a
    // device D the list is "Mount D", "Unmount D", "Mount D ro".
    return {QStringLiteral("Mount ") + device, QStringLiteral("Unmount ") + device,
            QStringLiteral("Mount ") + device + QStringLiteral(" ro")};
}

// Asks the kernel for the mount flags instead of relying on what the handler or the fake says. A
// path that statvfs cannot examine counts as not read-only.
static bool isReadOnly(const QString &path)
{
    struct statvfs info;
    return ::statvfs(QFile::encodeName(path).constData(), &info) == 0 && (info.f_flag & ST_RDONLY);
}

static const QStringList bothFolders = {QStringLiteral("brevanto/media"),
                                        QStringLiteral("brevanto/update")};

// The "service" column says whether serviceStickChanged is expected, which is separate from
// acceptance: a service folder alone is enough to be accepted, and next to a media folder it is
// still reported.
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
    // The bare "brevanto" folder is there to show that the parent without one of its known
    // subfolders does not make a stick acceptable.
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
        // A single mount and nothing after it: an accepted stick is not unmounted or remounted,
        // and so stays writable.
        QCOMPARE(m_udisks->calls(), QStringList {QStringLiteral("Mount ") + device});
        QVERIFY(!isReadOnly(root));
        QCOMPARE(handler->serviceStickInUse(), service);
        // Sticks without a service folder must not emit the signal at all, not even with false.
        QCOMPARE(serviceStick.count(), service ? 1 : 0);
        if (service) {
            QCOMPARE(serviceStick.at(0).at(1).toString(), root);
            // Removal has to end service use as well: a second signal, now with false, and the
            // getter back to false.
            m_udisks->unplug(device);
            QTRY_COMPARE(serviceStick.count(), 2);
            QCOMPARE(serviceStick.at(1).at(0).toBool(), false);
            QVERIFY(!handler->serviceStickInUse());
        }
    } else {
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::NoMediaOrUpdateFolder);
        QCOMPARE(m_udisks->calls(), refusedCalls(device));
        QVERIFY(isReadOnly(root));
        QCOMPARE(present.count(), 0);
    }
}

// Follows the counts through three sticks: the first raises present to 1, the second only raises
// errors to 1, the first one's removal brings present to 2, and the third stick brings it to 3.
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
    // Four calls in all: one mount for the first stick, then mount, unmount and read-only mount
    // for the second.
    QCOMPARE(m_udisks->calls(),
             QStringList {QStringLiteral("Mount ") + firstDevice} + refusedCalls(secondDevice));
    QVERIFY(isReadOnly(second));
    // Refusing the second stick must not touch the one in use.
    QVERIFY(!isReadOnly(first));

    // The refused stick goes unnoticed; the first one's removal is reported
    // (signals arrive in order, so the second removal was handled by then).
    m_udisks->unplug(secondDevice);
    m_udisks->unplug(firstDevice);
    QTRY_COMPARE(present.count(), 2);
    QCOMPARE(present.at(1).at(0).toBool(), false);
    // The removal signal carries an empty directory, not the folder the stick had.
    QCOMPARE(present.at(1).at(1).value<QDir>().path(), QDir(QString()).path());

    // Accepting another stick shows that the removal freed the place, and that the refused stick
    // does not still occupy it.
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

// The object without a file system should cause no signal, which leaves nothing to wait for. A
// proper stick is therefore plugged after it, and its acceptance is the point at which the calls
// and errors are checked.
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
    // The one mount is for the stick; none was attempted for the other object.
    QCOMPARE(m_udisks->calls(), QStringList {QStringLiteral("Mount ") + device});
    QCOMPARE(errors.count(), 0);

    // Removing a non-block object is no stick removal.
    m_udisks->unplug(drive);
    m_udisks->unplug(device);
    QTRY_COMPARE(present.count(), 2);
    QCOMPARE(present.at(1).at(0).toBool(), false);
}

// A device announced as mounted already still goes through one Mount call and the folder check,
// and is then accepted like a fresh one.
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
    QCOMPARE(m_udisks->calls(), QStringList {QStringLiteral("Mount ") + device});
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
    // Contains both accepted folders, so a handler that looked at folders alone would take it.
    // Only the check for a mount point can refuse it.
    const QString folder = makeStick(QStringLiteral("NOTMOUNTED"), bothFolders, false);
    if (!exists)
        QVERIFY(QDir(folder).removeRecursively());
    auto handler = startHandler();
    QSignalSpy present(handler.get(), &UsbStorageHandler::stickPresent);
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);

    const QString device = nextDevice();
    m_udisks->plug(device, {Kind::Filesystem, folder, false});

    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::MountPointUnreadable);
    QCOMPARE(present.count(), 0);
    // The error comes after a remount, had there been one.
    QCOMPARE(m_udisks->calls(), QStringList {QStringLiteral("Mount ") + device});
}

// Each label becomes a folder name and so part of the mount path the handler works with and logs.
void tst_UsbStorageHandler::remountsRefusedStickReadOnlyBeforeTheError_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << "REFUSED";
    // Labels a shell would act on: nothing here runs one.
    QTest::newRow("semicolon") << "x;touch ran";
    QTest::newRow("command substitution") << "$(touch ran)";
    QTest::newRow("backticks and quotes") << "`touch ran`'\"";
    QTest::newRow("blanks") << "my stick && touch ran";
    // A label can split a log line, or fake one, unless it is written quoted.
    QTest::newRow("line break") << "x\nfake: stick accepted";
}

// A path as the log writes it: quoted, with quotes, backslashes and control
// characters escaped.
static QString quoted(const QString &path)
{
    // QDebug writes a QString in quotes with escapes, so a line break in a label comes out as a
    // backslash and an n. It also appends a blank, which trimmed() removes.
    QString text;
    QDebug(&text) << path;
    return text.trimmed();
}

// The refusal is reported only once the stick is read-only, as every other
// process on the machine sees it: the file system refuses writes when the
// error signal goes out, and the root file system is untouched.
void tst_UsbStorageHandler::remountsRefusedStickReadOnlyBeforeTheError()
{
    REQUIRE_NAMESPACE();
    QFETCH(QString, label);
    const QString stick = makeStick(label, {QStringLiteral("DCIM")});
    QVERIFY(!stick.isEmpty());
    const QString previous = QDir::currentPath();
    // A shell acting on "touch ran" would create the file in the current folder, so that is made
    // the work folder, where the last check looks for it.
    QDir::setCurrent(m_work->path());
    // Runs on an early return too, so the process has left the work folder before cleanup()
    // deletes it.
    auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    QVERIFY(!isReadOnly(stick));
    // The root may be read-only on the machine running the test, so its state is compared before
    // and after instead of being expected to be writable.
    const bool rootReadOnly = isReadOnly(QStringLiteral("/"));

    auto handler = startHandler();
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);
    // Both flags start with the value that fails the test, so they pass only if the slot ran and
    // saw a read-only stick.
    bool readOnlyAtError = false;
    bool writtenAtError = true;
    // The slot runs while the signal is being emitted. Looking only after the wait would also pass
    // if the remount came later than the error.
    connect(handler.get(), &UsbStorageHandler::error, this, [&] {
        readOnlyAtError = isReadOnly(stick);
        writtenAtError = QFile(stick + QStringLiteral("/written")).open(QIODevice::WriteOnly);
    });
    LogCapture log("display.storage");
    const QString device = nextDevice();
    m_udisks->plug(device, {Kind::Filesystem, stick, false});
    QTRY_COMPARE(errors.count(), 1);

    QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::NoMediaOrUpdateFolder);
    QCOMPARE(m_udisks->calls(), refusedCalls(device));
    QVERIFY(readOnlyAtError);
    QVERIFY(!writtenAtError);
    QCOMPARE(isReadOnly(QStringLiteral("/")), rootReadOnly);
    QVERIFY2(log.contains(QStringLiteral("mounted read-only at ") + quoted(stick)),
             qPrintable(log.all()));
    // Matters for the "line break" row: an unquoted path would put a raw line break into a log
    // entry.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
    QVERIFY(!QFileInfo::exists(m_work->filePath(QStringLiteral("ran"))));
}

void tst_UsbStorageHandler::reportsRemountUDisks2Refused_data()
{
    QTest::addColumn<QString>("unmountRefusal");
    QTest::addColumn<QString>("readOnlyRefusal");
    QTest::addColumn<QStringList>("calls"); // after the mount on arrival
    QTest::addColumn<QString>("logged");

    const QString denied = QStringLiteral("org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain");
    // After a refused unmount the read-only mount is not attempted, so "Unmount" is the only
    // further call.
    QTest::newRow("unmount refused")
        << denied << QString() << QStringList {QStringLiteral("Unmount")} << "did not unmount";
    QTest::newRow("read-only mount refused")
        << QString() << denied << QStringList {QStringLiteral("Unmount"), QStringLiteral("Mount")}
        << "did not mount it read-only";
}

// A remount UDisks2 refuses is still a refused stick, reported with its
// error; the log says the stick is not read-only, and never that it is.
void tst_UsbStorageHandler::reportsRemountUDisks2Refused()
{
    REQUIRE_NAMESPACE();
    QFETCH(QString, unmountRefusal);
    QFETCH(QString, readOnlyRefusal);
    QFETCH(QStringList, calls);
    QFETCH(QString, logged);
    const QString stick = makeStick(QStringLiteral("STUBBORN"), {QStringLiteral("DCIM")});
    QVERIFY(!stick.isEmpty());

    auto handler = startHandler();
    QSignalSpy errors(handler.get(), &UsbStorageHandler::error);
    LogCapture log("display.storage");
    const QString device = nextDevice();
    FakeUDisks2::Device stubborn {Kind::Filesystem, stick, false};
    stubborn.unmountRefusal = unmountRefusal;
    stubborn.readOnlyRefusal = readOnlyRefusal;
    m_udisks->plug(device, stubborn);
    QTRY_COMPARE(errors.count(), 1);

    QCOMPARE(errors.at(0).at(0).value<ErrorCode>(), UsbStorageHandler::NoMediaOrUpdateFolder);
    QStringList members;
    // Skips the mount on arrival and keeps the text before the first blank, so "Unmount" followed
    // by a device path becomes "Unmount".
    for (const QString &call : m_udisks->calls().mid(1))
        members << call.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(members, calls);
    QVERIFY(!isReadOnly(stick));
    QVERIFY2(log.contains(logged), qPrintable(log.all()));
    QVERIFY2(log.contains(QStringLiteral("NotAuthorizedCanObtain")), qPrintable(log.all()));
    // This is the wording the successful remount is recognised by in
    // remountsRefusedStickReadOnlyBeforeTheError().
    QVERIFY(!log.contains(QStringLiteral("mounted read-only at")));
}

void tst_UsbStorageHandler::reportsFailedServiceStart()
{
    m_udisks->releaseName();
    // The fake is shared, so its name has to be back on the bus even if a check below returns
    // early.
    auto restore = qScopeGuard([&] { m_udisks->claimName(); });
    const UsbStorageHandler::Options options;
    UsbStorageHandler handler(options);
    QSignalSpy errors(&handler, &UsbStorageHandler::error);

    handler.start();

    // Compared without waiting: the failure has to be reported before start() returns.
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
