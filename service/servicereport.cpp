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
    m_running.start();
}

ServiceReport::~ServiceReport() = default;

void ServiceReport::setServiceStick(bool present, const QString &root)
{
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
    map.insert(QStringLiteral("sdFreeBytes"), cardMounted ? card.bytesAvailable() : qint64(-1));

    double uptime = -1;
    QFile file(m_options.uptimeFile);
    if (file.open(QIODevice::ReadOnly)) {
        bool ok = false;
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

static void appendValue(QByteArray &text, const QString &name, const QVariant &value, int depth)
{
    const QByteArray indent(2 * depth, ' ');
    if (value.canConvert<QVariantMap>() && value.userType() == QMetaType::QVariantMap) {
        text += indent + name.toUtf8() + ":\n";
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            appendValue(text, it.key(), it.value(), depth + 1);
        return;
    }
    if (value.userType() == QMetaType::QVariantList) {
        // A list of records (state changes, outages): one line each.
        text += indent + name.toUtf8() + ":\n";
        for (const QVariant &item : value.toList()) {
            QStringList fields;
            if (item.userType() == QMetaType::QVariantMap) {
                const QVariantMap map = item.toMap();
                for (auto it = map.cbegin(); it != map.cend(); ++it)
                    fields << it.key() + QStringLiteral(": ") + it.value().toString();
            } else {
                fields << item.toString();
            }
            text += indent + "  - " + fields.join(QStringLiteral(", ")).toUtf8() + '\n';
        }
        return;
    }
    text += indent + name.toUtf8() + ": " + value.toString().toUtf8() + '\n';
}

QByteArray ServiceReport::statusText() const
{
    const QVariantMap map = status();
    QByteArray text;
    text += "brevanto display service report\n";
    text += "time: " + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n';
    const char *const order[] = {"softwareVersion", "linkState",    "uptimeSeconds", "runSeconds",
                                 "sdFreeBytes",     "traceEnabled", "traceFrames",   "traceBytes"};
    for (const char *key : order)
        appendValue(text, QLatin1String(key), map.value(QLatin1String(key)), 0);
    text +=
        "interface: " + m_link.pluginName().toUtf8() + ' ' + m_link.interfaceName().toUtf8() + '\n';
    appendValue(text, QStringLiteral("statistics"), map.value(QStringLiteral("statistics")), 0);
    return text;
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

    m_saving = true;
    emit savingChanged();
    auto *watcher = new QFutureWatcher<ServiceReportWriter::Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const ServiceReportWriter::Result result = watcher->result();
        watcher->deleteLater();
        m_saving = false;
        m_savedFolder = result.ok ? result.folder : QString();
        m_saveError = result.ok ? QString() : result.error;
        emit savingChanged();
        emit finished(result.ok, m_savedFolder, m_saveError);
    });
    watcher->setFuture(QtConcurrent::run([writer, root, stamp, content = std::move(content)] {
        return writer.write(root, stamp, content);
    }));
}
