/*
 * Saves service reports to throwaway sticks and checks what ends up on them. One test runs the
 * whole path: a peer and the display's CAN link exchange frames, the trace records them, and the
 * saved folder is read back by the parser here and by the simulator program. The others call the
 * writer directly with made-up content, to cut a write short at a chosen byte, to offer it
 * unsuitable folders, or to replay the saved log on the bus. A last one checks only the wording of
 * the status texts. The stick tests skip themselves when no private mount namespace is active.
 */
#include "bustrace.h"
#include "canpeer.h"
#include "caninterface.h"
#include "defines.h"
#include "logring.h"
#include "mountnamespace.h"
#include "registrykeys.h"
#include "servicereport.h"
#include "servicereportwriter.h"
#include "storagetestmain.h"
#include "testport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// QSKIP returns from the function it is expanded in. This therefore has to be a macro and stand
// directly in the test body; a helper function would return to a test that carries on.
#define REQUIRE_NAMESPACE()                                                                        \
    if (!MountNamespace::isActive())                                                               \
    QSKIP(qPrintable(QStringLiteral("sticks are tmpfs mounts in a private mount namespace, "       \
                                    "not available here: ") +                                      \
                     MountNamespace::whyInactive()))

// The peer, the display's link and the simulator process all derive their bus name from this port,
// which is how they meet.
static const quint16 port = testCanPort();

// The service report saved onto a stick (a tmpfs in a private mount
// namespace) and read back as a technician's laptop would: the bus log
// parses, holds the recorded frames and no code, and replays.
class tst_ServiceReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesAReportThatReadsBack();
    void failedWriteLeavesNoFinishedFolder_data();
    void failedWriteLeavesNoFinishedFolder();
    void writesOnlyOnTheSticksOwnFilesystem_data();
    void writesOnlyOnTheSticksOwnFilesystem();
    void savedLogReplaysAndReadsWithCanUtils();
    void overlayWordsTheStatus_data();
    void overlayWordsTheStatus();

private:
    // Returns the mount point, or an empty string when the mount failed, so callers have to check
    // the result.
    QString makeStick(const QString &name, bool serviceFolder = true);
    static ServiceReportWriter::Content syntheticContent(int frames);

    struct Frame
    {
        QString id;
        QByteArray data;
    };
    // On success *error is left as it was, so pass in an empty string and test it afterwards.
    static QVector<Frame> parseBusLog(const QString &path, QString *error);

    Defines m_registry;
    std::unique_ptr<QTemporaryDir> m_work;
    // Mount points in the order they were mounted; cleanup() depends on that order.
    QStringList m_mounts;
};

// Fixed time of every report, which makes the folder name predictable: 2026-12-13_181500.
static const QDateTime stamp(QDate(2026, 12, 13), QTime(18, 15, 0));

void tst_ServiceReport::initTestCase()
{
    // Installed before any test logs, because display.log is later searched for a line that a test
    // writes.
    LogRing::install();
}

void tst_ServiceReport::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
}

void tst_ServiceReport::cleanup()
{
    // Newest mount first: the service-mount layout has a second tmpfs inside the stick, and the
    // stick stays busy until that one is gone. The temporary folder is removed last, since a
    // directory cannot be deleted while something is mounted on it.
    for (auto it = m_mounts.crbegin(); it != m_mounts.crend(); ++it)
        MountNamespace::unmount(*it);
    m_mounts.clear();
    m_work.reset();
}

QString tst_ServiceReport::makeStick(const QString &name, bool serviceFolder)
{
    const QString root = m_work->filePath(name);
    QString error;
    if (!QDir().mkpath(root) ||
        !MountNamespace::mountTmpfs(root, QStringLiteral("size=8m"), &error)) {
        qWarning() << "no stick:" << error;
        return {};
    }
    // Noted as soon as the mount exists, so cleanup() takes it down even if the test fails further
    // on.
    m_mounts << root;
    // Made after the mount. Folders created before it would be hidden beneath the tmpfs.
    if (serviceFolder)
        QDir(root).mkpath(QStringLiteral("brevanto/service"));
    return root;
}

ServiceReportWriter::Content tst_ServiceReport::syntheticContent(int frames)
{
    ServiceReportWriter::Content content;
    // Microseconds. The cast comes before the multiplication because the product does not fit into
    // an int.
    content.trace.epochOffset = qint64(1765645200) * 1000000;
    for (int i = 0; i < frames; ++i) {
        BusTrace::Entry e;
        e.time = qint64(i) * 2000; // 2 ms apart
        // Every third frame, beginning with the first, is one the display sent on 64; the others
        // were received on 65.
        e.id = i % 3 ? 65 : 64;
        e.flags = i % 3 ? 0 : BusTrace::SentFlag;
        e.length = 8;
        // Byte 1 and byte 7 add up to 255 in every frame, and the replay test picks out its frames
        // by that. Frame 59 carries 59 and 196. Beyond 255 both wrap together: frame 300 carries
        // 44 and 211.
        const quint8 bytes[8] = {4, quint8(i), 0, 0, 1, 0, 1, quint8(255 - i)};
        std::copy(bytes, bytes + 8, e.data);
        content.trace.entries.append(e);
    }
    content.status = "softwareVersion: 20210122\nlinkState: linked\n";
    content.logLines =
        QStringList {QStringLiteral("2026-12-13 18:14:59.000 info display.can: connected")};
    return content;
}

// Reads a saved log into identifier and data pairs. A line like "(1765645200.002000) can0
// 041#04010000010001FE" gives the ID "041" and eight bytes. One line that does not match discards
// the whole result and names its number in *error, so a damaged log cannot pass as a short one.
QVector<tst_ServiceReport::Frame> tst_ServiceReport::parseBusLog(const QString &path,
                                                                 QString *error)
{
    // can-utils' "candump -l" line, as its tools read it.
    static const QRegularExpression line(QStringLiteral(
        "^\\((\\d{10})\\.(\\d{6})\\) can0 ([0-9A-F]{3}|[0-9A-F]{8})#((?:[0-9A-F]{2}){0,8}|R)$"));
    QVector<Frame> frames;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return frames;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // A file that ends in a newline splits into one empty last piece. An empty line anywhere
        // else goes on to the pattern and fails.
        if (lines.at(i).isEmpty() && i == lines.size() - 1)
            break;
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(lines.at(i)));
        if (!m.hasMatch()) {
            *error = QStringLiteral("line %1 does not parse: %2")
                         .arg(i + 1)
                         .arg(QString::fromLatin1(lines.at(i)));
            return {};
        }
        // For a remote frame the fourth capture is "R", which fromHex() skips, leaving empty data.
        frames.append({m.captured(3), QByteArray::fromHex(m.captured(4).toLatin1())});
    }
    return frames;
}

void tst_ServiceReport::savesAReportThatReadsBack()
{
    REQUIRE_NAMESPACE();
    const QString stick = makeStick(QStringLiteral("stick"));
    QVERIFY(!stick.isEmpty());

    // Declared before the link, which keeps a pointer to it through its options, so the trace is
    // destroyed after the link.
    BusTrace trace(m_registry);
    CANinterface::Options options;
    options.plugin = QStringLiteral("virtualcan");
    options.interface = CanPeer::interfaceFor(port);
    options.busTrace = &trace;
    CANinterface link(m_registry, options);
    CanPeer peer(port);
    // The peer joins first so that it sees the first frame the display sends.
    QVERIFY(peer.connect());
    link.connectCanBus();
    // This frame shows that the display's link is up on the bus. Variables sent before that could
    // be lost.
    QVERIFY(peer.waitForFrame(CanPeer::sealed({2, 0, 0, 0, 0, 0, 0}), 64));

    // The controller sends every code the PIN pages compare, and a plain
    // value; the display sends a new service code.
    QVector<quint32> codes;
    // Set up before the first frame goes out, so that no signal is missed.
    QSignalSpy values(&link, &CANinterface::canVariableValueMessage);
    for (const QString &key : codeKeys()) {
        // Each key gets its own code (61357, 62468, 63579 and so on), so a code found later in a
        // file tells which key it came from.
        const quint32 code = 61357 + quint32(codes.size()) * 1111;
        codes << code;
        const quint32 id = m_registry.value(key);
        // Byte 0 is 5, bytes 1 and 2 hold the variable's identifier and bytes 3 to 6 its value,
        // both with the high byte first. The code 61357 is 0xEFAD and travels as 00 00 EF AD.
        peer.send(65, CanPeer::bytes({5, int(id >> 8), int(id & 0xff), int(code >> 24),
                                      int(code >> 16 & 0xff), int(code >> 8 & 0xff),
                                      int(code & 0xff), 0}));
    }
    const quint32 volume = m_registry.value(QStringLiteral("audio_volumeTanning_value"));
    peer.send(65, CanPeer::bytes({5, int(volume >> 8), int(volume & 0xff), 0, 0, 0, 17, 0}));
    // One signal for each code and one for the volume. Waiting for all of them makes sure the
    // trace has the frames before the report is saved.
    QTRY_COMPARE(values.count(), codeKeys().size() + 1);
    const quint32 newCode = 97531;
    // Joins the list as well, so the searches below also cover a code that the display sent
    // itself.
    codes << newCode;
    link.setServiceCode(m_registry.value(QStringLiteral("service_ServiceCodeL1_value")),
                        QString::number(newCode));
    const quint32 l1 = m_registry.value(QStringLiteral("service_ServiceCodeL1_value"));
    // 97531 is 0x17CFB, hence the value bytes 00 01 7C FB. Waiting here makes sure the frame has
    // gone out before the snapshot.
    QVERIFY(peer.waitForFrame(
        CanPeer::sealed({5, int(l1 >> 8), int(l1 & 0xff), 0x00, 0x01, 0x7C, 0xFB}), 64));
    qCInfo(QLoggingCategory("display.test")) << "a line for display.log";

    ServiceReport::Options reportOptions;
    // The clock and the counters are passed in, so both the folder name and the line "framesIn:
    // 12" in status.txt are known in advance.
    reportOptions.now = [] { return stamp; };
    reportOptions.statistics = [] { return QVariantMap {{QStringLiteral("framesIn"), 12}}; };
    ServiceReport report(trace, link, reportOptions);
    QSignalSpy finished(&report, &ServiceReport::finished);
    report.save();
    // Without a stick save() does nothing: it does not even report a failure.
    QCOMPARE(finished.count(), 0); // no stick yet
    report.setServiceStick(true, stick);
    QVERIFY(report.serviceStickPresent());

    // save() takes its snapshot at once; so does this, with nothing between.
    const BusTrace::Snapshot expected = trace.snapshot();
    report.save();
    QVERIFY(report.saving());
    // The writing goes on after save() returns, and its end arrives through the event loop. The
    // signal carries success, the folder and the error text, in that order.
    QVERIFY(finished.wait(10000));
    QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(2).toString()));
    const QString folder = stick + QStringLiteral("/brevanto/service/2026-12-13_181500");
    QCOMPARE(finished.at(0).at(1).toString(), folder);
    QVERIFY(!report.saving());
    // The finished folder is the sole entry, so no .partial folder is left beside it.
    QCOMPARE(QDir(stick + QStringLiteral("/brevanto/service"))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList {QStringLiteral("2026-12-13_181500")});
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             (QStringList {"bus.log", "display.log", "status.txt"}));

    QString error;
    const QVector<Frame> frames = parseBusLog(folder + QStringLiteral("/bus.log"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The codes, the volume and the new code make size + 2 frames. The display's own first frame
    // comes on top, hence strictly more.
    QVERIFY(expected.entries.size() > codeKeys().size() + 2);
    QCOMPARE(frames.size(), expected.entries.size());
    // Puts a trace entry into the form the parser returns: 64 becomes "040", three upper-case hex
    // digits.
    const auto asFrame = [](const BusTrace::Entry &e) {
        return Frame {QStringLiteral("%1").arg(e.id, 3, 16, QLatin1Char('0')).toUpper(),
                      QByteArray(reinterpret_cast<const char *>(e.data), e.length)};
    };
    QCOMPARE(frames.first().id, asFrame(expected.entries.first()).id);
    QCOMPARE(frames.first().data, asFrame(expected.entries.first()).data);
    QCOMPARE(frames.last().id, asFrame(expected.entries.last()).id);
    QCOMPARE(frames.last().data, asFrame(expected.entries.last()).data);

    // No code in any file: not as value bytes of a frame, not as text.
    int masked = 0;
    for (const Frame &f : frames) {
        // Masking overwrites the four value bytes with the mark and leaves the identifier
        // readable, so the log still shows which variable was sent.
        if (f.data.size() == 8 && f.data.mid(3, 4) == QByteArray(4, char(BusTrace::mark)))
            ++masked;
        for (quint32 code : qAsConst(codes)) {
            // Padding to eight digits keeps the bytes aligned: "17cfb" becomes "00017cfb", which
            // is 00 01 7C FB.
            const QByteArray bytes =
                QByteArray::fromHex(QByteArray::number(code, 16).rightJustified(8, '0'));
            QVERIFY2(f.data.mid(3, 4) != bytes, qPrintable(QString::number(code)));
        }
    }
    // The codes from the controller and the one the display sent. A larger count would mean that a
    // plain value such as the volume was masked too.
    QCOMPARE(masked, codeKeys().size() + 1);

    // The laptop's reader sees the same: every code masked, the plain value
    // as the display showed it.
    QProcess reader;
    // BED_SIMULATOR has to be defined by the build as a string literal, the path of the program to
    // start.
    reader.start(QStringLiteral(BED_SIMULATOR), {QStringLiteral("--read-report"), folder});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    const QString reading = QString::fromLocal8Bit(reader.readAllStandardOutput());
    for (const QString &key : codeKeys())
        QVERIFY2(reading.contains(QStringLiteral("variable %1 = masked").arg(key)),
                 qPrintable(key));
    QVERIFY(reading.contains(QLatin1String("new code service_ServiceCodeL1_value = masked")));
    QVERIFY(reading.contains(QLatin1String("variable audio_volumeTanning_value = 17")));
    QVERIFY(reading.contains(QLatin1String("  softwareVersion: 20210122")));

    for (const QString &name : {QStringLiteral("status.txt"), QStringLiteral("display.log")}) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // In the text files a code would appear as decimal digits, so that is the form searched
        // for here.
        for (quint32 code : qAsConst(codes))
            QVERIFY2(!text.contains(QByteArray::number(code)), qPrintable(name));
    }

    QFile status(folder + QStringLiteral("/status.txt"));
    QVERIFY(status.open(QIODevice::ReadOnly));
    const QByteArray statusText = status.readAll();
    // status.txt joins three sources: the version the display reports, the state of the link and
    // the counters from the statistics option.
    QVERIFY(statusText.contains("softwareVersion: 20210122"));
    QVERIFY(statusText.contains("linkState: linked"));
    QVERIFY(statusText.contains("framesIn: 12"));
    QFile log(folder + QStringLiteral("/display.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("info display.test: a line for display.log"));

    // The same second again: a second folder beside the first.
    report.save();
    QVERIFY(finished.wait(10000));
    QVERIFY(finished.at(1).at(0).toBool());
    QCOMPARE(finished.at(1).at(1).toString(), folder + QStringLiteral("-2"));

    // The stick gone: nothing to save to.
    report.setServiceStick(false, QString());
    report.save();
    // saving() is false straight after the call, so no write was started.
    QVERIFY(!report.saving());
}

void tst_ServiceReport::failedWriteLeavesNoFinishedFolder_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("at once") << "start";
    QTest::newRow("in bus.log") << "bus";
    QTest::newRow("in status.txt") << "status";
    QTest::newRow("in display.log") << "display";
    QTest::newRow("last byte") << "last";
}

void tst_ServiceReport::failedWriteLeavesNoFinishedFolder()
{
    REQUIRE_NAMESPACE();
    QFETCH(QString, where);
    const QString stick = makeStick(QStringLiteral("stick"));
    QVERIFY(!stick.isEmpty());
    const ServiceReportWriter::Content content = syntheticContent(3000);

    // Adds up the report's size in the order the files are written: bus.log, status.txt,
    // display.log. 3000 lines of 46 bytes, 44 bytes of status and 52 bytes of log text make
    // 138096.
    QByteArray logText;
    for (const QString &line : content.logLines)
        logText += line.toUtf8() + '\n';
    qint64 busBytes = 0;
    for (const BusTrace::Entry &e : content.trace.entries)
        busBytes += ServiceReportWriter::candumpLine(e, content.trace.epochOffset, "can0").size();
    const qint64 total = busBytes + content.status.size() + logText.size();
    // Byte limits that cut the write at chosen places: 0, 69000, 138003, 138049 and 138095. The
    // last one is a single byte short of the whole report.
    const QHash<QString, qint64> limits = {{"start", 0},
                                           {"bus", busBytes / 2},
                                           {"status", busBytes + 3},
                                           {"display", busBytes + content.status.size() + 5},
                                           {"last", total - 1}};

    // A limit of 0 means no bytes at all, not "no limit"; the "at once" row relies on this.
    const ServiceReportWriter::Result failed =
        ServiceReportWriter({limits.value(where)}).write(stick, stamp, content);
    QVERIFY(!failed.ok);
    QVERIFY(!failed.error.isEmpty());
    const QDir service(stick + QStringLiteral("/brevanto/service"));
    // Whatever a failed write leaves behind must carry the .partial ending, so that nobody takes
    // it for a complete report. Leaving nothing is fine too.
    for (const QString &name : service.entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
        QVERIFY2(name.endsWith(QLatin1String(".partial")), qPrintable(name));

    // The same report with room for it: complete, under its own name.
    const ServiceReportWriter::Result written =
        ServiceReportWriter({total}).write(stick, stamp, content);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(QFileInfo(written.folder).fileName(), QStringLiteral("2026-12-13_181500"));
    QCOMPARE(QFileInfo(written.folder + QStringLiteral("/bus.log")).size(), busBytes);
    QCOMPARE(QDir(written.folder).entryList(QDir::Files).size(), 3);
}

void tst_ServiceReport::writesOnlyOnTheSticksOwnFilesystem_data()
{
    // Each layout is one the writer has to refuse. In the first three a path brevanto/service
    // exists but leads off the stick's own filesystem.
    QTest::addColumn<QString>("layout");
    QTest::newRow("service folder is a link") << "service-link";
    QTest::newRow("brevanto is a link") << "brevanto-link";
    QTest::newRow("service folder is another filesystem") << "service-mount";
    QTest::newRow("no mount point") << "plain-folder";
    QTest::newRow("no service folder") << "no-service";
}

void tst_ServiceReport::writesOnlyOnTheSticksOwnFilesystem()
{
    REQUIRE_NAMESPACE();
    QFETCH(QString, layout);
    // Target of the links, outside the stick. A file turning up here would mean that the writer
    // had followed one.
    const QString elsewhere = m_work->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));

    QString stick;
    if (layout == QLatin1String("plain-folder")) {
        stick = m_work->filePath(QStringLiteral("plain"));
        QVERIFY(QDir().mkpath(stick + QStringLiteral("/brevanto/service")));
    } else {
        // Made without the service folder, because the link layouts need those names free for the
        // links.
        stick = makeStick(QStringLiteral("stick"), false);
        QVERIFY(!stick.isEmpty());
        if (layout == QLatin1String("service-link")) {
            QVERIFY(QDir(stick).mkpath(QStringLiteral("brevanto")));
            QVERIFY(QFile::link(elsewhere, stick + QStringLiteral("/brevanto/service")));
        } else if (layout == QLatin1String("brevanto-link")) {
            // With this folder in place the full path brevanto/service resolves to a real
            // directory, so the link one level higher is all that gives it away.
            QVERIFY(QDir(elsewhere).mkpath(QStringLiteral("service")));
            QVERIFY(QFile::link(elsewhere, stick + QStringLiteral("/brevanto")));
        } else if (layout == QLatin1String("service-mount")) {
            QVERIFY(QDir(stick).mkpath(QStringLiteral("brevanto/service")));
            QString error;
            QVERIFY2(MountNamespace::mountTmpfs(stick + QStringLiteral("/brevanto/service"),
                                                QStringLiteral("size=1m"), &error),
                     qPrintable(error));
            // Added behind the stick, so cleanup() unmounts it before the stick beneath it.
            m_mounts << stick + QStringLiteral("/brevanto/service");
        } else {
            QVERIFY(QDir(stick).mkpath(QStringLiteral("brevanto")));
        }
    }

    const ServiceReportWriter::Result result =
        ServiceReportWriter().write(stick, stamp, syntheticContent(10));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    // In the brevanto-link layout the folder holds the service directory made above and cannot be
    // empty. The next check looks inside that directory; in the other layouts it does not exist,
    // and its listing is empty anyway.
    if (layout != QLatin1String("brevanto-link"))
        QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(QDir(elsewhere + QStringLiteral("/service"))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
    // In these two layouts brevanto/service is a real directory that could have been written to.
    // Not even a .partial folder may appear in it.
    if (layout == QLatin1String("service-mount") || layout == QLatin1String("plain-folder")) {
        QCOMPARE(QDir(stick + QStringLiteral("/brevanto/service"))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }
}

void tst_ServiceReport::savedLogReplaysAndReadsWithCanUtils()
{
    REQUIRE_NAMESPACE();
    const QString stick = makeStick(QStringLiteral("stick"));
    QVERIFY(!stick.isEmpty());
    const ServiceReportWriter::Content content = syntheticContent(60);
    const ServiceReportWriter::Result written = ServiceReportWriter().write(stick, stamp, content);
    QVERIFY2(written.ok, qPrintable(written.error));
    const QString busLog = written.folder + QStringLiteral("/bus.log");

    // The simulator reads the log with its own reader and sends every frame.
    CanPeer peer(port);
    // Connected before the simulator starts, so that the first replayed frames are not missed.
    QVERIFY(peer.connect());
    QProcess simulator;
    simulator.setProgram(QStringLiteral(BED_SIMULATOR));
    simulator.setArguments({QStringLiteral("--interface"), CanPeer::interfaceFor(port),
                            QStringLiteral("--no-log"), QStringLiteral("--quiet"),
                            QStringLiteral("--replay"), busLog, QStringLiteral("--replay-all")});
    // The simulator's output appears among the test's own, which helps when the exit code is
    // wrong.
    simulator.setProcessChannelMode(QProcess::ForwardedChannels);
    simulator.start();
    QVERIFY(simulator.waitForStarted());
    // The bus's server lives in this thread: keep its events running.
    QTRY_VERIFY_WITH_TIMEOUT(simulator.state() == QProcess::NotRunning, 15000);
    QCOMPARE(simulator.exitCode(), 0);
    // Only the frames of the log (a link of an earlier test may have left
    // frames on the bus).
    QVector<QCanBusFrame> replayed;
    const bool complete = QTest::qWaitFor(
        [&] {
            // The list is rebuilt from all frames received so far on each poll. Without clearing
            // it, earlier frames would be counted again.
            replayed.clear();
            for (const QCanBusFrame &f : peer.frames()) {
                const QByteArray p = f.payload();
                // The rule from syntheticContent(): byte 0 is 4, and bytes 1 and 7 add up to 255.
                // The casts matter because a char may be negative, and 196 would then read as -60.
                if (p.size() == 8 && p.at(0) == 4 && quint8(p.at(7)) == 255 - quint8(p.at(1)))
                    replayed << f;
            }
            return replayed.size() >= 60;
        },
        5000);
    QVERIFY(complete);
    // The wait is satisfied by 60 or more, so this is the check that catches frames sent twice.
    QCOMPARE(replayed.size(), 60);
    // The first frame, which is a sent one on 64, then a received one on 65 and the last. Matching
    // positions also show that the order was kept.
    for (int i : {0, 1, 59}) {
        const BusTrace::Entry &e = content.trace.entries.at(i);
        QCOMPARE(replayed.at(i).frameId(), e.id);
        QCOMPARE(replayed.at(i).payload(),
                 QByteArray(reinterpret_cast<const char *>(e.data), e.length));
    }

    // can-utils' own reader takes it too.
    const QString log2asc = QStandardPaths::findExecutable(QStringLiteral("log2asc"));
    // A missing tool fails the test instead of skipping it, so the check cannot drop out
    // unnoticed.
    QVERIFY2(!log2asc.isEmpty(), "log2asc not found: install can-utils (scripts/deps)");
    QProcess convert;
    convert.start(log2asc, {QStringLiteral("-I"), busLog, QStringLiteral("can0")});
    QVERIFY(convert.waitForFinished(10000));
    QCOMPARE(convert.exitCode(), 0);
    const QList<QByteArray> lines = convert.readAllStandardOutput().split('\n');
    int frames = 0;
    for (const QByteArray &line : lines) {
        // In the converted text " d 8 " marks a data frame of eight bytes. Counting those passes
        // over header lines.
        if (line.contains(" d 8 "))
            ++frames;
    }
    QCOMPARE(frames, 60);
}

void tst_ServiceReport::overlayWordsTheStatus_data()
{
    QTest::addColumn<QVariantMap>("status");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    const QString s = QStringLiteral("statistics");
    QTest::newRow("link silent") << QVariantMap {{"linkState", "silent"}} << "linkState"
                                 << "silent after a write error";
    // An empty map stands for a link whose state is not known; it has to read as offline, not as
    // an empty text.
    QTest::newRow("link unknown") << QVariantMap {} << "linkState"
                                  << "offline";
    // One byte short of 6 MB still reads 5 MB: free space is rounded down, so the display does not
    // promise more than there is.
    QTest::newRow("free space, whole MB")
        << QVariantMap {{"sdFreeBytes", 5 * 1048576 + 1048575}} << "sdFree"
        << "5 MB";
    // A negative size means that there is no card, which differs from a full card with 0 bytes
    // free.
    QTest::newRow("no card") << QVariantMap {{"sdFreeBytes", -1}} << "sdFree"
                             << "no SD card";
    // 90061 seconds are one day, one hour, one minute and one second, so each part of the text has
    // to show up.
    QTest::newRow("uptime over a day")
        << QVariantMap {{"uptimeSeconds", 86400 + 3600 + 60 + 1}} << "uptime"
        << "1 d 01:01:01";
    // The last second before a full day, where the text still has no day part.
    QTest::newRow("run under a day") << QVariantMap {{"runSeconds", 86399}} << "run"
                                     << "23:59:59";
    QTest::newRow("uptime unknown") << QVariantMap {{"uptimeSeconds", -1}} << "uptime"
                                    << "unknown";
    // 1572864 bytes are 1.5 times 1048576, so the size of the ring is shown with a decimal, unlike
    // the free space.
    QTest::newRow("recording") << QVariantMap {{"traceEnabled", true},
                                               {"traceFrames", 42},
                                               {"traceBytes", 1572864}}
                               << "trace"
                               << "42 frames recorded, ring of 1.5 MB";
    QTest::newRow("not recording") << QVariantMap {{"traceEnabled", false}} << "trace"
                                   << "off";
    // Covers the three shapes a counter can take: a plain value on its own line, a list with one
    // "- " line for each record, and a nested map indented below its name. The lines follow the
    // sorted key order of QVariantMap.
    QTest::newRow("counters, records and a nested map")
        << QVariantMap {{s, QVariantMap {{"framesIn", 12},
                                         {"outages",
                                          QVariantList {QVariantMap {{"at", "boot"}, {"ms", 5}}}},
                                         {"queue", QVariantMap {{"depth", 3}}}}}}
        << s << "framesIn: 12\noutages:\n  - at: boot, ms: 5\nqueue:\n    depth: 3";
    QTest::newRow("no counters") << QVariantMap {{s, QVariantMap {}}} << s << "none yet";
}

// What the overlay shows comes worded from the report, as status.txt does.
void tst_ServiceReport::overlayWordsTheStatus()
{
    QFETCH(QVariantMap, status);
    QFETCH(QString, key);
    QFETCH(QString, text);

    BusTrace trace(m_registry);
    // The link is built with default options and is not connected: the wording depends on the map
    // passed in, so no bus and no stick are needed.
    CANinterface link(m_registry, CANinterface::Options());
    const ServiceReport report(trace, link, ServiceReport::Options());
    QCOMPARE(report.statusTexts(status).value(key).toString(), text);
}

STORAGE_TEST_MAIN(tst_ServiceReport)
#include "tst_servicereport.moc"
