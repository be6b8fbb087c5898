#pragma once

#include <QCanBusFrame>
#include <QFile>
#include <QString>
#include <QVector>

// Frames in the line format of can-utils' "candump -l":
//   (1607868245.123456) can0 041#0400030001000100
// so that a bench run can be read with can-utils and replayed.
class CanDumpLog
{
public:
    struct Entry
    {
        qint64 microseconds = 0; // since the epoch
        QString interface;
        QCanBusFrame frame;
    };

    static QString formatLine(const QCanBusFrame &frame, const QString &interface,
                              qint64 microseconds);
    // false for a line that holds no data frame.
    static bool parseLine(const QString &line, Entry *entry);
    static QVector<Entry> read(const QString &path, QString *error);
    // "can0" from "tcp://127.0.0.1:35468/can0" or "can0".
    static QString interfaceLabel(const QString &interface);

    bool open(const QString &path, const QString &interface, QString *error);
    void write(const QCanBusFrame &frame);
    bool isOpen() const { return m_file.isOpen(); }

private:
    QFile m_file;
    QString m_label;
};
