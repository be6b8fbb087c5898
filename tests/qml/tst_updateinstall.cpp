// An update from a USB stick as the user sees it, through the real main
// window, the stick watcher on a fake UDisks2 and RAUC's own service on a
// private bus: the prompt, the busy overlay following RAUC's progress, and
// then either the restart (a log line with DISPLAY_NO_REBOOT=1) or a failure
// message with RAUC's explanation that stays until the user closes it.
// Sticks are tmpfs mounts in the test's private mount namespace, where RAUC
// mounts the bundles too.

#include "displayruntime.h"
#include "fakeudisks2.h"
#include "mountnamespace.h"
#include "privatebus.h"
#include "realrauc.h"
#include "testport.h"
#include "trans.h"
#include "uiharness.h"
#include "usbstoragehandler.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString bundleName = QStringLiteral("rauc_20210301.b");
const QString restartLine = QStringLiteral("DISPLAY_NO_REBOOT=1, not restarting");

} // namespace

class tst_UpdateInstall : public QObject
{
    Q_OBJECT

private slots:
    void progressShown(const QString &text) { m_progress << text; }

    void initTestCase();
    void cleanupTestCase();

    void stickPulledBeforeUpdate();
    void failedInstallationIsShownUntilClosed();
    void goodBundleRestartsBoard();

private:
    bool makeStick(const QString &name, const QString &compatible);
    void plug(const QString &name);
    void unplug(const QString &name);
    bool offered();
    // Every text the busy overlay's percentage shows from now on.
    void recordProgress();

    PrivateBus m_bus;
    QTemporaryDir m_work;
    std::unique_ptr<FakeUDisks2> m_udisks;
    std::unique_ptr<RealRauc> m_rauc;
    std::unique_ptr<UiHarness> ui;
    QStringList m_mounts;
    QStringList m_progress;
};

bool tst_UpdateInstall::makeStick(const QString &name, const QString &compatible)
{
    const QString root = m_work.filePath(name);
    QString error;
    if (!QDir().mkpath(root) ||
        !MountNamespace::mountTmpfs(root, QStringLiteral("size=16m"), &error)) {
        qWarning() << name << error;
        return false;
    }
    m_mounts << root;
    if (!QDir(root).mkpath(QStringLiteral("brevanto/update")))
        return false;
    if (!m_rauc->makeBundle(root + QStringLiteral("/brevanto/update/") + bundleName, compatible,
                            RealRauc::Signer::Board, &error)) {
        qWarning() << error;
        return false;
    }
    return true;
}

void tst_UpdateInstall::initTestCase()
{
    if (!MountNamespace::isActive())
        QSKIP(qPrintable(
            QStringLiteral("sticks and RAUC's bundle mounts need the private mount namespace: ") +
            MountNamespace::whyInactive()));
    QVERIFY2(RealRauc::missingPrograms().isEmpty(),
             qPrintable(QStringLiteral("not installed: ") + RealRauc::missingPrograms()));
    QVERIFY(m_work.isValid());
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    m_udisks = std::make_unique<FakeUDisks2>(m_bus.address());
    QVERIFY(m_udisks->isRegistered());

    const QString raucFolder = m_work.filePath(QStringLiteral("rauc"));
    QVERIFY(QDir().mkpath(raucFolder));
    m_rauc = std::make_unique<RealRauc>(raucFolder);
    QVERIFY2(m_rauc->prepare(&error), qPrintable(error));
    QVERIFY(makeStick(QStringLiteral("GOOD"), RealRauc::compatible));
    QVERIFY(makeStick(
        QStringLiteral("OTHERBOARD"),
        QStringLiteral(
            "another-board-of-the-range-whose-name-is-longer-than-any-the-display-has-room-for")));
    QVERIFY2(m_rauc->start(&error), qPrintable(error));

    ui = std::make_unique<UiHarness>(testCanPort());
    QVERIFY(ui->start());
}

void tst_UpdateInstall::cleanupTestCase()
{
    ui.reset();
    m_rauc.reset();
    for (const QString &mount : qAsConst(m_mounts))
        MountNamespace::unmount(mount);
}

void tst_UpdateInstall::plug(const QString &name)
{
    m_udisks->plug(FakeUDisks2::blockDevice(name.toLower()),
                   {FakeUDisks2::Kind::Filesystem, m_work.filePath(name), false});
}

void tst_UpdateInstall::unplug(const QString &name)
{
    m_udisks->unplug(FakeUDisks2::blockDevice(name.toLower()));
}

bool tst_UpdateInstall::offered()
{
    return QTest::qWaitFor([this] { return ui->isShown(QStringLiteral("updateOfferText")); },
                           5000) &&
           ui->read("updateOfferText", "text").toString() ==
               QStringLiteral("Update from version 20210122 to 20210301 is possible.");
}

void tst_UpdateInstall::recordProgress()
{
    m_progress.clear();
    auto *text = qobject_cast<QQuickItem *>(ui->item(QStringLiteral("pendingProgress")));
    QVERIFY(text);
    disconnect(text, nullptr, this, nullptr);
    // A QQuickText's textChanged carries the new text.
    connect(text, SIGNAL(textChanged(QString)), this, SLOT(progressShown(QString)));
}

// The stick goes while the prompt is up: "Update" closes the prompt with a
// message in the display's language, and RAUC is not asked.
void tst_UpdateInstall::stickPulledBeforeUpdate()
{
    QVERIFY(ui->sendMenu(ui->key("operationMenu"), 0, 0, 0));
    QTRY_COMPARE(ui->runtime().trans().getCurrentLanguage(), QStringLiteral("de"));
    plug(QStringLiteral("GOOD"));
    QVERIFY(offered());
    QSignalSpy present(&ui->runtime().usbStorageHandler(), &UsbStorageHandler::stickPresent);
    unplug(QStringLiteral("GOOD"));
    QTRY_COMPARE(present.count(), 1);
    // The prompt stays up after the stick has gone.
    QVERIFY(ui->isShown(QStringLiteral("updateOfferText")));
    ui->clearLog();
    QVERIFY(ui->tapItem(QStringLiteral("updateStartButton")));

    QTRY_VERIFY(ui->isShown(QStringLiteral("pendingMessage")));
    QVERIFY(!ui->isShown(QStringLiteral("updateOfferText")));
    QCOMPARE(ui->read("pendingTitle", "text").toString(),
             QStringLiteral("Aktualisierung fehlgeschlagen"));
    QVERIFY2(ui->read("pendingMessage", "text")
                 .toString()
                 .contains(QStringLiteral("keine Aktualisierungsdatei")),
             qPrintable(ui->read("pendingMessage", "text").toString()));
    QVERIFY(ui->log().filter(QStringLiteral("calling rauc")).isEmpty());
    ui->screenshot(QStringLiteral("update-no-bundle-de"));

    QVERIFY(ui->tapItem(QStringLiteral("pendingCloseButton")));
    QTRY_VERIFY(!ui->isShown(QStringLiteral("pendingMessage")));
    QVERIFY(ui->sendMenu(ui->key("operationMenu"), 0, 0, 1));
    QTRY_COMPARE(ui->runtime().trans().getCurrentLanguage(), QStringLiteral("gb"));
}

// RAUC takes the bundle, shows its progress and then refuses it (made for
// another board): the overlay turns into a message with RAUC's words, which
// a page switch does not take away, and the board is not restarted.
void tst_UpdateInstall::failedInstallationIsShownUntilClosed()
{
    plug(QStringLiteral("OTHERBOARD"));
    QVERIFY(offered());
    recordProgress();
    ui->clearLog();

    QVERIFY(ui->tapItem(QStringLiteral("updateStartButton")));
    QTRY_VERIFY_WITH_TIMEOUT(ui->isShown(QStringLiteral("pendingMessage")), 30000);
    QVERIFY(!ui->isShown(QStringLiteral("updateOfferText")));
    QVERIFY2(!m_progress.isEmpty(), "no progress shown before the failure");
    QCOMPARE(ui->read("pendingTitle", "text").toString(), QStringLiteral("Update failed"));
    const QString message = ui->read("pendingMessage", "text").toString();
    QVERIFY2(message.contains(QStringLiteral("Compatible mismatch")), qPrintable(message));
    QVERIFY(message.startsWith(QStringLiteral("The update was not installed")));
    // The technician needs all of RAUC's reason, however long.
    QVERIFY2(!ui->read("pendingMessage", "truncated").toBool(), qPrintable(message));
    QVERIFY(!ui->isShown(QStringLiteral("pendingProgress")));
    ui->screenshot(QStringLiteral("update-failed"));

    // The controller switches pages: the message stays on top of the new page.
    QVERIFY(ui->sendMenu(ui->key("mainMenu"), 0, 1));
    QVERIFY(ui->waitForPage(ui->key("mainMenu")));
    QVERIFY(ui->isShown(QStringLiteral("pendingMessage")));
    ui->screenshot(QStringLiteral("update-failed-after-page-switch"));

    // Its one button closes it; the user is on the page the controller chose.
    QVERIFY(ui->tapItem(QStringLiteral("pendingCloseButton")));
    QTRY_VERIFY(!ui->isShown(QStringLiteral("pendingMessage")));
    QVERIFY(!ui->isShown(QStringLiteral("pendingTitle")));
    QCOMPARE(ui->currentPage(), ui->key("mainMenu"));
    QVERIFY2(ui->log().filter(restartLine).isEmpty(), qPrintable(ui->log().join('\n')));
    ui->screenshot(QStringLiteral("update-failed-closed"));
    unplug(QStringLiteral("OTHERBOARD"));
}

// RAUC installs the bundle into the free slot while the overlay counts up,
// and "Completed" restarts the board.
void tst_UpdateInstall::goodBundleRestartsBoard()
{
    QVERIFY(ui->sendMenu(ui->key("operationMenu")));
    QVERIFY(m_rauc->clearSlot(1));
    plug(QStringLiteral("GOOD"));
    QVERIFY(offered());
    recordProgress();
    ui->clearLog();

    QVERIFY(ui->tapItem(QStringLiteral("updateStartButton")));
    QTRY_VERIFY(ui->isShown(QStringLiteral("pendingTitle")));
    QCOMPARE(ui->read("pendingTitle", "text").toString(), QStringLiteral("Update pending"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_progress.isEmpty(), 30000);
    ui->screenshot(QStringLiteral("update-progress"));

    QTRY_VERIFY_WITH_TIMEOUT(!ui->log().filter(restartLine).isEmpty(), 30000);
    m_progress.removeDuplicates();
    QVERIFY2(m_progress.size() >= 2, qPrintable(m_progress.join(QLatin1String(", "))));
    QCOMPARE(ui->read("pendingProgress", "text").toString(), QStringLiteral("100 %"));
    QVERIFY(ui->isShown(QStringLiteral("pendingTitle")));
    QVERIFY(!ui->isShown(QStringLiteral("pendingMessage")));
    QFile slot(m_rauc->slotFile(1));
    QVERIFY(slot.open(QIODevice::ReadOnly));
    QVERIFY(slot.read(m_rauc->image().size()) == m_rauc->image());
    ui->screenshot(QStringLiteral("update-installed"));
}

int main(int argc, char *argv[])
{
    MountNamespace::enter();
    // RAUC really installs here: the restart must stay a log line.
    qputenv("DISPLAY_NO_REBOOT", "1");
    QGuiApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_UpdateInstall tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_updateinstall.moc"
