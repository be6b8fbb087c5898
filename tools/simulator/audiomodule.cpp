/*
 * Sends a table of language names to the display as a burst of frames: a start frame with the row
 * count, the rows in pieces of seven bytes, and an end frame with a checksum. A change of the
 * offer and a re-send request both end in transfer(), which either reports that there is no table
 * or has transferFrames() build the burst. The count set by corruptNext() is used up there, one
 * per table sent.
 */
#include "audiomodule.h"

#include "simframes.h"
#include "simidentifiers.h"

#include <QVector>

AudioModule::AudioModule(QObject *parent)
    : QObject(parent)
    , m_languages {QStringLiteral("Deutsch"),  QStringLiteral("English"),
                   QStringLiteral("Français"), QStringLiteral("Español"),
                   QStringLiteral("Italiano"), QStringLiteral("Nederlands")}
{ }

void AudioModule::setOffered(bool offered)
{
    m_offered = offered;
    transfer();
}

void AudioModule::corruptNext(int count)
{
    // Replaces the remaining count instead of adding to it; 0 or less cancels the spoiling.
    m_corrupt = qMax(0, count);
}

void AudioModule::transfer()
{
    if (!m_offered) {
        emit send(SimBus::audioToDisplay, SimFrames::voiceInfoNone());
        emit note(QStringLiteral("audio module: no voice table offered"));
        emit transferred();
        return;
    }
    // Read after the early return above, so a transfer without a table doesn't use up a spoiled
    // one.
    const bool corrupt = m_corrupt > 0;
    if (corrupt)
        --m_corrupt;
    const QVector<QByteArray> frames = transferFrames(m_languages, corrupt);
    for (const QByteArray &frame : frames)
        emit send(SimBus::audioToDisplay, frame);
    emit note(corrupt ? QStringLiteral("audio module: voice table sent with a wrong sum")
                      : QStringLiteral("audio module: voice table sent"));
    emit transferred();
}

void AudioModule::resendRequested()
{
    emit note(QStringLiteral("audio module: re-send requested"));
    transfer();
}

QVector<QByteArray> AudioModule::transferFrames(const QStringList &rows, bool corrupt)
{
    const int count = qMin<int>(rows.size(), maxRows);
    QVector<QByteArray> frames;
    frames << SimFrames::voiceInfoStart(quint8(count));
    // Wraps modulo 256 and covers the row bytes only, not the start and end frames.
    quint8 sum = 0;
    for (int r = 0; r < count; ++r) {
        // Latin-1 takes one byte per character, so the cut at 21 bytes can't split one. Shorter
        // rows are filled with zeros, which leave the sum unchanged.
        QByteArray row = rows.at(r).toLatin1().left(rowBytes);
        row.append(QByteArray(rowBytes - row.size(), '\0'));
        // 21 bytes make three frames of seven, so six languages give 1 + 6 * 3 + 1 = 20 frames.
        for (int part = 0; part < rowBytes; part += 7) {
            frames << SimFrames::voiceData(row.constData() + part);
            for (int i = part; i < part + 7; ++i)
                sum = quint8(sum + quint8(row.at(i)));
        }
    }
    if (corrupt)
        sum = quint8(sum + 0x5a);
    // The end frame carries the index of the last row, not the count: 5 for six rows.
    frames << SimFrames::voiceInfoEnd(quint8(count - 1), sum);
    return frames;
}
