#pragma once

#include "bustrace.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Writes one service report onto a stick, into its service folder
// (Stick::serviceFolder):
//
//   <stick>/brevanto/service/<yyyy-MM-dd_HHmmss>/
//       bus.log      the bus trace in can-utils' "candump -l" line format
//       status.txt   link state, statistics, versions, free space, uptime
//       display.log  the program's last log lines
//
// The folder is built as "<stamp>.partial" and gets its final name only when
// every file in it is complete and on the stick; each file is written under a
// temporary name, flushed and renamed. A report cut short (stick pulled, stick
// full) therefore never looks complete. Every folder on the way is opened
// without following symbolic links and must lie on the stick's own
// filesystem, so a prepared stick cannot steer the write elsewhere.
//
// Runs on a worker thread; holds no shared state.
class ServiceReportWriter
{
public:
    struct Content
    {
        BusTrace::Snapshot trace;
        QString interfaceLabel = QStringLiteral("can0");
        QByteArray status;
        QStringList logLines;
    };

    struct Options
    {
        // Writing fails once this many bytes have been written in all, as on
        // a full or pulled stick. Negative: no limit.
        qint64 failAfterBytes = -1;
    };

    ServiceReportWriter() = default;
    explicit ServiceReportWriter(const Options &options)
        : m_options(options)
    { }

    struct Result
    {
        bool ok = false;
        QString folder; // absolute path of the finished folder
        QString error;
    };

    Result write(const QString &stickRoot, const QDateTime &stamp, const Content &content) const;

    static QString folderName(const QDateTime &stamp);

    // One line of candump -l, ending in a newline.
    static QByteArray candumpLine(const BusTrace::Entry &entry, qint64 epochOffset,
                                  const QByteArray &interfaceLabel);
    // "can0" from "tcp://127.0.0.1:35468/can0" or "can0".
    static QString interfaceLabel(const QString &interface);

private:
    Options m_options;
};
