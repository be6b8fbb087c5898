#pragma once

#include "servicereportwriter.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class BusTrace;
class CANinterface;

// The service report of the debug panel: what the overlay shows (link state,
// the link's statistics, software version, free space on the SD card,
// uptime) and "Save to stick", which writes the report with the bus trace
// and the last log lines onto the service stick in use. Published to the UI
// as serviceReport.
class ServiceReport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool serviceStickPresent READ serviceStickPresent NOTIFY serviceStickChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString savedFolder READ savedFolder NOTIFY finished)
    Q_PROPERTY(QString saveError READ saveError NOTIFY finished)

public:
    // What the report reads on the machine; tests point these elsewhere.
    struct Options
    {
        Options();
        QString sdcardPath;                      // "/sdcard"
        QString uptimeFile;                      // "/proc/uptime"
        std::function<QVariantMap()> statistics; // [the link's statisticsSnapshot()]
        std::function<QDateTime()> now;          // the folder's time stamp [local time]
        ServiceReportWriter::Options writer;
    };

    ServiceReport(BusTrace &trace, CANinterface &link, const Options &options,
                  QObject *parent = nullptr);
    ~ServiceReport() override;

    bool serviceStickPresent() const { return !m_stickRoot.isEmpty(); }
    QString stickRoot() const { return m_stickRoot; }
    bool saving() const { return m_saving; }
    QString savedFolder() const { return m_savedFolder; }
    QString saveError() const { return m_saveError; }

    // For the overlay: linkState ("offline", "linked", "silent"),
    // softwareVersion, sdFreeBytes (-1 unknown), uptimeSeconds (system, -1
    // unknown), runSeconds (this program), traceFrames, traceBytes,
    // traceEnabled, statistics (a map, possibly empty).
    Q_INVOKABLE QVariantMap status() const;
    // status.txt: the same as plain text lines.
    QByteArray statusText() const;
    // A status() as the overlay shows it, in the current language: linkState,
    // sdFree, uptime, run, trace and statistics (the link's counters, one per
    // line as in status.txt, but each level four spaces deep where the file
    // uses two).
    Q_INVOKABLE QVariantMap statusTexts(const QVariantMap &status) const;

    // Writes the report onto the service stick on a worker thread; finished()
    // tells the outcome. Ignored without a service stick or while saving.
    Q_INVOKABLE void save();

public slots:
    // The stick watcher's news: the service stick in use, or none.
    void setServiceStick(bool present, const QString &root);

signals:
    void serviceStickChanged();
    void savingChanged();
    void finished(bool ok, const QString &folder, const QString &error);

private:
    BusTrace &m_trace;
    CANinterface &m_link;
    Options m_options;
    QElapsedTimer m_running;
    QString m_stickRoot;
    bool m_saving = false;
    QString m_savedFolder;
    QString m_saveError;
};
