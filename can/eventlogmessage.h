#pragma once

#include <QString>
#include <QtGlobal>

// The two halves of an event-log line as the event-log view shows them.
// Both decoders take the 8 data bytes of the message.
struct EventlogMessage
{
    struct First
    {
        int row = 0;
        QString timeStr;
        QString dateStr;
        QString codeStr;
    };
    struct Second
    {
        int row = 0;
        QString tanningTimeStr;
    };

    static First decodeFirst(const uchar *frame);
    static Second decodeSecond(const uchar *frame);
};
