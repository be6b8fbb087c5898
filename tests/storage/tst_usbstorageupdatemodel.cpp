/*
 * Drives a UsbStorageUpdateModel against stick folders built in a temporary directory and against
 * fakes of RAUC and logind on a private D-Bus, then checks its signals, its log lines and the
 * calls the fakes recorded. The bus and both fakes are started once and live through all tests,
 * while init() gives each test and each data row a new folder and restores the fakes' usual
 * answers. The fakes' call records carry on growing, so tests compare with counts taken
 * beforehand. Searching, cancelling and resetting are checked at once; what depends on a D-Bus
 * reply is waited for with the QTRY macros.
 */
#include "fakelogin1.h"
#include "fakerauc.h"
#include "logcapture.h"
#include "privatebus.h"
#include "softwareversion.h"
#include "storagetestmain.h"
#include "usbstorageupdatemodel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SlotStatusReply = FakeRauc::SlotStatusReply;
using SlotStates = QList<QPair<QString, QString>>;
// Lets the enum travel through QVariant, which QTest::addColumn and QFETCH need. SlotStates needs
// no such line, since Qt registers QList and QPair of known types by itself.
Q_DECLARE_METATYPE(FakeRauc::SlotStatusReply)

// Bundle search on stick folders, and the start of an installation against a
// fake RAUC on a private bus for the answers RAUC's own service cannot be
// made to give (tst_raucupdate runs everything else against the real one).
// The restart is asked of a fake systemd-logind on the same bus.
class tst_UsbStorageUpdateModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void offersBundle_data();
    void offersBundle();
    void cancelAndReset();
    void beginUpdate_data();
    void beginUpdate();
    void stickPulledBeforeUpdate();
    void completedBeforeInstallAnswered();
    void unansweredCall_data();
    void unansweredCall();

private:
    QString makeStick(const QStringList &bundles);
    std::unique_ptr<UsbStorageUpdateModel> makeModel(bool rebootDisabled = false,
                                                     const QString &runningVersion = {},
                                                     int replyTimeoutMs = 30000);
    std::unique_ptr<UsbStorageUpdateModel> offeringModel(QString *stick);

    // Declared ahead of the fakes: members are destroyed in reverse order, so the bus outlives
    // both objects connected to it.
    PrivateBus m_bus;
    std::unique_ptr<FakeRauc> m_rauc;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<FakeLogin1> m_login1;
};

// The bus has to run before the fakes are made, as both are built from its address. If a check
// fails here, Qt Test runs none of the test functions.
void tst_UsbStorageUpdateModel::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    m_rauc = std::make_unique<FakeRauc>(m_bus.address());
    QVERIFY(m_rauc->isRegistered());
    m_login1 = std::make_unique<FakeLogin1>(m_bus.address());
    QVERIFY(m_login1->answersOnSystemBus());
}

// Runs before every data row too, so a row can change the fake RAUC's slots, reply kind or silence
// without undoing it. What is not set here, such as setCompletedBeforeReply(), must be put back by
// the test that changes it.
void tst_UsbStorageUpdateModel::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_login1->clear();
    m_rauc->setSlots({{"rootfs.0", "booted"}, {"rootfs.1", "inactive"}});
    m_rauc->setSlotStatusReply(SlotStatusReply::Slots);
    m_rauc->setInstallRefused(false);
    m_rauc->setUnanswered(QString());
}

// Creates the stick folder with one small file per name and returns its path, or an empty string
// if a file cannot be written. An empty list leaves out brevanto/update altogether, which is how
// the "no update folder" row gets its case. The path is the same throughout a test, so a second
// call would add to the first stick's files.
QString tst_UsbStorageUpdateModel::makeStick(const QStringList &bundles)
{
    const QString root = m_work->filePath(QStringLiteral("stick"));
    QDir(root).mkpath(QStringLiteral("brevanto/media"));
    if (!bundles.isEmpty())
        QDir(root).mkpath(QStringLiteral("brevanto/update"));
    for (const QString &name : bundles) {
        QFile file(root + QStringLiteral("/brevanto/update/") + name);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("bundle");
    }
    return root;
}

std::unique_ptr<UsbStorageUpdateModel>
tst_UsbStorageUpdateModel::makeModel(bool rebootDisabled, const QString &runningVersion,
                                     int replyTimeoutMs)
{
    UsbStorageUpdateModel::Options options;
    options.restart.disabled = rebootDisabled;
    // An empty version leaves the default in Options alone; offersBundle() expects that default to
    // be Software::version.
    if (!runningVersion.isEmpty())
        options.runningVersion = runningVersion;
    options.replyTimeoutMs = replyTimeoutMs;
    return std::make_unique<UsbStorageUpdateModel>(options);
}

// Returns a model that has already searched a stick with two bundles and offers 20210301, the
// greater one. The search is over before a caller can attach a spy, so spies made afterwards start
// at zero. The path is written to *stick, which must not be null.
std::unique_ptr<UsbStorageUpdateModel> tst_UsbStorageUpdateModel::offeringModel(QString *stick)
{
    *stick = makeStick({QStringLiteral("rauc_20210301.b"), QStringLiteral("rauc_20201201.b")});
    auto model = makeModel();
    model->findUpdateBundle(*stick);
    return model;
}

void tst_UsbStorageUpdateModel::offersBundle_data()
{
    QTest::addColumn<QStringList>("bundles");
    QTest::addColumn<QString>("offered"); // version; empty: skipped
    QTest::addColumn<QString>("running"); // injected; empty: the built one

    const QString built = Software::version;
    QTest::newRow("running version only")
        << QStringList {"rauc_" + built + ".b"} << QString() << QString();
    QTest::newRow("injected running version only")
        << QStringList {"rauc_20990101.b"} << QString() << "20990101";
    // Only the version given as running is held back: with 20990101 injected, a bundle of the
    // built version is offered although it is the lower one.
    QTest::newRow("injected running version: the built one is another")
        << QStringList {"rauc_" + built + ".b"} << built << "20990101";
    QTest::newRow("greatest of two")
        << QStringList {"rauc_20201201.b", "rauc_20210301.b"} << "20210301" << QString();
    QTest::newRow("smaller version offered too")
        << QStringList {"rauc_2020.b"} << "2020" << QString();
    // Two names turned down for different reasons: the first has letters in its version, the
    // second an upper-case suffix. The next row shows that the upper-case prefix alone is
    // accepted.
    QTest::newRow("letters in the version")
        << QStringList {"rauc_2021beta.b", "RAUC_20210301.B"} << QString() << QString();
    QTest::newRow("upper-case prefix")
        << QStringList {"RAUC_20210301.b"} << "20210301" << QString();
    QTest::newRow("empty version") << QStringList {"rauc_.b"} << QString() << QString();
    QTest::newRow("other names") << QStringList {"rauc_20210301.bin", "update_20210301.b"}
                                 << QString() << QString();
    QTest::newRow("no update folder") << QStringList() << QString() << QString();
    // Versions are compared as strings: "9" beats "20210301" because the character 9 sorts after
    // 2. As numbers the result would be the other way round.
    QTest::newRow("text order, not numeric")
        << QStringList {"rauc_9.b", "rauc_20210301.b"} << "9" << QString();
}

void tst_UsbStorageUpdateModel::offersBundle()
{
    QFETCH(QStringList, bundles);
    QFETCH(QString, offered);
    QFETCH(QString, running);
    const QString stick = makeStick(bundles);
    auto model = makeModel(false, running);
    QSignalSpy ready(model.get(), &UsbStorageUpdateModel::updateReady);
    QSignalSpy skipped(model.get(), &UsbStorageUpdateModel::updateSkipped);

    // The counts are read straight after this call without an event loop, so the model has to emit
    // its signal before findUpdateBundle() returns.
    model->findUpdateBundle(stick);

    if (offered.isEmpty()) {
        QCOMPARE(ready.count(), 0);
        QCOMPARE(skipped.count(), 1);
        QCOMPARE(skipped.at(0).at(0).toString(), stick);
    } else {
        QCOMPARE(skipped.count(), 0);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toString(), running.isEmpty() ? Software::version : running);
        QCOMPARE(ready.at(0).at(1).toString(), offered);
    }
}

void tst_UsbStorageUpdateModel::cancelAndReset()
{
    QString stick;
    auto model = offeringModel(&stick);
    QSignalSpy skipped(model.get(), &UsbStorageUpdateModel::updateSkipped);

    model->cancelUpdate();
    model->cancelUpdate();
    // Each cancel emits updateSkipped, but only the first still has an offer to name. The second
    // carries an empty path.
    QCOMPARE(skipped.count(), 2);
    QCOMPARE(skipped.at(0).at(0).toString(), stick);
    QCOMPARE(skipped.at(1).at(0).toString(), QString());

    // The stick goes while the prompt is shown: no signal, the offer is gone.
    model->findUpdateBundle(stick);
    model->resetUpdate();
    QCOMPARE(skipped.count(), 2);
    model->cancelUpdate();
    QCOMPARE(skipped.at(2).at(0).toString(), QString());
}

void tst_UsbStorageUpdateModel::beginUpdate_data()
{
    QTest::addColumn<SlotStatusReply>("reply");
    QTest::addColumn<SlotStates>("slotStates");
    QTest::addColumn<bool>("installs");
    QTest::addColumn<QString>("logged");

    // A healthy slot list for the rows in which the kind of reply is what varies.
    const SlotStates good = {{"rootfs.0", "inactive"}, {"rootfs.1", "booted"}};
    // An unknown name is logged but does not stop the installation as long as the booted slot is a
    // known one.
    QTest::newRow("unknown slot that is not booted")
        << SlotStatusReply::Slots
        << SlotStates {{"bootloader.0", "inactive"}, {"rootfs.0", "booted"}} << true
        << "got unsupported slot from 'GetSlotStatus' method: ";
    QTest::newRow("unknown booted slot")
        << SlotStatusReply::Slots << SlotStates {{"rootfs.0", "inactive"}, {"rescue.0", "booted"}}
        << false << "FileHandler: got unsupported slot from 'GetSlotStatus' method: ";
    // Both slots claim to be booted and the last one read counts. That is rescue.0, which is
    // unsupported, so nothing is installed even though rootfs.0 was acceptable.
    QTest::newRow("later booted slot wins")
        << SlotStatusReply::Slots << SlotStates {{"rootfs.0", "booted"}, {"rescue.0", "booted"}}
        << false << "FileHandler: got unsupported slot";
    QTest::newRow("no booted slot")
        << SlotStatusReply::Slots << SlotStates {{"rootfs.0", "inactive"}, {"rootfs.1", "inactive"}}
        << false << "could not retrieve booted slot via 'GetSlotStatus' method";
    QTest::newRow("slot status error")
        << SlotStatusReply::Error << good << false << "error invoking 'GetSlotStatus' method: ";
    QTest::newRow("slot status without argument")
        << SlotStatusReply::NoArgument << good << false
        << "FileHandler: unexpected number of reply args in 'GetSlotStatus' method";
    QTest::newRow("slot status of another type")
        << SlotStatusReply::WrongType << good << false
        << "could not retrieve booted slot via 'GetSlotStatus' method";
    // The surplus argument is logged, yet the slots in the reply are still used, unlike in the row
    // without any argument.
    QTest::newRow("extra argument, slots still read")
        << SlotStatusReply::TwoArguments << good << true
        << "FileHandler: unexpected number of reply args in 'GetSlotStatus' method";
}

void tst_UsbStorageUpdateModel::beginUpdate()
{
    QFETCH(SlotStatusReply, reply);
    QFETCH(SlotStates, slotStates);
    QFETCH(bool, installs);
    QFETCH(QString, logged);

    m_rauc->setSlots(slotStates);
    m_rauc->setSlotStatusReply(reply);
    // The fake keeps its record across rows, so mid(installsBefore.size()) below picks out just
    // the calls made by this one.
    const QStringList installsBefore = m_rauc->installCalls();
    QString stick;
    auto model = offeringModel(&stick);
    QSignalSpy startedSpy(model.get(), &UsbStorageUpdateModel::updateStarted);
    QSignalSpy failedSpy(model.get(), &UsbStorageUpdateModel::updateFailed);
    LogCapture log("display.storage");

    model->beginUpdate();

    if (installs) {
        QTRY_COMPARE(startedSpy.count(), 1);
        QCOMPARE(m_rauc->installCalls().mid(installsBefore.size()),
                 QStringList {stick + QStringLiteral("/brevanto/update/rauc_20210301.b")});
        QVERIFY2(log.contains(QStringLiteral("rauc call 'Install' successful")),
                 qPrintable(log.all()));
    } else {
        // The attempt ends in the log alone; the offer stands, so "Update"
        // asks RAUC again.
        QTRY_VERIFY2(log.contains(logged), qPrintable(log.all()));
        QCOMPARE(m_rauc->installCalls().mid(installsBefore.size()), QStringList());
        QCOMPARE(startedSpy.count(), 0);
        // Taken after the log line has shown up, that is, once the first reply was handled. A
        // press during a running attempt would be ignored and the count would not rise.
        const int asked = m_rauc->slotStatusCalls();
        model->beginUpdate();
        QTRY_COMPARE(m_rauc->slotStatusCalls(), asked + 1);
    }
    QVERIFY2(log.contains(logged), qPrintable(log.all()));
    QCOMPARE(failedSpy.count(), 0);
}

// RAUC refuses a bundle at once: its "Completed" reaches the display before
// the answer to Install. The failure is the display's to report all the same.
void tst_UsbStorageUpdateModel::completedBeforeInstallAnswered()
{
    m_rauc->setSlots({{"rootfs.0", "inactive"}, {"rootfs.1", "booted"}});
    m_rauc->setCompletedBeforeReply(1);
    // Restores the setting even when a failing QTRY_COMPARE returns early; otherwise later tests
    // would inherit it.
    const auto reset = qScopeGuard([this] { m_rauc->setCompletedBeforeReply(-1); });
    QString stick;
    auto model = offeringModel(&stick);
    QSignalSpy startedSpy(model.get(), &UsbStorageUpdateModel::updateStarted);
    QSignalSpy failedSpy(model.get(), &UsbStorageUpdateModel::updateFailed);

    model->beginUpdate();

    QTRY_COMPARE(failedSpy.count(), 1);
    // Not waited for: updateStarted must have been emitted by the time the failure arrives, so the
    // early "Completed" does not swallow it.
    QCOMPARE(startedSpy.count(), 1);
}

// The stick went while the prompt was shown: "Update" reports that there is
// nothing to install and asks RAUC nothing.
void tst_UsbStorageUpdateModel::stickPulledBeforeUpdate()
{
    QString stick;
    auto model = offeringModel(&stick);
    QSignalSpy failed(model.get(), &UsbStorageUpdateModel::updateFailed);
    const int asked = m_rauc->slotStatusCalls();
    const QStringList installsBefore = m_rauc->installCalls();

    model->resetUpdate();
    model->beginUpdate();

    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("no update bundle"));
    // Give a stray call time to arrive: the fake answers in its own thread.
    QVERIFY(!QTest::qWaitFor([&] { return m_rauc->slotStatusCalls() != asked; }, 300));
    QCOMPARE(m_rauc->installCalls(), installsBefore);
}

void tst_UsbStorageUpdateModel::unansweredCall_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("installCalls");

    // The slot status is asked for first, so while it stays unanswered Install is never reached
    // and zero calls are expected.
    QTest::newRow("GetSlotStatus") << "GetSlotStatus" << 0;
    QTest::newRow("Install") << "Install" << 1;
}

// A RAUC that does not answer ends the attempt after the reply time-out like
// a refusal; presses meanwhile ask nothing more.
void tst_UsbStorageUpdateModel::unansweredCall()
{
    QFETCH(QString, member);
    QFETCH(int, installCalls);

    m_rauc->setUnanswered(member);
    const int asked = m_rauc->slotStatusCalls();
    const QStringList installsBefore = m_rauc->installCalls();
    const QString stick =
        makeStick({QStringLiteral("rauc_20210301.b"), QStringLiteral("rauc_20201201.b")});
    // Built here and not through offeringModel(), because the reply time-out has to be short.
    // These 500 ms are the "0.5 seconds" in the expected message.
    auto model = makeModel(false, {}, 500);
    model->findUpdateBundle(stick);
    QSignalSpy started(model.get(), &UsbStorageUpdateModel::updateStarted);
    QSignalSpy failed(model.get(), &UsbStorageUpdateModel::updateFailed);
    LogCapture log("display.storage");

    model->beginUpdate();
    model->beginUpdate();
    // In the Install row this holds the third press back until the Install call has gone out, so a
    // press is tried in that phase as well. In the GetSlotStatus row zero equals zero at once.
    QTRY_COMPARE(m_rauc->installCalls().size() - installsBefore.size(), installCalls);
    model->beginUpdate();

    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(),
             QStringLiteral("RAUC did not answer within 0.5 seconds"));
    QVERIFY2(log.contains(QStringLiteral("error invoking '%1' method: ").arg(member)),
             qPrintable(log.all()));
    // Three presses were made: the first started the attempt, the other two were ignored.
    QCOMPARE(log.lines().filter(QStringLiteral("press ignored")).size(), 2);
    QCOMPARE(m_rauc->slotStatusCalls(), asked + 1);
    QCOMPARE(m_rauc->installCalls().size() - installsBefore.size(), installCalls);
    QCOMPARE(started.count(), 0);
}

// The class has Q_OBJECT inside a .cpp file, so moc's output has to be included below it.
STORAGE_TEST_MAIN(tst_UsbStorageUpdateModel)
#include "tst_usbstorageupdatemodel.moc"
