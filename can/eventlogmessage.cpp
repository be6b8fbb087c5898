#include "eventlogmessage.h"

static QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

EventlogMessage::First EventlogMessage::decodeFirst(const uchar *frame)
{
    First line;
    line.row = frame[1];
    const int code = frame[7];
    if (code == 0) { // an empty line of the log
        line.timeStr = line.dateStr = line.codeStr = QStringLiteral("--");
        return line;
    }
    const int hour = frame[2];
    const int minute = frame[3];
    const int year = frame[4] >> 1;
    const int month = (frame[4] & 1) * 8 + (frame[5] >> 5);
    const int day = frame[5] & 31;
    line.timeStr = QStringLiteral("%1:%2").arg(twoDigits(hour), twoDigits(minute));
    line.dateStr =
        QStringLiteral("%1.%2.20%3").arg(twoDigits(day), twoDigits(month), twoDigits(year));
    line.codeStr = QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
    return line;
}

EventlogMessage::Second EventlogMessage::decodeSecond(const uchar *frame)
{
    Second line;
    line.row = frame[1];
    line.tanningTimeStr =
        frame[7] == 0 ? QStringLiteral("--")
                      : QStringLiteral("%1:%2").arg(twoDigits(frame[2]), twoDigits(frame[3]));
    return line;
}
