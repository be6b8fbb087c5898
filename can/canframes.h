#pragma once

#include <QByteArray>
#include <QtGlobal>

// The eight data bytes of every frame the display sends. Pure functions: the
// link looks the message identifiers and page numbers up in the registry and
// hands them in. Byte 7 is always the checksum; numbers are big-endian.
namespace CanFrames {

constexpr int length = 8;
constexpr quint8 voiceResendId = 72;

// The sum of bytes 0-6 (as many as there are), modulo 256.
quint8 checksum(const uchar *bytes, int size);
inline quint8 checksum(const QByteArray &frame)
{
    return checksum(reinterpret_cast<const uchar *>(frame.constData()), frame.size());
}

QByteArray operationFrame(quint8 messageId, quint8 menu, quint8 index, quint16 variableId,
                          quint16 value);
QByteArray screensaverFrame(quint8 messageId, quint8 menu, quint8 index);
QByteArray menuFrame(quint8 messageId, quint8 page, quint8 index);
QByteArray variableFrame(quint8 messageId, quint16 identifier, quint32 value);
QByteArray voiceResendRequest();

// Big-endian fields of received messages; the caller guarantees 8 bytes.
inline quint16 readU16(const uchar *bytes)
{
    return quint16(bytes[0] << 8 | bytes[1]);
}
inline quint32 readU32(const uchar *bytes)
{
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
}

} // namespace CanFrames
