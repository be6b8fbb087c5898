#include "displayruntime.h"
#include "fakeudisks2.h"
#include "mountnamespace.h"
#include "privatebus.h"
#include "usbstoragemedialistmodel.h"
#include "usbstorageupdatemodel.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

// The start-up wiring of the stick watcher to the two models: a stick with
// an update bundle and media first makes the update model offer the bundle,
// then fills the media list; its removal resets the offer silently and
// empties the list. Only acceptable sticks are plugged here: the watcher
// runs with its production mount program.
class tst_StorageWiring : public QObject
{
    Q_OBJECT

private slots:
    void stickReachesBothModels();
};

void tst_StorageWiring::stickReachesBothModels()
{
    if (!MountNamespace::isActive())
        QSKIP(qPrintable(
            QStringLiteral(
                "the stick is a tmpfs in a private mount namespace, not available here: ") +
            MountNamespace::whyInactive()));
    PrivateBus bus;
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    FakeUDisks2 udisks(bus.address());
    QVERIFY(udisks.isRegistered());

    QTemporaryDir work;
    const QString stick = work.filePath(QStringLiteral("STICK"));
    QVERIFY(QDir().mkpath(stick));
    QVERIFY2(MountNamespace::mountTmpfs(stick, QStringLiteral("size=1m"), &error),
             qPrintable(error));
    auto unmount = qScopeGuard([&] { MountNamespace::unmount(stick); });
    QVERIFY(QDir(stick).mkpath(QStringLiteral("brevanto/media")));
    QVERIFY(QDir(stick).mkpath(QStringLiteral("brevanto/update")));
    for (const char *name : {"brevanto/media/beach.jpg", "brevanto/update/rauc_20210301.b"}) {
        QFile file(stick + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    DisplayRuntime::Options options;
    options.startMixer = false;
    options.registryOverrides = QStringLiteral("demoMode=1");
    DisplayRuntime runtime(options);
    UsbStorageMediaListModel &media = runtime.usbStorageMediaFiles();
    UsbStorageUpdateModel &update = runtime.usbStorageUpdateFile();
    QStringList events;
    connect(&update, &UsbStorageUpdateModel::updateReady, this,
            [&](const QString &, const QString &version) {
                events << QStringLiteral("ready ") + version;
            });
    connect(&update, &UsbStorageUpdateModel::updateSkipped, this,
            [&](const QString &path) { events << QStringLiteral("skipped ") + path; });
    connect(&media, &UsbStorageMediaListModel::dataToShow, this,
            [&](bool show) { events << QStringLiteral("show %1").arg(show); });

    const QString device = FakeUDisks2::blockDevice(QStringLiteral("sda1"));
    udisks.plug(device, {FakeUDisks2::Kind::Filesystem, stick, false});
    QTRY_COMPARE(events, (QStringList {"ready 20210301", "show 1"}));
    QCOMPARE(media.rowCount(), 1);
    QCOMPARE(media.data(media.index(0), UsbStorageMediaListModel::FilePathRole).toString(),
             stick + QStringLiteral("/brevanto/media/beach.jpg"));

    udisks.unplug(device);
    QTRY_COMPARE(events.size(), 3);
    QCOMPARE(events.last(), QStringLiteral("show 0"));
    QCOMPARE(media.rowCount(), 0);
    // The offer is gone without a signal: the prompt's "Cancel" now reports no stick.
    update.cancelUpdate();
    QCOMPARE(events.last(), QStringLiteral("skipped "));
}

int main(int argc, char *argv[])
{
    MountNamespace::enter();
    qputenv("DISPLAY_NO_REBOOT", "1");
    QGuiApplication app(argc, argv);
    tst_StorageWiring tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_storagewiring.moc"
