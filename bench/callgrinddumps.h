#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

// The dumps a child run under callgrind with --callgrind-out-file=OUT wrote,
// OUT.1, OUT.2, ...: what asked for each (the text after "Trigger:", e.g.
// "Client Request: frame") and the instructions it counted, in millions
// (with the default event set, the first figure of its summary line).
struct CallgrindDump
{
    QString trigger;
    double instructions = -1;
};

inline CallgrindDump readCallgrindDump(const QString &path)
{
    CallgrindDump dump;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return dump;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("desc: Trigger:"))
            dump.trigger = QString::fromLatin1(line.mid(14).trimmed());
        else if (line.startsWith("summary:") || line.startsWith("totals:"))
            dump.instructions =
                line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1e6;
    }
    return dump;
}

// Every dump OUT.N there is, in order; the last word of a client request's
// trigger is the name the program gave it (CALLGRIND_DUMP_STATS_AT).
inline QVector<CallgrindDump> readCallgrindDumps(const QString &out)
{
    QVector<CallgrindDump> dumps;
    for (int n = 1; n < 1000; ++n) {
        const QString path = out + QLatin1Char('.') + QString::number(n);
        if (!QFile::exists(path))
            break;
        const CallgrindDump dump = readCallgrindDump(path);
        if (dump.instructions >= 0)
            dumps << dump;
    }
    return dumps;
}
