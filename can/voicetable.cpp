/*
 * Reassembles a table of short texts from frames: a start frame rewinds position and sum, data
 * frames fill rows in sequence, and the end frame's check decides whether to ask for a re-send.
 */
#include "voicetable.h"

#include <cstring>

bool VoiceTable::handleInfo(const uchar *frame)
{
    if (frame[1] == 0) {
        m_active = false;
        return false;
    }
    m_active = true;

    if (frame[3] == 0) { // start of a transfer
        m_rowsAnnounced = frame[2];
        m_row = 0;
        m_column = 0;
        m_sum = 0;
        return false;
    }

    // End of a transfer: the row counter stands one past the last full row.
    if (m_sum == frame[4] && m_row - 1 == frame[2]) {
        m_resendCount = 0;
        m_row = 0;
        return false;
    }
    // A start frame leaves this count alone, so it carries across repeated transfers until one
    // checks out.
    if (m_resendCount >= maxResends)
        return false;
    ++m_resendCount;
    return true;
}

void VoiceTable::storeData(const uchar *frame)
{
    auto &row = m_rows[m_row];
    for (int i = 0; i < 7; ++i) {
        row[m_column + i] = frame[1 + i];
        // Wraps at 256 to stay comparable with the single byte frame[4]: 250 + 10 gives 4.
        m_sum = quint8(m_sum + frame[1 + i]);
    }
    if (m_column == 14) {
        m_column = 0;
        // Stopping at row 29 keeps surplus frames inside the array.
        if (m_row < rowCount - 1)
            ++m_row;
    } else {
        m_column += 7;
    }
}

QString VoiceTable::rowText(quint32 row) const
{
    if (row >= quint32(rowCount))
        return QString();
    const auto &bytes = m_rows[row];
    const void *end = std::memchr(bytes.data(), 0, bytes.size());
    const int length = end ? int(static_cast<const uchar *>(end) - bytes.data()) : rowLength;
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes.data()), length);
}
