#include "eventlogmessage.h"

namespace {

// The event log arrives a line per frame, many lines at a time: each text is
// written into one buffer and allocated once, instead of being assembled
// from formatted pieces.
class Text
{
public:
    // At least `width` digits, zero-padded; wider values keep every digit.
    Text &number(int value, int width)
    {
        QChar digits[10];
        int n = 0;
        do {
            digits[n++] = QChar(u'0' + value % 10);
            value /= 10;
        } while (value > 0);
        for (int i = n; i < width; ++i)
            m_buffer[m_size++] = u'0';
        while (n > 0)
            m_buffer[m_size++] = digits[--n];
        return *this;
    }
    Text &put(char16_t c)
    {
        m_buffer[m_size++] = c;
        return *this;
    }
    QString text() const { return QString(m_buffer, m_size); }

private:
    QChar m_buffer[24];
    int m_size = 0;
};

const QString &emptyField()
{
    static const QString text = QStringLiteral("--");
    return text;
}

} // namespace

EventlogMessage::First EventlogMessage::decodeFirst(const uchar *frame)
{
    First line;
    line.row = frame[1];
    const int code = frame[7];
    if (code == 0) { // an empty line of the log
        line.timeStr = line.dateStr = line.codeStr = emptyField();
        return line;
    }
    const int hour = frame[2];
    const int minute = frame[3];
    const int year = frame[4] >> 1;
    const int month = (frame[4] & 1) * 8 + (frame[5] >> 5);
    const int day = frame[5] & 31;
    line.timeStr = Text().number(hour, 2).put(u':').number(minute, 2).text();
    line.dateStr = Text()
                       .number(day, 2)
                       .put(u'.')
                       .number(month, 2)
                       .put(u'.')
                       .put(u'2')
                       .put(u'0')
                       .number(year, 2)
                       .text();
    line.codeStr = Text().number(code, 3).text();
    return line;
}

EventlogMessage::Second EventlogMessage::decodeSecond(const uchar *frame)
{
    Second line;
    line.row = frame[1];
    line.tanningTimeStr = frame[7] == 0
                              ? emptyField()
                              : Text().number(frame[2], 2).put(u':').number(frame[3], 2).text();
    return line;
}
