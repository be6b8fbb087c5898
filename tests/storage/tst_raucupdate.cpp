#include "fakelogin1.h"
#include "logcapture.h"
#include "mountnamespace.h"
#include "privatebus.h"
#include "realrauc.h"
#include "storagedbus.h"
#include "storagetestmain.h"
#include "usbstorageupdatemodel.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The update model against RAUC's own service on a private bus: bundles made
// by "rauc bundle" on a stick folder, installed into a slot that is an image
// file. RAUC's verdicts (wrong board, unknown signer, damaged file, busy) are
// its own. The restart is asked of a fake systemd-logind on the same bus.

namespace {

// Hears RAUC's "Completed" on the test's side, to know that RAUC has finished
// whatever the model made of it.
class CompletedWitness : public QObject
{
    Q_OBJECT

public:
    QList<int> results;

public slots:
    void completed(int result) { results << result; }
};

const QString bundleName = QStringLiteral("rauc_20210301.b");

// Runs an action once, at the moment a log line containing a text is
// written, in the middle of the code that writes it: the way to slip another
// client's request in between two of the model's calls. Chains to the
// handler before it (a LogCapture).
class LogHook
{
public:
    LogHook(const QString &text, std::function<void()> action)
    {
        s_text = text;
        s_action = std::move(action);
        s_previous = qInstallMessageHandler(&LogHook::handle);
    }
    ~LogHook()
    {
        qInstallMessageHandler(s_previous);
        s_action = nullptr;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_action && message.contains(s_text)) {
            const std::function<void()> action = std::move(s_action);
            s_action = nullptr;
            action();
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline QString s_text;
    static inline std::function<void()> s_action;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

class tst_RaucUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void install_data();
    void install();
    void anotherClientsInstallation();

private:
    QString stick(const QString &name) const;
    std::unique_ptr<UsbStorageUpdateModel> makeModel(bool rebootDisabled = false);
    QByteArray slotContent() const;

    PrivateBus m_bus;
    QTemporaryDir m_work;
    std::unique_ptr<RealRauc> m_rauc;
    CompletedWitness m_witness;
    std::unique_ptr<FakeLogin1> m_login1;
};

void tst_RaucUpdate::initTestCase()
{
    if (!MountNamespace::isActive())
        QSKIP(qPrintable(QStringLiteral("RAUC mounts each bundle, which needs the private mount "
                                        "namespace: ") +
                         MountNamespace::whyInactive()));
    // The programs come with scripts/packages.txt: their absence is a fault.
    QVERIFY2(RealRauc::missingPrograms().isEmpty(),
             qPrintable(QStringLiteral("not installed: ") + RealRauc::missingPrograms()));
    QVERIFY(m_work.isValid());
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));

    m_rauc = std::make_unique<RealRauc>(m_work.filePath(QStringLiteral("rauc")));
    QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("rauc"))));
    QVERIFY2(m_rauc->prepare(&error), qPrintable(error));
    const struct
    {
        const char *stick;
        QString compatible;
        RealRauc::Signer signer;
    } bundles[] = {
        {"good", RealRauc::compatible, RealRauc::Signer::Board},
        {"otherBoard", QStringLiteral("another-board"), RealRauc::Signer::Board},
        {"otherKey", RealRauc::compatible, RealRauc::Signer::Stranger},
    };
    for (const auto &bundle : bundles) {
        const QString folder =
            stick(QLatin1String(bundle.stick)) + QStringLiteral("/brevanto/update");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY2(m_rauc->makeBundle(folder + QLatin1Char('/') + bundleName, bundle.compatible,
                                    bundle.signer, &error),
                 qPrintable(error));
    }
    // A copy broken off halfway.
    const QString truncated =
        stick(QStringLiteral("truncated")) + QStringLiteral("/brevanto/update");
    QVERIFY(QDir().mkpath(truncated));
    QVERIFY(QFile::copy(stick(QStringLiteral("good")) + QStringLiteral("/brevanto/update/") +
                            bundleName,
                        truncated + QLatin1Char('/') + bundleName));
    QFile cut(truncated + QLatin1Char('/') + bundleName);
    QVERIFY(cut.resize(cut.size() / 2));

    QVERIFY2(m_rauc->start(&error), qPrintable(error));
    m_login1 = std::make_unique<FakeLogin1>(m_bus.address());
    QVERIFY(m_login1->answersOnSystemBus());
    QVERIFY(QDBusConnection::systemBus().connect(Rauc::service, Rauc::path,
                                                 Rauc::installerInterface, Rauc::completed,
                                                 &m_witness, SLOT(completed(int))));
}

void tst_RaucUpdate::init()
{
    m_login1->clear();
    QVERIFY(m_rauc->clearSlot(1));
    m_witness.results.clear();
}

void tst_RaucUpdate::cleanup()
{
    if (QTest::currentTestFailed())
        qWarning().noquote() << "RAUC's log:\n" << m_rauc->log().right(3000);
}

QString tst_RaucUpdate::stick(const QString &name) const
{
    return m_work.filePath(QStringLiteral("sticks/") + name);
}

std::unique_ptr<UsbStorageUpdateModel> tst_RaucUpdate::makeModel(bool rebootDisabled)
{
    UsbStorageUpdateModel::Options options;
    options.restart.disabled = rebootDisabled;
    return std::make_unique<UsbStorageUpdateModel>(options);
}

QByteArray tst_RaucUpdate::slotContent() const
{
    QFile slot(m_rauc->slotFile(1));
    return slot.open(QIODevice::ReadOnly) ? slot.read(m_rauc->image().size()) : QByteArray();
}

void tst_RaucUpdate::install_data()
{
    QTest::addColumn<QString>("stick");
    QTest::addColumn<bool>("pressAgain"); // while asking RAUC and while it installs
    QTest::addColumn<bool>("rebootDisabled");
    QTest::addColumn<QByteArray>("noRebootVariable"); // DISPLAY_NO_REBOOT at the restart
    QTest::addColumn<QString>("error");               // part of RAUC's LastError; empty: installed
    QTest::addColumn<int>("reboots");

    QTest::newRow("good bundle") << "good" << false << false << QByteArray() << QString() << 1;
    QTest::newRow("update pressed again during the attempt")
        << "good" << true << false << QByteArray() << QString() << 1;
    QTest::newRow("restart disabled in the options")
        << "good" << false << true << QByteArray() << QString() << 0;
    // The options can only add to the variable, never lift it.
    QTest::newRow("DISPLAY_NO_REBOOT wins over the options")
        << "good" << false << false << QByteArray("1") << QString() << 0;
    QTest::newRow("bundle for another board")
        << "otherBoard" << false << false << QByteArray() << "Compatible mismatch" << 0;
    QTest::newRow("bundle signed by another key")
        << "otherKey" << false << false << QByteArray() << "signature" << 0;
    QTest::newRow("truncated bundle")
        << "truncated" << false << false << QByteArray() << "bundle" << 0;
}

void tst_RaucUpdate::install()
{
    QFETCH(QString, stick);
    QFETCH(bool, pressAgain);
    QFETCH(bool, rebootDisabled);
    QFETCH(QByteArray, noRebootVariable);
    QFETCH(QString, error);
    QFETCH(int, reboots);

    // The restart goes to the fake logind here, so the variable may be lifted.
    QVERIFY(m_login1->answersOnSystemBus());
    const QByteArray saved = qgetenv("DISPLAY_NO_REBOOT");
    const auto restore = qScopeGuard(
        [saved] { qputenv("DISPLAY_NO_REBOOT", saved.isNull() ? QByteArray("1") : saved); });
    if (noRebootVariable.isNull())
        qunsetenv("DISPLAY_NO_REBOOT");
    else
        qputenv("DISPLAY_NO_REBOOT", noRebootVariable);

    auto model = makeModel(rebootDisabled);
    QSignalSpy ready(model.get(), &UsbStorageUpdateModel::updateReady);
    QSignalSpy started(model.get(), &UsbStorageUpdateModel::updateStarted);
    QSignalSpy progress(model.get(), &UsbStorageUpdateModel::updateProgress);
    QSignalSpy failed(model.get(), &UsbStorageUpdateModel::updateFailed);
    if (pressAgain)
        connect(model.get(), &UsbStorageUpdateModel::updateStarted, model.get(),
                &UsbStorageUpdateModel::beginUpdate);
    LogCapture log("display.storage");

    model->findUpdateBundle(this->stick(stick));
    QCOMPARE(ready.count(), 1);
    model->beginUpdate();
    if (pressAgain)
        model->beginUpdate();
    // Nothing blocks: the answers come while the event loop runs.
    QCOMPARE(started.count(), 0);

    // RAUC takes every one of these bundles and finds the fault while installing.
    QTRY_COMPARE_WITH_TIMEOUT(m_witness.results.size(), 1, 30000);
    QCOMPARE(started.count(), 1);
    if (error.isEmpty()) {
        QCOMPARE(m_witness.results.constFirst(), 0);
        QVERIFY(slotContent() == m_rauc->image());
        // The model asks RAUC for the outcome after the witness heard it: on a
        // busy machine that answer may take seconds.
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains(QStringLiteral("onFinishedUpdate: ")),
                                  qPrintable(log.all()), 30000);
        QCOMPARE(m_login1->reboots().size(), reboots);
        if (reboots == 0)
            QVERIFY(log.contains(QStringLiteral("DISPLAY_NO_REBOOT=1, not restarting")));
        QCOMPARE(failed.count(), 0);
        QList<int> percentages;
        for (const QList<QVariant> &step : qAsConst(progress)) {
            if (!percentages.contains(step.at(0).toInt()))
                percentages << step.at(0).toInt();
        }
        QVERIFY2(percentages.size() >= 2, qPrintable(log.all()));
    } else {
        QVERIFY(m_witness.results.constFirst() != 0);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 30000);
        const QString text = failed.at(0).at(0).toString();
        QVERIFY2(text.contains(error, Qt::CaseInsensitive), qPrintable(text));
        QCOMPARE(m_login1->reboots().size(), 0);
        QVERIFY(slotContent() != m_rauc->image());
        // The offer is gone until the stick comes again.
        model->beginUpdate();
        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.at(1).at(0).toString(), QStringLiteral("no update bundle"));
        model->findUpdateBundle(this->stick(stick));
        QCOMPARE(ready.count(), 2);
    }
}

// RAUC installs for another client, which starts just after the model has
// read the slot status: RAUC refuses the model's request at once, and the
// model passes none of the other installation on and restarts for none of it.
void tst_RaucUpdate::anotherClientsInstallation()
{
    const QString good = stick(QStringLiteral("good"));
    auto model = makeModel();
    QSignalSpy started(model.get(), &UsbStorageUpdateModel::updateStarted);
    QSignalSpy progress(model.get(), &UsbStorageUpdateModel::updateProgress);
    QSignalSpy failed(model.get(), &UsbStorageUpdateModel::updateFailed);
    LogCapture log("display.storage");
    QDBusConnection other =
        QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("another-client"));
    auto disconnect =
        qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("another-client")); });
    QDBusMessage install = QDBusMessage::createMethodCall(Rauc::service, Rauc::path,
                                                          Rauc::installerInterface, Rauc::install);
    install << QString(good + QStringLiteral("/brevanto/update/") + bundleName);

    // The other installation hangs: its slot is a pipe nobody reads yet.
    QVERIFY(QFile::remove(m_rauc->slotFile(1)));
    QCOMPARE(::mkfifo(QFile::encodeName(m_rauc->slotFile(1)).constData(), 0600), 0);
    QDBusMessage otherReply;
    model->findUpdateBundle(good);
    {
        LogHook hook(QStringLiteral("UPDATE FILE: "), [&] { otherReply = other.call(install); });
        model->beginUpdate();
        QTRY_COMPARE(failed.count(), 1);
    }
    QCOMPARE(otherReply.type(), QDBusMessage::ReplyMessage);
    QVERIFY2(failed.at(0).at(0).toString().contains(QStringLiteral("Already processing")),
             qPrintable(failed.at(0).at(0).toString()));
    QVERIFY2(log.contains(QStringLiteral("error invoking 'Install' method: ")),
             qPrintable(log.all()));
    QCOMPARE(started.count(), 0);

    // Read the pipe empty: the other installation ends (a pipe cannot be
    // synced, so it fails).
    const int pipe = ::open(QFile::encodeName(m_rauc->slotFile(1)).constData(), O_RDONLY);
    QVERIFY(pipe >= 0);
    char buffer[65536];
    qint64 total = 0;
    for (ssize_t got; (got = ::read(pipe, buffer, sizeof buffer)) > 0;)
        total += got;
    ::close(pipe);
    QCOMPARE(total, qint64(m_rauc->image().size()));
    QTRY_COMPARE_WITH_TIMEOUT(m_witness.results.size(), 1, 30000);
    QVERIFY(m_witness.results.at(0) != 0);
    QTRY_COMPARE(log.lines().filter(QStringLiteral("no installation of ours")).size(), 1);
    QCOMPARE(failed.count(), 1);

    // With the offer on screen again, the other client installs successfully.
    QVERIFY(m_rauc->clearSlot(1));
    model->findUpdateBundle(good);
    QCOMPARE(other.call(install).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(m_witness.results.size(), 2, 30000);
    QCOMPARE(m_witness.results.at(1), 0);
    QTRY_COMPARE(log.lines().filter(QStringLiteral("no installation of ours")).size(), 2);
    QCOMPARE(m_login1->reboots().size(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(started.count(), 0);
    QCOMPARE(progress.count(), 0);
}

STORAGE_TEST_MAIN(tst_RaucUpdate)
#include "tst_raucupdate.moc"
