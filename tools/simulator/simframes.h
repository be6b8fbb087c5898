#pragma once

#include <QByteArray>
#include <QtGlobal>

// The bed's side of the wire format: the frames the base controller and the
// audio module send, and the reading of what the display sends. Written
// apart from the display's codec so that a mistake on either side shows up.
namespace SimFrames {

// Sum of bytes 0–6 modulo 256, byte 7 of every frame the display builds.
quint8 checksum(const QByteArray &payload);

QByteArray menuMessage(quint8 page, bool pendingChanges, quint8 level, quint8 status,
                       quint8 language);
QByteArray screensaverMessage(quint8 status, quint8 language);
// byte1..byte3 carry the 2-bit component fields.
QByteArray operationMessage(quint8 byte1, quint8 byte2, quint8 byte3, quint8 serviceMode,
                            quint8 status, quint8 language);
QByteArray variableValue(quint16 id, quint32 value);
QByteArray eventlog1(quint8 row, quint8 hour, quint8 minute, quint8 year, quint8 month, quint8 day,
                     quint8 code);
QByteArray eventlog2(quint8 row, quint8 first, quint8 second, bool valid);
QByteArray voiceInfoStart(quint8 rows);
QByteArray voiceInfoEnd(quint8 lastRow, quint8 sum);
QByteArray voiceInfoNone();
QByteArray voiceData(const char *sevenBytes);

// One frame from the display, read.
struct DisplayFrame
{
    enum Kind {
        Unknown,     // not a frame the bed understands
        Malformed,   // wrong length or checksum
        Operation,   // keep-alive on the operation page or an operation command
        Screensaver, // keep-alive on the screensaver or its request
        Menu,        // keep-alive on a menu page or a page request
        Variable,    // element interaction, level request or new service code
        VoiceResend  // to the audio module: send the table again
    };
    Kind kind = Unknown;
    quint8 page = 0;   // Menu
    quint8 index = 0;  // Menu
    quint16 id = 0;    // Operation, Variable
    quint32 value = 0; // Operation (16 bit), Variable
    QByteArray payload;
};

DisplayFrame readDisplayFrame(quint32 canId, const QByteArray &payload);

} // namespace SimFrames
