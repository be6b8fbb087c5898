/*
 * Puts an executable shell script in a folder to stand in for a program; each run appends its
 * arguments to a record file beside it, which calls() reads back.
 */
#include "commandrecorder.h"

#include <QDir>
#include <QFile>

static const QChar separator(0x1f);

CommandRecorder::CommandRecorder(const QString &folder, const QString &name)
    : m_program(QDir(folder).filePath(name))
    , m_record(QDir(folder).filePath(name + QStringLiteral(".calls")))
{
    QFile script(m_program);
    if (script.open(QIODevice::WriteOnly)) {
        script.write(
            QStringLiteral("#!/bin/sh\n"
                           "{ printf 'call'; for a in \"$@\"; do printf '\\037%s' \"$a\"; done; "
                           "printf '\\n'; } >> '%1'\n")
                .arg(m_record)
                .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QList<QStringList> CommandRecorder::calls() const
{
    QList<QStringList> calls;
    QFile record(m_record);
    if (!record.open(QIODevice::ReadOnly))
        return calls;
    const QStringList lines =
        QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Octal 037 in the script is this 0x1f. The leading "call" keeps a run without arguments from
    // being an empty, skipped line; mid(1) drops it.
    for (const QString &line : lines)
        calls << line.split(separator).mid(1);
    return calls;
}
