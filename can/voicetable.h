#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The table of short texts (the names of the voice languages) that the audio
// module transfers: a start frame, data frames of seven bytes each (three fill
// one 21-byte row), and an end frame with the row count and a byte sum. No bus
// involved; the link feeds the frames in and sends the re-send request.
class VoiceTable
{
public:
    static constexpr int rowCount = 30;
    static constexpr int rowLength = 21;
    static constexpr int maxResends = 3;

    // A voice info frame (8 bytes). Returns true when the transfer it ends
    // failed and a re-send is to be requested; at most three times in a row.
    bool handleInfo(const uchar *frame);
    // A voice data frame (8 bytes): bytes 1-7 go to the current position.
    void storeData(const uchar *frame);

    bool active() const { return m_active; }
    int resendCount() const { return m_resendCount; }
    int rowsAnnounced() const { return m_rowsAnnounced; }
    int currentRow() const { return m_row; }
    quint8 sum() const { return m_sum; }

    // The text of a row: its bytes up to the first zero, Latin-1. Empty for a
    // row outside the table.
    QString rowText(quint32 row) const;

private:
    std::array<std::array<uchar, rowLength>, rowCount> m_rows {};
    bool m_active = false;
    int m_rowsAnnounced = 0;
    int m_row = 0;
    int m_column = 0;
    quint8 m_sum = 0;
    int m_resendCount = 0;
};
