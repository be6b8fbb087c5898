#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// Reads a service report on a laptop: the display's status.txt, then every
// frame of bus.log as the message it carries ("menu message: page
// serviceMenu, level 2, English", "variable dateTime_time_minute = 05",
// "keep-alive for page serviceMenu, sub-page 0"). It decodes with the
// display's own codec and names with the display's registry, and feeds the
// frames through them in the order the display received them, so that a
// value reads here exactly as the display showed it. Codes the display
// masked read "masked".
//
// A line the same sender repeats (keep-alives, the bed's periodic messages)
// is folded into one line saying how often and since when, unless every
// frame is asked for; a pause of the display's frames longer than a second
// (it sends at least every 250 ms while linked) gets a line of its own.
class ReportReader
{
public:
    struct Options
    {
        bool everyFrame = false;
        Qt::TimeSpec timeSpec = Qt::LocalTime;
        // The display's version, which its own version variable shows
        // whatever value the bed sends (status.txt's softwareVersion).
        QString softwareVersion;
    };

    explicit ReportReader(const Options &options);
    ~ReportReader();
    ReportReader(const ReportReader &) = delete;
    ReportReader &operator=(const ReportReader &) = delete;

    // One line of bus.log (candump -l format).
    void addLine(const QString &line);
    // The traffic read so far, one line per message, in time order:
    // "17:00:00.250  display -> bed     keep-alive for page serviceMenu, sub-page 0".
    QStringList lines();
    // Frames read, and the numbers of the lines that held none.
    int frameCount() const;
    QList<int> unreadLines() const;

    // A report folder (or its bus.log): status.txt's lines under a heading,
    // then the traffic with a heading saying what span it covers. false,
    // with the reason, when there is no bus.log to read.
    static bool read(const QString &path, const Options &options, QStringList *out, QString *error);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
