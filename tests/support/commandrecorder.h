#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A stand-in program (for /bin/mount or /sbin/reboot) that only writes down
// how it was called: one line per call, the arguments kept apart exactly.
class CommandRecorder
{
public:
    CommandRecorder(const QString &folder, const QString &name);

    QString program() const { return m_program; }
    QList<QStringList> calls() const;

private:
    QString m_program;
    QString m_record;
};
