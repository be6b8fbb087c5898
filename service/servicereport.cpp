/*
 * Collects the device's state into one keyed map and turns such a map into plain text for a file
 * or translated text for the overlay. statusText() builds on status(), while statusTexts() only
 * formats a map handed to it. save() copies the trace, the status text and the log lines in the
 * calling thread and lets a pool thread write them; the result returns through a future watcher.
 * save() does nothing until setServiceStick() has set m_stickRoot, and m_saving admits one save at
 * a time.
 */
#include "servicereport.h"

#include "bustrace.h"
#include "caninterface.h"
#include "logring.h"
#include "servicereportwriter.h"
#include "softwareversion.h"
#include "storagelayout.h"

#include <QFile>
#include <QFutureWatcher>
#include <QStorageInfo>
#include <QtConcurrent>

// statistics and now stay empty here; status() and save() test them before the call and fall back
// to the link's snapshot and the current time.
ServiceReport::Options::Options()
    : sdcardPath(SdCard::mountPoint)
    , uptimeFile(QStringLiteral("/proc/uptime"))
{ }

ServiceReport::ServiceReport(BusTrace &trace, CANinterface &link, const Options &options,
                             QObject *parent)
    : QObject(parent)
    , m_trace(trace)
    , m_link(link)
    , m_options(options)
{
    // Run time counts from this object's construction, not from the start of the process.
    m_running.start();
}

ServiceReport::~ServiceReport() = default;

void ServiceReport::setServiceStick(bool present, const QString &root)
{
    // An absent stick is stored as an empty root whatever path came with it, so an empty
    // m_stickRoot is the single mark for no stick.
    const QString newRoot = present ? root : QString();
    if (newRoot == m_stickRoot)
        return;
    m_stickRoot = newRoot;
    emit serviceStickChanged();
}

QVariantMap ServiceReport::status() const
{
    QVariantMap map;
    // The overlay's words are the state's names in lower case.
    map.insert(QStringLiteral("linkState"),
               QString::fromLatin1(Link::name(m_link.linkState())).toLower());
    map.insert(QStringLiteral("softwareVersion"), Software::version);

    const QStorageInfo card(m_options.sdcardPath);
    // Only the card itself counts, not the filesystem beneath a missing card.
    const bool cardMounted = card.isValid() && card.isReady() &&
                             card.rootPath() == QFileInfo(m_options.sdcardPath).canonicalFilePath();
    // -1 keeps a missing card apart from a full one, which gives 0.
    map.insert(QStringLiteral("sdFreeBytes"), cardMounted ? card.bytesAvailable() : qint64(-1));

    double uptime = -1;
    QFile file(m_options.uptimeFile);
    if (file.open(QIODevice::ReadOnly)) {
        bool ok = false;
        // The first field is the uptime: "12345.67 54321.09" gives 12345.67, stored as 12345
        // below. An empty line or one without a number leaves the -1.
        const double seconds = file.readLine().split(' ').value(0).toDouble(&ok);
        if (ok)
            uptime = seconds;
    }
    map.insert(QStringLiteral("uptimeSeconds"), qint64(uptime));
    map.insert(QStringLiteral("runSeconds"), m_running.elapsed() / 1000);
    map.insert(QStringLiteral("traceEnabled"), m_trace.isEnabled());
    map.insert(QStringLiteral("traceFrames"), qint64(m_trace.recordedCount()));
    map.insert(QStringLiteral("traceBytes"), m_trace.memoryBytes());
    map.insert(QStringLiteral("statistics"),
               m_options.statistics ? m_options.statistics() : m_link.statisticsSnapshot());
    return map;
}

// One line per value; a map's values follow it indented by step, a list of
// records (state changes, outages) follows with one line per record.
static void appendValue(QString &text, const QString &name, const QVariant &value,
                        const QString &indent, int step)
{
    if (value.userType() == QMetaType::QVariantMap) {
        text += indent + name + QStringLiteral(":\n");
        const QVariantMap map = value.toMap();
        // Each level adds step blanks: with step 2, a map s holding a = 1 becomes "s:" and then "
        // a: 1". Keys come out sorted, as QVariantMap keeps them.
        const QString inner = indent + QString(step, QLatin1Char(' '));
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            appendValue(text, it.key(), it.value(), inner, step);
        return;
    }
    if (value.userType() == QMetaType::QVariantList) {
        text += indent + name + QStringLiteral(":\n");
        // A record's fields are joined on one line, as in "  - a: 1, b: 2"; the dash sits two
        // blanks in, whatever step is.
        for (const QVariant &item : value.toList()) {
            QStringList fields;
            if (item.userType() == QMetaType::QVariantMap) {
                const QVariantMap map = item.toMap();
                for (auto it = map.cbegin(); it != map.cend(); ++it)
                    fields << it.key() + QStringLiteral(": ") + it.value().toString();
            } else {
                fields << item.toString();
            }
            text += indent + QStringLiteral("  - ") + fields.join(QStringLiteral(", ")) +
                    QLatin1Char('\n');
        }
        return;
    }
    text += indent + name + QStringLiteral(": ") + value.toString() + QLatin1Char('\n');
}

QByteArray ServiceReport::statusText() const
{
    const QVariantMap map = status();
    QString text;
    text += QStringLiteral("brevanto display service report\n");
    text += QStringLiteral("time: ") + QDateTime::currentDateTime().toString(Qt::ISODate) +
            QLatin1Char('\n');
    // The map would yield its keys alphabetically, so the file's order is fixed here. A plain
    // value added to status() reaches the file only when its key is listed here too.
    const char *const order[] = {"softwareVersion", "linkState",    "uptimeSeconds", "runSeconds",
                                 "sdFreeBytes",     "traceEnabled", "traceFrames",   "traceBytes"};
    for (const char *key : order)
        appendValue(text, QLatin1String(key), map.value(QLatin1String(key)), QString(), 2);
    text += QStringLiteral("interface: ") + m_link.pluginName() + QLatin1Char(' ') +
            m_link.interfaceName() + QLatin1Char('\n');
    appendValue(text, QStringLiteral("statistics"), map.value(QStringLiteral("statistics")),
                QString(), 2);
    return text.toUtf8();
}

static QString duration(const QVariant &value)
{
    bool ok = false;
    const qint64 seconds = value.toLongLong(&ok);
    if (!ok || seconds < 0)
        return ServiceReport::tr("unknown");
    // 93784 seconds leave 7384 after one day, so the clock reads 02:03:04 and the result is "1 d
    // 02:03:04".
    const QString clock = QStringLiteral("%1:%2:%3")
                              .arg(seconds % 86400 / 3600, 2, 10, QLatin1Char('0'))
                              .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
                              .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    const qint64 days = seconds / 86400;
    return days > 0 ? ServiceReport::tr("%1 d %2").arg(days).arg(clock) : clock;
}

// Works from the given map alone and reads nothing anew. Keys missing from it take the fallback
// texts: offline, no SD card, unknown, off, none yet.
QVariantMap ServiceReport::statusTexts(const QVariantMap &status) const
{
    constexpr double megabyte = 1024 * 1024;
    QVariantMap texts;

    const QString link = status.value(QStringLiteral("linkState")).toString();
    texts.insert(QStringLiteral("linkState"), link == QLatin1String("linked") ? tr("connected")
                                              : link == QLatin1String("silent")
                                                  ? tr("silent after a write error")
                                                  : tr("offline"));

    bool known = false;
    // Shown in whole megabytes, rounded down: 5000000 bytes give 4 MB.
    const qint64 free = status.value(QStringLiteral("sdFreeBytes")).toLongLong(&known);
    texts.insert(QStringLiteral("sdFree"),
                 known && free >= 0 ? tr("%1 MB").arg(qint64(free / megabyte)) : tr("no SD card"));

    texts.insert(QStringLiteral("uptime"), duration(status.value(QStringLiteral("uptimeSeconds"))));
    texts.insert(QStringLiteral("run"), duration(status.value(QStringLiteral("runSeconds"))));

    texts.insert(
        QStringLiteral("trace"),
        status.value(QStringLiteral("traceEnabled")).toBool()
            ? tr("%1 frames recorded, ring of %2 MB")
                  .arg(status.value(QStringLiteral("traceFrames")).toLongLong())
                  .arg(status.value(QStringLiteral("traceBytes")).toDouble() / megabyte, 0, 'f', 1)
            : tr("off"));

    QString statistics;
    const QVariantMap counters = status.value(QStringLiteral("statistics")).toMap();
    for (auto it = counters.cbegin(); it != counters.cend(); ++it)
        appendValue(statistics, it.key(), it.value(), QString(), 4);
    statistics.chop(1); // the last line's end
    texts.insert(QStringLiteral("statistics"), counters.isEmpty() ? tr("none yet") : statistics);
    return texts;
}

void ServiceReport::save()
{
    if (m_saving || m_stickRoot.isEmpty())
        return;

    // Everything is gathered here, in the link's thread; the worker only
    // formats and writes.
    ServiceReportWriter::Content content;
    content.trace = m_trace.snapshot();
    content.interfaceLabel = ServiceReportWriter::interfaceLabel(m_link.interfaceName());
    content.status = statusText();
    content.logLines = LogRing::lines();
    const QDateTime stamp = m_options.now ? m_options.now() : QDateTime::currentDateTime();
    const ServiceReportWriter writer(m_options.writer);
    const QString root = m_stickRoot;

    // Set before the signal, so a slot that calls save() again is turned away by the check above.
    m_saving = true;
    emit savingChanged();
    auto *watcher = new QFutureWatcher<ServiceReportWriter::Result>(this);
    // With this as context the handler runs in this object's thread, so the members need no lock.
    // m_saving is cleared and both texts are set before the signals, which lets a slot read them
    // or start the next save.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const ServiceReportWriter::Result result = watcher->result();
        watcher->deleteLater();
        m_saving = false;
        m_savedFolder = result.ok ? result.folder : QString();
        m_saveError = result.ok ? QString() : result.error;
        emit savingChanged();
        emit finished(result.ok, m_savedFolder, m_saveError);
    });
    // The future is set after connect(), so a quick worker's finish is not missed. The worker owns
    // copies of what it uses and does not touch m_stickRoot, which may change meanwhile.
    watcher->setFuture(QtConcurrent::run([writer, root, stamp, content = std::move(content)] {
        return writer.write(root, stamp, content);
    }));
}
