/*
 * Turns a recorded bus log into readable lines of who said what and when. Each line goes from
 * addLine through parse to Private::add, where describe puts the frame into words and the result
 * is filed as a record; lines closes the open repetitions, sorts the records and formats them.
 * Describing a frame also updates state that later frames are read against: the page last
 * commanded, the voice table and the formatter's kept half of a code. Frames must therefore be
 * added once each, in recorded order. The static read does the whole job for a report folder or a
 * single log.
 */
#include "reportreader.h"

#include "canframes.h"
#include "defines.h"
#include "eventlogmessage.h"
#include "operationmessage.h"
#include "registrykeys.h"
#include "registryoverrides.h"
#include "valueformatter.h"
#include "voicetable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <functional>

namespace {

// The display sends at least every 250 ms while the link is up.
constexpr qint64 displayPause = 1000000; // microseconds

// can-utils' flag for an error frame on the identifier.
constexpr quint32 errorFlag = 0x20000000;

// One recorded line taken apart. Unlike the simulator's log reader, this keeps remote and error
// frames, with a flag for each; the identifier is stored without the flag bits.
struct Frame
{
    qint64 time = 0; // microseconds since the epoch
    quint32 id = 0;
    bool extended = false;
    bool remote = false;
    bool error = false;
    QByteArray data;
};

// Returns false, with the frame untouched, for a line that is not in candump form.
bool parse(const QString &line, Frame *frame)
{
    // "(1765645200.123456) can0 041#0400030001000100", "... 041#R"
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*\\((\\d+)\\.(\\d{6})\\)\\s+\\S+\\s+([0-9A-Fa-f]{3}|[0-9A-Fa-f]{8})#(R|"
                       "[0-9A-Fa-f]*)\\s*$"));
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return false;
    const QString data = m.captured(4);
    // A remote frame has the letter R in place of data. Data otherwise needs whole bytes, at most
    // 8 of them, thus an even number of digits up to 16.
    if (data != QLatin1String("R") && (data.size() % 2 || data.size() > 16))
        return false;
    frame->time = m.captured(1).toLongLong() * 1000000 + m.captured(2).toLongLong();
    const quint32 id = m.captured(3).toUInt(nullptr, 16);
    frame->extended = m.captured(3).size() == 8;
    // Tested on the raw number, since the mask below removes the flag: 20000004 is an error frame
    // whose identifier becomes 4. Three digits cannot reach that bit, so a standard identifier
    // needs no mask.
    frame->error = frame->extended && (id & errorFlag);
    frame->id = frame->extended ? id & 0x1FFFFFFF : id;
    frame->remote = data == QLatin1String("R");
    frame->data = frame->remote ? QByteArray() : QByteArray::fromHex(data.toLatin1());
    return true;
}

QString hex(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex(' ').toUpper());
}

} // namespace

// The reader's working state for one report: the decoding tables, the open repetitions and the
// finished records. The const methods merely name things; the ones that are not const change what
// later frames are read as.
struct ReportReader::Private
{
    explicit Private(const Options &o)
        : options(o)
        , formatter(registry, voice, o.softwareVersion)
    {
        // Kept in a local list, because both iterators must come from the same object.
        const QStringList switches = RegistryOverrides::behaviourSwitches();
        behaviourSwitches = QSet<QString>(switches.cbegin(), switches.cend());
        // The leading colons call the free function, which the member of the same name would hide
        // here.
        const QStringList codes = ::codeKeys();
        codeKeys = QSet<QString>(codes.cbegin(), codes.cend());
    }

    // Message and identifier numbers are looked up by registry key instead of being written out,
    // so the decoding follows the registry's numbers.
    quint32 id(const char *key) const { return registry.value(QLatin1String(key)); }

    // The registry's name of a number of a kind; empty when it has none.
    QString name(quint32 value, const std::function<bool(const QString &)> &ofKind) const
    {
        // Several keys can share one number, for example a page and a variable; the first that
        // fits the kind asked for is taken.
        for (const QString &key : registry.keysWithValue(value)) {
            if (ofKind(key))
                return key;
        }
        return QString();
    }
    QString pageName(quint32 page) const
    {
        const QString key =
            name(page, [](const QString &k) { return k.endsWith(QLatin1String("Menu")); });
        return key.isEmpty() ? QStringLiteral("%1 (no such page)").arg(page) : key;
    }
    // Element and variable identifiers run from operation_serviceMode_off
    // up; below, and among the behaviour switches, no number names one.
    QString variableName(quint16 identifier) const
    {
        if (identifier < id("operation_serviceMode_off"))
            return QString();
        return name(identifier,
                    [this](const QString &k) { return !behaviourSwitches.contains(k); });
    }
    // The service mode key is let in by its full name, because it lacks the ending the other
    // operations are recognised by.
    QString operationName(quint16 operation) const
    {
        return name(operation, [](const QString &k) {
            return k.endsWith(QLatin1String("Operation")) ||
                   k == QLatin1String("operation_serviceMode_off");
        });
    }
    QString languageName(quint8 language) const
    {
        if (language == id("language_de"))
            return QStringLiteral("German");
        if (language == id("language_gb"))
            return QStringLiteral("English");
        return QStringLiteral("language %1").arg(language);
    }
    QString variableLabel(quint16 identifier) const
    {
        const QString key = variableName(identifier);
        return key.isEmpty() ? QStringLiteral("%1 (no name in the registry)").arg(identifier) : key;
    }
    // One matching name among all those of the number is enough. Taking the single name
    // variableName returns could miss a code that shares its number with another key.
    bool isCode(quint16 identifier) const
    {
        for (const QString &key : registry.keysWithValue(identifier)) {
            if (codeKeys.contains(key))
                return true;
        }
        return false;
    }
    // The bits are tested separately, so both phrases can appear. With neither set the result is
    // empty, and callers leave it out.
    QString status(quint8 bits) const
    {
        QStringList words;
        if (bits & id("tanning_active"))
            words << QStringLiteral("tanning");
        if (bits & id("tanning_end"))
            words << QStringLiteral("tanning ended");
        return words.join(QStringLiteral(", "));
    }

    QString sender(const Frame &f) const;
    QString describe(const Frame &f);
    QString fromBed(const uchar *b);
    QString fromAudio(const uchar *b);
    QString fromDisplayToBed(const uchar *b);
    QString operationMessage(const uchar *b) const;
    QString variableValue(quint16 identifier, quint32 value);
    QString pageReport(quint8 page, const QString &subPage) const;

    void add(const Frame &f);
    void closeRun(quint32 sender);
    // A line at the place of the frame with the given number.
    void record(int frame, qint64 time, const QString &who, const QString &text)
    {
        // The number of records so far serves as the order of filing, which settles the sequence
        // of records that belong to the same frame.
        records.append({frame, records.size(), time, who, text});
    }
    // Microseconds are cut to milliseconds, not rounded: a fraction of .123456 shows as .123. The
    // options decide between UTC and local time.
    QString clock(qint64 time) const
    {
        return QDateTime::fromMSecsSinceEpoch(time / 1000, options.timeSpec)
            .toString(QStringLiteral("HH:mm:ss.zzz"));
    }

    // The formatter is built from the registry, the voice table and the software version, and
    // members are constructed in the order of declaration, so it has to stay below them.
    Options options;
    Defines registry;
    VoiceTable voice;
    ValueFormatter formatter;
    QSet<QString> behaviourSwitches;
    QSet<QString> codeKeys;

    int commandedPage = -1; // unknown until the bed's first page message

    // A sender's line as long as it repeats.
    struct Run
    {
        QString who;
        QString text;
        qint64 first = 0;
        qint64 last = 0;
        int lastFrame = 0;
        // Counts the frames after the first one, whose line was filed when the run began; 0
        // therefore means nothing is left to tell.
        int repeats = 0;
    };
    // One run per sender, so that frames of one sender do not break up the repetition of another.
    QHash<quint32, Run> runs;
    // Time of the display's latest frame to the bed, from which add measures pauses; -1 until
    // there has been one.
    qint64 lastFromDisplay = -1;

    struct Record
    {
        int frame;
        int order;
        qint64 time;
        QString who;
        QString text;
    };
    QVector<Record> records;
    int frames = 0;
    int lineNumber = 0;
    // Line numbers in the log, counted from 1, that were not blank and did not parse.
    QList<int> unread;
    qint64 firstTime = 0;
    qint64 lastTime = 0;
};

QString ReportReader::Private::sender(const Frame &f) const
{
    if (f.error)
        return QStringLiteral("bus");
    // The four known identifiers are standard ones. An extended frame with the same number is a
    // different sender and gets the plain form, padded to 8 digits instead of 3.
    if (!f.extended) {
        if (f.id == id("Basis_ADisplayTFT_CAN_ID"))
            return QStringLiteral("bed -> display");
        if (f.id == id("ADisplayTFT_Basis_CAN_ID"))
            return QStringLiteral("display -> bed");
        if (f.id == id("Audiomodul_ADisplayTFT_CAN_ID"))
            return QStringLiteral("audio -> display");
        if (f.id == id("ADisplayTFT_Audiomodul_CAN_ID"))
            return QStringLiteral("display -> audio");
    }
    return QStringLiteral("id ") +
           QString::number(f.id, 16).toUpper().rightJustified(f.extended ? 8 : 3, QLatin1Char('0'));
}

// The order of the tests matters: error, remote, foreign and short frames are dealt with first,
// since the decoders below read all 8 bytes. Those decoders also move the reader's state on, so
// each frame may be described just once.
QString ReportReader::Private::describe(const Frame &f)
{
    if (f.error)
        return QStringLiteral("error frame %1: %2")
            .arg(f.id, 8, 16, QLatin1Char('0'))
            .arg(hex(f.data));
    if (f.remote)
        return QStringLiteral("remote request, not read");
    const bool known =
        !f.extended &&
        (f.id == id("Basis_ADisplayTFT_CAN_ID") || f.id == id("Audiomodul_ADisplayTFT_CAN_ID") ||
         f.id == id("ADisplayTFT_Basis_CAN_ID") || f.id == id("ADisplayTFT_Audiomodul_CAN_ID"));
    if (!known)
        return QStringLiteral("not for the display: %1").arg(hex(f.data));
    // Every message is 8 bytes; the display drops a shorter frame unread.
    if (f.data.size() < CanFrames::length)
        return QStringLiteral("%1 bytes, not read: %2").arg(f.data.size()).arg(hex(f.data));
    const auto *b = reinterpret_cast<const uchar *>(f.data.constData());
    if (f.id == id("Basis_ADisplayTFT_CAN_ID"))
        return fromBed(b);
    if (f.id == id("Audiomodul_ADisplayTFT_CAN_ID"))
        return fromAudio(b);

    // The display seals what it sends with the sum of bytes 0-6.
    QString text = f.id == id("ADisplayTFT_Basis_CAN_ID") ? fromDisplayToBed(b)
                   : b[0] == CanFrames::voiceResendId
                       ? QStringLiteral("voice table re-send request")
                       : QStringLiteral("message %1, not one the audio module reads").arg(b[0]);
    const quint8 sum = CanFrames::checksum(b, CanFrames::length);
    // A wrong checksum is added to the text and the message is still decoded, so the report shows
    // what was sent as well.
    if (b[7] != sum)
        text += QStringLiteral(" (checksum %1, should be %2)").arg(b[7]).arg(sum);
    return text;
}

// The menu, screensaver and operation messages each set the commanded page, the yardstick by which
// pageReport tells a keep-alive from a request.
QString ReportReader::Private::fromBed(const uchar *b)
{
    const quint8 message = b[0];
    if (message == id("messageIDmenu")) {
        commandedPage = b[1];
        QStringList parts = {QStringLiteral("menu message: page %1").arg(pageName(b[1])),
                             QStringLiteral("level %1").arg(b[4]), languageName(b[6])};
        if (b[3])
            parts << QStringLiteral("changes pending");
        const QString bits = status(b[5]);
        if (!bits.isEmpty())
            parts << bits;
        return parts.join(QStringLiteral(", "));
    }
    if (message == id("messageIDscreensaver")) {
        commandedPage = int(id("screensaverMenu"));
        QStringList parts = {QStringLiteral("screensaver message: %1").arg(languageName(b[6]))};
        const QString bits = status(b[5]);
        if (!bits.isEmpty())
            parts << bits;
        return parts.join(QStringLiteral(", "));
    }
    if (message == id("messageIDoperation")) {
        commandedPage = int(id("operationMenu"));
        return operationMessage(b);
    }
    if (message == id("messageIDvariableValue")) {
        const quint32 value = CanFrames::readU32(b + 3);
        return variableValue(CanFrames::readU16(b + 1), value);
    }
    if (message == id("messageEventlog1")) {
        // Decoded before the test for an empty row, because the row number is told either way.
        const EventlogMessage::First line = EventlogMessage::decodeFirst(b);
        if (b[7] == 0)
            return QStringLiteral("event log row %1: empty").arg(line.row);
        return QStringLiteral("event log row %1: %2 %3, event %4")
            .arg(line.row)
            .arg(line.timeStr, line.dateStr, line.codeStr);
    }
    if (message == id("messageEventlog2")) {
        const EventlogMessage::Second line = EventlogMessage::decodeSecond(b);
        if (b[7] == 0)
            return QStringLiteral("event log row %1: no tanning time").arg(line.row);
        return QStringLiteral("event log row %1: tanning time %2")
            .arg(line.row)
            .arg(line.tanningTimeStr);
    }
    return QStringLiteral("message %1, not one the display reads").arg(message);
}

// Components the message marks as not visible are left out; if that leaves none, the text says so
// instead of ending after the colon.
QString ReportReader::Private::operationMessage(const uchar *b) const
{
    const OperationMessage m = OperationMessage::decode(b, id("tanning_active"), id("tanning_end"));
    QStringList components;
    for (int i = 0; i < OperationMessage::ComponentCount; ++i) {
        const OperationComponentState &c = m.components[size_t(i)];
        if (!c.visible)
            continue;
        const QString name = QString::fromLatin1(c.name);
        // The sun and the audio carry a number instead of a switch. Program 2 reads as sun program
        // 2 and 0 as off; for the audio, a number outside 1 to 3 counts as off.
        if (i == OperationMessage::Sun)
            components << (c.config ? QStringLiteral("sun program %1").arg(c.config)
                                    : QStringLiteral("sun off"));
        else if (i == OperationMessage::Audio)
            components << (c.config >= 1 && c.config <= 3
                               ? QStringLiteral("audio source %1").arg(c.config)
                               : QStringLiteral("audio off"));
        else
            components << name + (c.onOffSetting ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    QStringList parts = {QStringLiteral("operation message: ") +
                         (components.isEmpty() ? QStringLiteral("no components")
                                               : components.join(QStringLiteral(", ")))};
    if (m.serviceMode == 1)
        parts << QStringLiteral("service mode without tanning");
    else if (m.serviceMode == 2)
        parts << QStringLiteral("service mode with tanning");
    const QString bits = status(b[5]);
    if (!bits.isEmpty())
        parts << bits;
    parts << languageName(m.language);
    return parts.join(QStringLiteral("; "));
}

// Not const, because the formatter keeps the first half of a split code until the second arrives;
// the halves must come through here in order.
QString ReportReader::Private::variableValue(quint16 identifier, quint32 value)
{
    const QString label = variableLabel(identifier);
    // Codes are dealt with before the formatter sees them, so the mark is told as masked and not
    // formatted as a number.
    if (isCode(identifier)) {
        // The display recorded the frame with its value bytes set to the mark.
        if (value == 0xFFFFFFFFu)
            return QStringLiteral("variable %1 = masked").arg(label);
        return QStringLiteral("variable %1 = %2 (not masked)").arg(label).arg(value);
    }
    const ValueFormatter::Output out = formatter.format(identifier, value);
    if (!out.emitted)
        return QStringLiteral("variable %1 = %2 (first half, kept for the second)")
            .arg(label)
            .arg(value);
    QString text = QStringLiteral("variable %1 = %2").arg(label, out.text);
    // A different identifier in the result means the formatter has joined two halves; the line
    // then goes by the name of the variable it reports, with this frame's own value in brackets.
    if (out.variableID != identifier) // a split code, whole
        text = QStringLiteral("variable %1 = %2 (second half %3)")
                   .arg(variableLabel(quint16(out.variableID)), out.text)
                   .arg(value);
    else if (out.text != QString::number(value))
        text += QStringLiteral(" (sent %1)").arg(value);
    return text;
}

// Follows the transfer in the same voice table class the display's messages are decoded with. An
// info message has three forms: byte 1 of 0 offers no table, byte 3 of 0 starts one, and otherwise
// it ends one. Each is passed to handleInfo so that the table's state keeps up.
QString ReportReader::Private::fromAudio(const uchar *b)
{
    if (b[0] == id("messageVoiceInfo")) {
        if (b[1] == 0) {
            voice.handleInfo(b);
            return QStringLiteral("voice table: none offered");
        }
        if (b[3] == 0) {
            voice.handleInfo(b);
            return QStringLiteral("voice table: start (rows announced: %1)").arg(b[2]);
        }
        // Has to run before the count is read below, since it judges the transfer and updates that
        // count.
        const bool resend = voice.handleInfo(b);
        const QString end =
            QStringLiteral("voice table: end, last row %1, sum %2: ").arg(b[2]).arg(b[4]);
        // Two signs tell the outcome: a true result asks for another transfer, while false with a
        // count other than 0 means the requests are used up. False with a count of 0 is a good
        // transfer.
        if (resend)
            return end + QStringLiteral("bad, the display asks again");
        // A good transfer clears the count of re-sends asked for.
        if (voice.resendCount() != 0)
            return end + QStringLiteral("bad, no more re-sends");
        QStringList rows;
        // Byte 2 is the index of the last row, not a number of rows, so it is included: 3 lists
        // rows 0 to 3. The second test keeps a large byte within the table.
        for (int row = 0; row <= b[2] && row < VoiceTable::rowCount; ++row)
            rows << voice.rowText(quint32(row));
        return end + QStringLiteral("good (%1)").arg(rows.join(QStringLiteral(", ")));
    }
    if (b[0] == id("messageVoiceData")) {
        // Stored before the early return, as the rows listed at the end of the transfer come from
        // this data. The empty text returned there makes add count the frame without filing a
        // line.
        voice.storeData(b);
        // The table's rows are told with the end of the transfer.
        if (!options.everyFrame)
            return QString();
        QString text;
        // Bytes 1 to 7 carry the text. One that is not printable is shown by its number, so a zero
        // byte appears as \x00.
        for (int i = 1; i < 8; ++i) {
            const QChar c = QChar::fromLatin1(char(b[i]));
            text += c.isPrint() ? QString(c)
                                : QStringLiteral("\\x%1").arg(b[i], 2, 16, QLatin1Char('0'));
        }
        return QStringLiteral("voice data \"%1\"").arg(text);
    }
    return QStringLiteral("message %1, not one the display reads").arg(b[0]);
}

QString ReportReader::Private::pageReport(quint8 page, const QString &subPage) const
{
    // The display's keep-alive names the page the bed commanded last; a
    // frame naming another one asks for a change.
    const bool keepAlive = commandedPage < 0 || commandedPage == page;
    return (keepAlive ? QStringLiteral("keep-alive for page %1")
                      : QStringLiteral("page request %1"))
               .arg(pageName(page)) +
           subPage;
}

QString ReportReader::Private::fromDisplayToBed(const uchar *b)
{
    const quint8 message = b[0];
    if (message == id("messageIDoperation")) {
        const quint16 operation = CanFrames::readU16(b + 3);
        const quint16 value = CanFrames::readU16(b + 5);
        // An operation message with both fields 0 operates nothing; it reports the operation page,
        // so it goes the way of the other page reports.
        if (operation == 0 && value == 0)
            return pageReport(quint8(id("operationMenu")), QString());
        const QString key = operationName(operation);
        return QStringLiteral("operation %1 = %2")
            .arg(key.isEmpty() ? QString::number(operation) : key)
            .arg(value);
    }
    if (message == id("messageIDscreensaver"))
        return pageReport(quint8(id("screensaverMenu")), QString());
    if (message == id("messageIDmenu"))
        return pageReport(b[1], QStringLiteral(", sub-page %1").arg(b[2]));
    if (message == id("messageIDvariableValue")) {
        const quint16 identifier = CanFrames::readU16(b + 1);
        const quint32 value = CanFrames::readU32(b + 3);
        const QString label = variableLabel(identifier);
        // Asked before the value is put into words, so that a recorded mark is told as masked and
        // not as the number 4294967295.
        if (isCode(identifier)) {
            return value == 0xFFFFFFFFu
                       ? QStringLiteral("new code %1 = masked").arg(label)
                       : QStringLiteral("new code %1 = %2 (not masked)").arg(label).arg(value);
        }
        // A touch that carries no value sends 0, so the number is left out of the line.
        return value == 0 ? QStringLiteral("touch %1").arg(label)
                          : QStringLiteral("touch %1 = %2").arg(label).arg(value);
    }
    return QStringLiteral("message %1, not one the bed reads").arg(message);
}

// Ends a sender's repetition and files what has not been told yet. Without repeats that is
// nothing; one repeat is filed as a plain line, more as a single line with their count. Six equal
// frames thus give the first line plus one saying 5 more, placed at the last of them.
void ReportReader::Private::closeRun(quint32 senderKey)
{
    const auto it = runs.find(senderKey);
    if (it == runs.end())
        return;
    const Run &run = it.value();
    if (run.repeats == 1)
        record(run.lastFrame, run.last, run.who, run.text);
    else if (run.repeats > 1)
        record(run.lastFrame, run.last, run.who,
               QStringLiteral("%1 (%2 more since %3)")
                   .arg(run.text)
                   .arg(run.repeats)
                   .arg(clock(run.first)));
    // Erased last, because run refers to the entry inside the hash.
    runs.erase(it);
}

// Files a frame either as a line of its own or as one more repeat of its sender's open run. The
// frame number counts all parsed frames, including those without a line, and fixes each record's
// place in the report.
void ReportReader::Private::add(const Frame &f)
{
    if (frames == 0)
        firstTime = lastTime = f.time;
    ++frames;
    // Both ends are compared for each frame, because recorded times can run backwards; the first
    // frame supplies the starting values.
    firstTime = std::min(firstTime, f.time);
    lastTime = std::max(lastTime, f.time);

    const QString who = sender(f);
    const QString text = describe(f);
    if (text.isEmpty()) // a part of a message that a later line tells
        return;
    // The top bit separates an extended identifier from a standard one with the same number: 041
    // gives 0x00000041 or 0x80000041. Error frames share one key that no identifier can form,
    // since identifiers have at most 29 bits.
    const quint32 key = f.error ? 0xFFFFFFFFu : f.id | (f.extended ? 0x80000000u : 0);

    if (!f.extended && f.id == id("ADisplayTFT_Basis_CAN_ID")) {
        // Just over one second is needed: a gap of exactly 1000000 microseconds is not reported,
        // one of 2500000 reads as 2.5 s.
        if (lastFromDisplay >= 0 && f.time - lastFromDisplay > displayPause) {
            // Closed first, so that the repeats before the pause are filed at their own place and
            // the same message after it starts a new line.
            closeRun(key);
            record(frames, f.time, who,
                   QStringLiteral("nothing sent for %1 s")
                       .arg(double(f.time - lastFromDisplay) / 1e6, 0, 'f', 1));
        }
        lastFromDisplay = f.time;
    }

    if (!options.everyFrame) {
        const auto it = runs.find(key);
        // The whole text is compared, so frames that differ in a part the text does not show count
        // as repeats.
        if (it != runs.end() && it->text == text) {
            ++it->repeats;
            it->last = f.time;
            it->lastFrame = frames;
            return;
        }
        closeRun(key);
        // The run starts with 0 repeats, as its first line is filed right below; closeRun adds a
        // line only if more follow.
        runs.insert(key, {who, text, f.time, f.time, frames, 0});
    }
    record(frames, f.time, who, text);
}

ReportReader::ReportReader(const Options &options)
    : d(new Private(options))
{ }

ReportReader::~ReportReader() = default;

void ReportReader::addLine(const QString &line)
{
    // Counted before the blank test, so that the numbers agree with an editor's line numbers.
    // Blank lines are passed over without being listed as unread.
    ++d->lineNumber;
    if (line.trimmed().isEmpty())
        return;
    Frame frame;
    if (!parse(line, &frame)) {
        d->unread << d->lineNumber;
        return;
    }
    d->add(frame);
}

// Files the tail of each repetition still open, so it belongs after the last addLine: a frame
// added later would start a new run even if it repeated the same text.
QStringList ReportReader::lines()
{
    // The keys are copied out because closeRun removes entries from the hash while the loop runs.
    const QList<quint32> open = d->runs.keys();
    for (quint32 key : open)
        d->closeRun(key);
    // In the order the display recorded the frames, which is the order it
    // handled them in. The times need not follow it: a received frame keeps
    // the kernel's time of reception, and the display may have read it
    // after sending others.
    std::sort(d->records.begin(), d->records.end(),
              [](const Private::Record &a, const Private::Record &b) {
                  // std::sort does not keep equal elements in order, so the order of filing
                  // decides within a frame: the line about a pause shares its number with the
                  // frame that ended it and must stay before it. Sorting is needed because a run
                  // is filed late, under the number of its last repeat.
                  return a.frame < b.frame || (a.frame == b.frame && a.order < b.order);
              });
    QStringList out;
    out.reserve(d->records.size());
    // 16 is the length of the longest fixed sender names, such as display -> audio, so the texts
    // line up.
    for (const Private::Record &r : qAsConst(d->records))
        out << QStringLiteral("%1  %2  %3").arg(d->clock(r.time), r.who.leftJustified(16), r.text);
    return out;
}

int ReportReader::frameCount() const
{
    return d->frames;
}

QList<int> ReportReader::unreadLines() const
{
    return d->unread;
}

// Accepts a folder, in which bus.log is looked for, or the log file itself, whose folder is then
// searched for status.txt. Lines are appended to the list. A log without a single frame still
// succeeds, with a heading that says 0 frames.
bool ReportReader::read(const QString &path, const Options &given, QStringList *out, QString *error)
{
    const QFileInfo info(path);
    const QDir folder = info.isDir() ? QDir(path) : info.dir();
    const QString busLog = info.isDir() ? folder.filePath(QStringLiteral("bus.log")) : path;

    QFile bus(busLog);
    // Tried before a line is written, so a failure leaves the output list as it was.
    if (!bus.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(busLog, bus.errorString());
        return false;
    }

    // A copy, because the version found in status.txt is filled in below. That has to happen
    // before the reader is built, as the constructor passes the version on to the formatter.
    Options options = given;
    QFile statusFile(folder.filePath(QStringLiteral("status.txt")));
    // The status file is optional; without it the report says so and goes on to the traffic.
    if (statusFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *out << QStringLiteral("status.txt:");
        QTextStream in(&statusFile);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            static const QString versionKey = QStringLiteral("softwareVersion: ");
            // A version given by the caller takes precedence, and otherwise the first non-empty
            // one in the file. The line itself is still printed like the others.
            if (options.softwareVersion.isEmpty() && line.startsWith(versionKey))
                options.softwareVersion = line.mid(versionKey.size()).trimmed();
            *out << QStringLiteral("  ") + line;
        }
    } else {
        *out << QStringLiteral("status.txt: none beside %1").arg(QFileInfo(busLog).fileName());
    }
    *out << QString();

    ReportReader reader(options);
    QTextStream in(&bus);
    while (!in.atEnd())
        reader.addLine(in.readLine());
    const QStringList traffic = reader.lines();

    QString heading =
        QStringLiteral("%1: %2 frames").arg(QFileInfo(busLog).fileName()).arg(reader.frameCount());
    // The time span is told only if there were frames, since both times are otherwise still 0 and
    // would read as 1970.
    if (reader.frameCount() > 0) {
        const auto when = [&](qint64 time) {
            return QDateTime::fromMSecsSinceEpoch(time / 1000, options.timeSpec)
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        heading += QStringLiteral(" from %1 to %2 (%3)")
                       .arg(when(reader.d->firstTime), when(reader.d->lastTime),
                            options.timeSpec == Qt::UTC ? QStringLiteral("UTC")
                                                        : QStringLiteral("this computer's time"));
    }
    *out << heading;
    *out << traffic;
    const QList<int> unread = reader.unreadLines();
    if (!unread.isEmpty()) {
        QStringList numbers;
        // At most ten numbers are listed: for 12 unread lines the count says 12 and the list ends
        // in dots.
        for (int n : unread.mid(0, 10))
            numbers << QString::number(n);
        *out << QStringLiteral("%1 lines held no frame: %2%3")
                    .arg(unread.size())
                    .arg(numbers.join(QStringLiteral(", ")),
                         unread.size() > 10 ? QStringLiteral(", ...") : QString());
    }
    return true;
}
