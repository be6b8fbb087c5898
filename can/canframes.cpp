/*
 * Builds the outgoing payloads: each builder lists its leading bytes, and one shared helper pads
 * them to eight and adds the checksum.
 */
#include "canframes.h"

namespace CanFrames {

quint8 checksum(const uchar *bytes, int size)
{
    quint8 sum = 0;
    // Byte 7 stays out of the sum, so a finished frame can be checked against its own last byte.
    for (int i = 0; i < 7 && i < size; ++i)
        sum = quint8(sum + bytes[i]);
    return sum;
}

// Takes at most seven bytes, as the checksum overwrites byte 7; bytes not listed stay zero.
static QByteArray sealed(std::initializer_list<quint8> bytes)
{
    QByteArray frame(length, '\0');
    int i = 0;
    for (quint8 byte : bytes)
        frame[i++] = char(byte);
    frame[7] = char(checksum(frame));
    return frame;
}

QByteArray operationFrame(quint8 messageId, quint8 menu, quint8 index, quint16 variableId,
                          quint16 value)
{
    return sealed({messageId, menu, index, quint8(variableId >> 8), quint8(variableId),
                   quint8(value >> 8), quint8(value)});
}

QByteArray screensaverFrame(quint8 messageId, quint8 menu, quint8 index)
{
    return sealed({messageId, menu, index});
}

QByteArray menuFrame(quint8 messageId, quint8 page, quint8 index)
{
    return sealed({messageId, page, index});
}

QByteArray variableFrame(quint8 messageId, quint16 identifier, quint32 value)
{
    // The casts keep the low eight bits: value 0x01020304 fills bytes 3 to 6 with 1, 2, 3, 4.
    return sealed({messageId, quint8(identifier >> 8), quint8(identifier), quint8(value >> 24),
                   quint8(value >> 16), quint8(value >> 8), quint8(value)});
}

QByteArray voiceResendRequest()
{
    // With only zeros after it, the identifier is its own checksum: bytes 0 and 7 are both 72.
    return sealed({voiceResendId});
}

} // namespace CanFrames
