/*
 * Builds the 8-byte payloads that go to the display and turns the display's payloads back into a
 * DisplayFrame. Each builder fills one fixed layout with the message number in byte 0, and
 * multi-byte numbers travel high byte first in both directions. Reading goes in stages: the CAN
 * identifier picks the addressee, then length and checksum are tested, then the message number
 * selects the fields. The functions share no state, so they may be called in any order.
 */
#include "simframes.h"

#include "simidentifiers.h"

namespace SimFrames {

namespace {

// Starts from eight zero bytes, so a shorter list leaves zeros at the end; a list must hold no
// more than eight values.
QByteArray frame(std::initializer_list<quint8> bytes)
{
    QByteArray data(8, '\0');
    int i = 0;
    for (quint8 b : bytes)
        data[i++] = char(b);
    return data;
}

// QByteArray yields char, which may be signed; without the cast 0x8F could read as -113 and spoil
// the shifts and comparisons in readDisplayFrame.
quint8 at(const QByteArray &payload, int i)
{
    return quint8(payload.at(i));
}

} // namespace

quint8 checksum(const QByteArray &payload)
{
    quint8 sum = 0;
    // A payload shorter than seven bytes is summed as far as it goes.
    for (int i = 0; i < 7 && i < payload.size(); ++i)
        sum = quint8(sum + quint8(payload.at(i)));
    return sum;
}

// Status and language sit in bytes 5 and 6 here as in the screensaver and operation messages; byte
// 7 is zero, not a checksum.
QByteArray menuMessage(quint8 page, bool pendingChanges, quint8 level, quint8 status,
                       quint8 language)
{
    return frame(
        {SimBus::msgMenu, page, 0, quint8(pendingChanges ? 1 : 0), level, status, language, 0});
}

QByteArray screensaverMessage(quint8 status, quint8 language)
{
    return frame({SimBus::msgScreensaver, SimBus::ScreensaverPage, 0, 0, 0, status, language, 0});
}

QByteArray operationMessage(quint8 byte1, quint8 byte2, quint8 byte3, quint8 serviceMode,
                            quint8 status, quint8 language)
{
    return frame({SimBus::msgOperation, byte1, byte2, byte3, serviceMode, status, language, 0});
}

QByteArray variableValue(quint16 id, quint32 value)
{
    return frame({SimBus::msgVariable, quint8(id >> 8), quint8(id), quint8(value >> 24),
                  quint8(value >> 16), quint8(value >> 8), quint8(value), 0});
}

QByteArray eventlog1(quint8 row, quint8 hour, quint8 minute, quint8 year, quint8 month, quint8 day,
                     quint8 code)
{
    // Year in bits 7–1 of byte 4, the month split over bit 0 of byte 4 and
    // bits 7–5 of byte 5, the day in bits 4–0 of byte 5.
    const quint8 b4 = quint8(((year & 0x7f) << 1) | ((month >> 3) & 1));
    // Year 24, month 12, day 25: byte 4 is 24 * 2 + 1 = 49, byte 5 is 4 * 32 + 25 = 153.
    const quint8 b5 = quint8(((month & 7) << 5) | (day & 31));
    return frame({SimBus::msgEventlog1, row, hour, minute, b4, b5, 0, code});
}

QByteArray eventlog2(quint8 row, quint8 first, quint8 second, bool valid)
{
    return frame({SimBus::msgEventlog2, row, first, second, 0, 0, 0, quint8(valid ? 1 : 0)});
}

QByteArray voiceInfoStart(quint8 rows)
{
    return frame({SimBus::msgVoiceInfo, 1, rows, 0, 0, 0, 0, 0});
}

// Same message number as voiceInfoStart, told apart by the 1 in byte 3.
QByteArray voiceInfoEnd(quint8 lastRow, quint8 sum)
{
    return frame({SimBus::msgVoiceInfo, 1, lastRow, 1, sum, 0, 0, 0});
}

QByteArray voiceInfoNone()
{
    return frame({SimBus::msgVoiceInfo, 0, 0, 0, 0, 0, 0, 0});
}

QByteArray voiceData(const char *sevenBytes)
{
    QByteArray data(8, '\0');
    data[0] = char(SimBus::msgVoiceData);
    for (int i = 0; i < 7; ++i)
        data[i + 1] = sevenBytes[i];
    return data;
}

DisplayFrame readDisplayFrame(quint32 canId, const QByteArray &payload)
{
    DisplayFrame f;
    f.payload = payload;
    if (canId != SimBus::displayToBase && canId != SimBus::displayToAudio)
        return f;
    // The length is tested first because at(payload, 7) needs eight bytes.
    if (payload.size() != 8 || checksum(payload) != at(payload, 7)) {
        f.kind = DisplayFrame::Malformed;
        return f;
    }
    const quint8 msg = at(payload, 0);
    // With bytes 1–6 zero, the checksum of a resend request equals its message number, 0x48. Other
    // messages to the audio module stay Unknown.
    if (canId == SimBus::displayToAudio) {
        if (msg == SimBus::msgVoiceResend)
            f.kind = payload == QByteArray("\x48\0\0\0\0\0\0\x48", 8) ? DisplayFrame::VoiceResend
                                                                      : DisplayFrame::Malformed;
        return f;
    }
    // The fixed bytes of each frame must hold what the display is meant to
    // put there; anything else is a fault of the sender, not a request.
    const auto zeros = [&payload](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (payload.at(i) != 0)
                return false;
        return true;
    };
    switch (msg) {
    case SimBus::msgOperation:
        if (at(payload, 1) != SimBus::OperationPage || at(payload, 2) != 0) {
            f.kind = DisplayFrame::Malformed;
            break;
        }
        f.kind = DisplayFrame::Operation;
        f.id = quint16(at(payload, 3) << 8 | at(payload, 4));
        f.value = quint16(at(payload, 5) << 8 | at(payload, 6));
        break;
    case SimBus::msgScreensaver:
        f.kind = at(payload, 1) == SimBus::ScreensaverPage && zeros(2, 6)
                     ? DisplayFrame::Screensaver
                     : DisplayFrame::Malformed;
        break;
    case SimBus::msgMenu:
        if (!zeros(3, 6)) {
            f.kind = DisplayFrame::Malformed;
            break;
        }
        f.kind = DisplayFrame::Menu;
        f.page = at(payload, 1);
        f.index = at(payload, 2);
        break;
    case SimBus::msgVariable:
        f.kind = DisplayFrame::Variable;
        // Bytes 2 and 0x8F give identifier 655.
        f.id = quint16(at(payload, 1) << 8 | at(payload, 2));
        // Widened before shifting: a byte of 0x80 or more shifted by 24 would not fit a signed
        // int.
        f.value = quint32(at(payload, 3)) << 24 | quint32(at(payload, 4)) << 16 |
                  quint32(at(payload, 5)) << 8 | quint32(at(payload, 6));
        break;
    default:
        break;
    }
    return f;
}

} // namespace SimFrames
