#include "commandrecorder.h"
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
Q_DECLARE_METATYPE(FakeRauc::SlotStatusReply)

// Bundle search on stick folders, and the installation against a fake RAUC
// on a private bus. The reboot program is a recorder.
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
    void completedRestartsBoard_data();
    void completedRestartsBoard();

private:
    QString makeStick(const QStringList &bundles);
    std::unique_ptr<UsbStorageUpdateModel> makeModel(bool rebootDisabled = false,
                                                     const QString &runningVersion = {});
    std::unique_ptr<UsbStorageUpdateModel> offeringModel(QString *stick);

    PrivateBus m_bus;
    std::unique_ptr<FakeRauc> m_rauc;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<CommandRecorder> m_reboot;
};

void tst_UsbStorageUpdateModel::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    m_rauc = std::make_unique<FakeRauc>(m_bus.address());
    QVERIFY(m_rauc->isRegistered());
}

void tst_UsbStorageUpdateModel::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_reboot = std::make_unique<CommandRecorder>(m_work->path(), QStringLiteral("reboot"));
    m_rauc->setSlots({{"rootfs.0", "booted"}, {"rootfs.1", "inactive"}});
    m_rauc->setSlotStatusReply(SlotStatusReply::Slots);
    m_rauc->setInstallRefused(false);
}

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
tst_UsbStorageUpdateModel::makeModel(bool rebootDisabled, const QString &runningVersion)
{
    UsbStorageUpdateModel::Options options;
    options.rebootProgram = m_reboot->program();
    options.rebootDisabled = rebootDisabled;
    if (!runningVersion.isEmpty())
        options.runningVersion = runningVersion;
    return std::make_unique<UsbStorageUpdateModel>(options);
}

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
    QTest::newRow("injected running version: the built one is another")
        << QStringList {"rauc_" + built + ".b"} << built << "20990101";
    QTest::newRow("greatest of two")
        << QStringList {"rauc_20201201.b", "rauc_20210301.b"} << "20210301" << QString();
    QTest::newRow("smaller version offered too")
        << QStringList {"rauc_2020.b"} << "2020" << QString();
    QTest::newRow("letters in the version")
        << QStringList {"rauc_2021beta.b", "RAUC_20210301.B"} << QString() << QString();
    QTest::newRow("upper-case prefix")
        << QStringList {"RAUC_20210301.b"} << "20210301" << QString();
    QTest::newRow("empty version") << QStringList {"rauc_.b"} << QString() << QString();
    QTest::newRow("other names") << QStringList {"rauc_20210301.bin", "update_20210301.b"}
                                 << QString() << QString();
    QTest::newRow("no update folder") << QStringList() << QString() << QString();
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
    QTest::addColumn<bool>("installRefused");
    QTest::addColumn<bool>("installs");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("logged");

    const SlotStates good = {{"rootfs.0", "inactive"}, {"rootfs.1", "booted"}};
    QTest::newRow("booted known slot") << SlotStatusReply::Slots << good << false << true << true
                                       << "rauc call 'Install' successful";
    QTest::newRow("unknown slot that is not booted")
        << SlotStatusReply::Slots
        << SlotStates {{"bootloader.0", "inactive"}, {"rootfs.0", "booted"}} << false << true
        << true << "got unsupported slot from 'GetSlotStatus' method: ";
    QTest::newRow("unknown booted slot")
        << SlotStatusReply::Slots << SlotStates {{"rootfs.0", "inactive"}, {"rescue.0", "booted"}}
        << false << false << false
        << "FileHandler: got unsupported slot from 'GetSlotStatus' method: ";
    QTest::newRow("later booted slot wins")
        << SlotStatusReply::Slots << SlotStates {{"rootfs.0", "booted"}, {"rescue.0", "booted"}}
        << false << false << false << "FileHandler: got unsupported slot";
    QTest::newRow("no booted slot")
        << SlotStatusReply::Slots << SlotStates {{"rootfs.0", "inactive"}, {"rootfs.1", "inactive"}}
        << false << false << false << "could not retrieve booted slot via 'GetSlotStatus' method";
    QTest::newRow("slot status error") << SlotStatusReply::Error << good << false << false << false
                                       << "error invoking 'GetSlotStatus' method: ";
    QTest::newRow("slot status without argument")
        << SlotStatusReply::NoArgument << good << false << false << false
        << "FileHandler: unexpected number of reply args in 'GetSlotStatus' method";
    QTest::newRow("slot status of another type")
        << SlotStatusReply::WrongType << good << false << false << false
        << "could not retrieve booted slot via 'GetSlotStatus' method";
    QTest::newRow("extra argument, slots still read")
        << SlotStatusReply::TwoArguments << good << false << true << true
        << "FileHandler: unexpected number of reply args in 'GetSlotStatus' method";
    QTest::newRow("install refused") << SlotStatusReply::Slots << good << true << true << false
                                     << "error invoking 'Install' method: ";
}

void tst_UsbStorageUpdateModel::beginUpdate()
{
    QFETCH(SlotStatusReply, reply);
    QFETCH(SlotStates, slotStates);
    QFETCH(bool, installRefused);
    QFETCH(bool, installs);
    QFETCH(bool, started);
    QFETCH(QString, logged);

    m_rauc->setSlots(slotStates);
    m_rauc->setSlotStatusReply(reply);
    m_rauc->setInstallRefused(installRefused);
    const QStringList installsBefore = m_rauc->installCalls();
    QString stick;
    auto model = offeringModel(&stick);
    QSignalSpy startedSpy(model.get(), &UsbStorageUpdateModel::updateStarted);
    LogCapture log("display.storage");

    model->beginUpdate();

    const QStringList newInstalls = m_rauc->installCalls().mid(installsBefore.size());
    if (installs)
        QCOMPARE(newInstalls,
                 QStringList {stick + QStringLiteral("/brevanto/update/rauc_20210301.b")});
    else
        QCOMPARE(newInstalls, QStringList());
    QCOMPARE(startedSpy.count(), started ? 1 : 0);
    QVERIFY2(log.contains(logged), qPrintable(log.all()));
}

void tst_UsbStorageUpdateModel::completedRestartsBoard_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("updates"); // beginUpdate calls before Completed
    QTest::addColumn<bool>("rebootDisabled");
    QTest::addColumn<QByteArray>("noRebootVariable"); // DISPLAY_NO_REBOOT at the restart
    QTest::addColumn<int>("reboots");

    QTest::newRow("installed") << 0 << 1 << false << QByteArray() << 1;
    QTest::newRow("installation failed") << 1 << 1 << false << QByteArray() << 1;
    QTest::newRow("update pressed twice restarts once") << 0 << 2 << false << QByteArray() << 1;
    QTest::newRow("no update begun") << 0 << 0 << false << QByteArray() << 0;
    QTest::newRow("DISPLAY_NO_REBOOT") << 0 << 1 << true << QByteArray() << 0;
    // The options can only add to the variable, never lift it.
    QTest::newRow("variable wins over the options") << 0 << 1 << false << QByteArray("1") << 0;
}

void tst_UsbStorageUpdateModel::completedRestartsBoard()
{
    QFETCH(int, result);
    QFETCH(int, updates);
    QFETCH(bool, rebootDisabled);
    QFETCH(QByteArray, noRebootVariable);
    QFETCH(int, reboots);

    // The restart is a recorder here, so the variable may be lifted.
    const QByteArray saved = qgetenv("DISPLAY_NO_REBOOT");
    const auto restore = qScopeGuard(
        [saved] { qputenv("DISPLAY_NO_REBOOT", saved.isNull() ? QByteArray("1") : saved); });
    if (noRebootVariable.isNull())
        qunsetenv("DISPLAY_NO_REBOOT");
    else
        qputenv("DISPLAY_NO_REBOOT", noRebootVariable);

    const QString stick = makeStick({QStringLiteral("rauc_20210301.b")});
    auto model = makeModel(rebootDisabled);
    model->findUpdateBundle(stick);
    for (int i = 0; i < updates; ++i)
        model->beginUpdate();
    // A second model with the restart switched off logs when "Completed"
    // reaches it; it subscribed last, so by then the model under test has
    // had the signal too.
    auto witness = makeModel(true);
    witness->findUpdateBundle(stick);
    witness->beginUpdate();
    LogCapture log("display.storage");

    m_rauc->emitCompleted(result);

    QTRY_VERIFY2(log.contains(QStringLiteral("DISPLAY_NO_REBOOT=1, not restarting")),
                 qPrintable(log.all()));
    QCOMPARE(m_reboot->calls().size(), reboots);
    if (reboots)
        QCOMPARE(m_reboot->calls().constFirst(), QStringList());
}

STORAGE_TEST_MAIN(tst_UsbStorageUpdateModel)
#include "tst_usbstorageupdatemodel.moc"
