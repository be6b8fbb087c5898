/*
 * Turns CAN frames into candump text lines and back, for the simulator's log and its replay. The
 * number of identifier digits carries the frame format: three for standard, eight for extended.
 * write does nothing until open has succeeded, while read works on a file of its own.
 */
#include "candumplog.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTextStream>

QString CanDumpLog::formatLine(const QCanBusFrame &frame, const QString &interface,
                               qint64 microseconds)
{
    const bool extended = frame.hasExtendedFrameFormat();
    const QString id =
        QStringLiteral("%1").arg(frame.frameId(), extended ? 8 : 3, 16, QLatin1Char('0'));
    // 1607868245123456 microseconds become (1607868245.123456); the zero padding keeps the
    // fraction at the six digits parseLine insists on.
    return QStringLiteral("(%1.%2) %3 %4#%5\n")
        .arg(microseconds / 1000000, 10, 10, QLatin1Char('0'))
        .arg(microseconds % 1000000, 6, 10, QLatin1Char('0'))
        .arg(interface, id.toUpper(), QString::fromLatin1(frame.payload().toHex().toUpper()));
}

bool CanDumpLog::parseLine(const QString &line, Entry *entry)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*\\((\\d+)\\.(\\d{6})\\)\\s+(\\S+)\\s+([0-9A-Fa-f]{3}|[0-9A-Fa-f]{8})#("
                       "[0-9A-Fa-f]*)\\s*$"));
    const QRegularExpressionMatch m = pattern.match(line);
    // An odd number of digits would leave half a byte, and more than 16 exceed the 8 bytes of a
    // classic CAN frame. The entry is untouched on failure.
    if (!m.hasMatch() || m.captured(5).size() % 2 || m.captured(5).size() > 16)
        return false;
    entry->microseconds = m.captured(1).toLongLong() * 1000000 + m.captured(2).toLongLong();
    entry->interface = m.captured(3);
    const QString id = m.captured(4);
    QCanBusFrame frame(id.toUInt(nullptr, 16), QByteArray::fromHex(m.captured(5).toLatin1()));
    frame.setExtendedFrameFormat(id.size() == 8);
    entry->frame = frame;
    return true;
}

// Lines that do not parse are skipped silently, so an empty result means either no frames or a
// failure to open; only the latter sets the error.
QVector<CanDumpLog::Entry> CanDumpLog::read(const QString &path, QString *error)
{
    QVector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return entries;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        Entry e;
        if (parseLine(in.readLine(), &e))
            entries << e;
    }
    return entries;
}

QString CanDumpLog::interfaceLabel(const QString &interface)
{
    const int slash = interface.lastIndexOf(QLatin1Char('/'));
    const QString label = slash >= 0 ? interface.mid(slash + 1) : interface;
    // An interface ending in a slash leaves no name, and an empty label would give lines parseLine
    // rejects.
    return label.isEmpty() ? QStringLiteral("can0") : label;
}

bool CanDumpLog::open(const QString &path, const QString &interface, QString *error)
{
    m_file.setFileName(path);
    m_label = interfaceLabel(interface);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    return true;
}

void CanDumpLog::write(const QCanBusFrame &frame)
{
    if (!m_file.isOpen())
        return;
    // The clock counts milliseconds, so the last three digits of a logged time are 000.
    m_file.write(formatLine(frame, m_label, QDateTime::currentMSecsSinceEpoch() * 1000).toLatin1());
    // Flushed for each frame, so the log is complete up to the last one if the program is killed.
    m_file.flush();
}
