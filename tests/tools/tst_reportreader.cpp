// The service report's reader: recorded frames in, the lines a technician
// reads out. The frames are built from the registry's numbers; what the
// reader must say is written out in full.

#include "reportreader.h"

#include "builtprogram.h"
#include "defines.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 2025-12-13 17:00:00 UTC
constexpr qint64 start = 1765645200;

// Turns a registry key into the number the frames carry, so a renumbered registry does not break
// the rows. An unknown key ends the test run at once; a mistyped name therefore cannot pass as
// some default number and make a plausible frame.
int number(const char *key)
{
    // Built on the first call and shared by later ones, so the registry is not set up again for
    // each frame.
    static const Defines registry;
    if (!registry.contains(QLatin1String(key)))
        qFatal("no registry key %s", key);
    return int(registry.value(QLatin1String(key)));
}

// Builds a frame exactly as given, with no checksum and no padding; rows use it for short frames
// too. Each value keeps only its low 8 bits, so a number above 255 would lose its upper part
// without a warning.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(char(v));
    return data;
}

// As the display seals what it sends: byte 7 is the sum of bytes 0-6.
QByteArray sealed(std::initializer_list<int> values)
{
    // Takes seven values and appends the eighth byte. The sum is cut to 8 bits: bytes adding up to
    // 300 give a checksum of 44.
    QByteArray data = bytes(values);
    int sum = 0;
    for (char c : qAsConst(data))
        sum += uchar(c);
    data.append(char(sum & 0xff));
    return data;
}

// Builds a variable frame: type 5, the id in bytes 1-2 and the value in bytes 3-6, both high byte
// first. A value of 34567 is 0x8707 and goes out as 00 00 87 07. Frames from the display pass seal
// = true to get the checksum in byte 7; those from the bed leave it 0.
QByteArray variable(const char *key, quint32 value, bool seal = false)
{
    const int id = number(key);
    // The int() casts are needed because a braced list of int refuses a narrowing conversion from
    // quint32. The list is a named local so that its values are still alive when it is handed on
    // below.
    const std::initializer_list<int> first7 = {5,
                                               id >> 8,
                                               id & 0xff,
                                               int(value >> 24),
                                               int(value >> 16 & 0xff),
                                               int(value >> 8 & 0xff),
                                               int(value & 0xff)};
    // The single character '\0' adds one real zero byte and brings the frame to eight. A string
    // literal "\0" would count as empty and add nothing.
    return seal ? sealed(first7) : bytes(first7) + '\0';
}

// A line of bus.log, milliseconds after the start.
QString at(int ms, int canId, const QByteArray &data)
{
    // The fraction is in microseconds and must be padded to six digits: 1 ms is written .001000,
    // and without the padding it would read .1000. For 2750 ms the stamp is 1765645202.750000. The
    // id is hexadecimal with at least three digits, so 0x41 becomes 041.
    return QStringLiteral("(%1.%2) can0 %3#%4")
        .arg(start + ms / 1000)
        .arg(qint64(ms % 1000) * 1000, 6, 10, QLatin1Char('0'))
        .arg(canId, 3, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(data.toHex().toUpper()));
}

// The CAN ids, one per direction of traffic. The reader's direction column follows from the id
// alone, so a row picks the sender by picking one of these.
const int bed = 0x41, display = 0x40, audio = 0x10, displayToAudio = 0x1D;

// The bed's menu message with the page in byte 1, the level in byte 4 and English as the language.
// It stays unsealed, as the bed's frames do throughout these tests.
QByteArray menuMessage(int page, int level = 0)
{
    return bytes({4, page, 0, 0, level, 0, 1, 0});
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class tst_ReportReader : public QObject
{
    Q_OBJECT

private slots:
    void readsTheTraffic_data();
    void readsTheTraffic();
    void readsAReportFolder();
    void programPrintsTheReport();
};

void tst_ReportReader::readsTheTraffic_data()
{
    // The column names and types must match the QFETCH lines in readsTheTraffic; a mismatch shows
    // only at run time.
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("expected");

    const int serviceMenu = number("serviceMenu");
    const int mainMenu = number("mainMenu");

    QTest::newRow("a menu message with everything it says")
        << QStringList {at(0, bed, bytes({4, serviceMenu, 0, 1, 2, 2, 1, 0}))}
        << QStringList {"17:00:00.000  bed -> display    menu message: page serviceMenu, level 2, "
                        "English, changes pending, tanning ended"};

    // The reader has to remember what the bed last commanded. After serviceMenu, a display frame
    // naming serviceMenu is a keep-alive and one naming mainMenu a request. The bed's type 3
    // message then makes the screensaver the commanded page, so the display's type 3 frame counts
    // as a keep-alive.
    QTest::newRow("a keep-alive names the commanded page, another page is a request")
        << QStringList {at(0, bed, menuMessage(serviceMenu, 1)),
                        at(100, display, sealed({4, serviceMenu, 2, 0, 0, 0, 0})),
                        at(200, display, sealed({4, mainMenu, 0, 0, 0, 0, 0})),
                        at(300, bed, bytes({3, 0, 0, 0, 0, 0, 0, 0})),
                        at(400, display, sealed({3, 1, 0, 0, 0, 0, 0}))}
        << QStringList {
               "17:00:00.000  bed -> display    menu message: page serviceMenu, level 1, English",
               "17:00:00.100  display -> bed    keep-alive for page serviceMenu, sub-page 2",
               "17:00:00.200  display -> bed    page request mainMenu, sub-page 0",
               "17:00:00.300  bed -> display    screensaver message: German",
               "17:00:00.400  display -> bed    keep-alive for page screensaverMenu"};

    // The note "(sent ...)" appears where the shown text differs from the raw number: 5 is shown
    // as 05 and 60 as 1, while 7 stands alone. The configuration code comes in two halves, each
    // padded to six digits, so 12 and 345 join to 000012000345. The last frame relies on id 42
    // having no name in the registry.
    QTest::newRow("values read as the display shows them")
        << QStringList {at(0, bed, variable("dateTime_time_minute", 5)),
                        at(1, bed, variable("stundenzaehler_total_value", 60)),
                        at(2, bed, variable("stundenzaehler_sunbaths_value", 7)),
                        at(3, bed, variable("service_identification_ConfigCode1_value", 12)),
                        at(4, bed, variable("service_identification_ConfigCode2_value", 345)),
                        at(5, bed, bytes({5, 0, 42, 0, 0, 0, 9, 0}))}
        << QStringList {
               "17:00:00.000  bed -> display    variable dateTime_time_minute = 05 (sent 5)",
               "17:00:00.001  bed -> display    variable stundenzaehler_total_value = 1 (sent 60)",
               "17:00:00.002  bed -> display    variable stundenzaehler_sunbaths_value = 7",
               "17:00:00.003  bed -> display    variable service_identification_ConfigCode1_value "
               "= 12 (first half, kept for the second)",
               "17:00:00.004  bed -> display    variable service_identification_ConfigCode_value = "
               "000012000345 (second half 345)",
               "17:00:00.005  bed -> display    variable 42 (no name in the registry) = 9"};

    // All 32 bits set means masked. Any other value in a code variable is printed with a warning,
    // as 34567 is here. The same kind of variable reads as a "new code" when the display is the
    // sender.
    QTest::newRow("codes read masked, and an unmasked one says so")
        << QStringList {at(0, bed, variable("pinPage_menuPinL1_value", 0xFFFFFFFF)),
                        at(1, display, variable("service_ServiceCodeL1_value", 0xFFFFFFFF, true)),
                        at(2, bed, variable("securelevel_pinL3_value", 34567))}
        << QStringList {
               "17:00:00.000  bed -> display    variable pinPage_menuPinL1_value = masked",
               "17:00:00.001  display -> bed    new code service_ServiceCodeL1_value = masked",
               "17:00:00.002  bed -> display    variable securelevel_pinL3_value = 34567 (not "
               "masked)"};

    // In the display's type 2 frame the command sits in byte 4, so its registry number must fit in
    // one byte; with no command the frame is just a keep-alive. A touch prints its value only when
    // that is not 0: 3 is shown for the volume, nothing for the level.
    QTest::newRow("touches and operation commands")
        << QStringList {
               at(0, bed, bytes({2, 0x02, 0x40, 0, 2, 1, 0, 0})),
               at(10, display, sealed({2, 0, 0, 0, number("sunBasicOperation"), 0, 1})),
               at(20, display, sealed({2, 0, 0, 0, 0, 0, 0})),
               at(30, display, variable("securelevel_set_level2", 0, true)),
               at(40, display, variable("audio_volumeTanning_up", 3, true)),
           }
        << QStringList {
               "17:00:00.000  bed -> display    operation message: sun program 1, aircon off; "
               "service mode with tanning; tanning; German",
               "17:00:00.010  display -> bed    operation sunBasicOperation = 1",
               "17:00:00.020  display -> bed    keep-alive for page operationMenu",
               "17:00:00.030  display -> bed    touch securelevel_set_level2",
               "17:00:00.040  display -> bed    touch audio_volumeTanning_up = 3"};

    // Repeats from bed and display fold independently, although they alternate. The keep-alives at
    // 250, 500, 750 and 1000 ms give the first line and one at the last time saying "3 more". The
    // menu message repeats once, at 600 ms, and is printed plainly without a count. The touch ends
    // the folding, so the keep-alive at 1250 ms starts afresh.
    QTest::newRow("a repeated line folds into one that counts, until something else")
        << QStringList {at(0, bed, menuMessage(serviceMenu)),
                        at(250, display, sealed({4, serviceMenu, 0, 0, 0, 0, 0})),
                        at(500, display, sealed({4, serviceMenu, 0, 0, 0, 0, 0})),
                        at(600, bed, menuMessage(serviceMenu)),
                        at(750, display, sealed({4, serviceMenu, 0, 0, 0, 0, 0})),
                        at(1000, display, sealed({4, serviceMenu, 0, 0, 0, 0, 0})),
                        at(1100, display, variable("saveChangesPage_save", 0, true)),
                        at(1250, display, sealed({4, serviceMenu, 0, 0, 0, 0, 0}))}
        << QStringList {
               "17:00:00.000  bed -> display    menu message: page serviceMenu, level 0, English",
               "17:00:00.250  display -> bed    keep-alive for page serviceMenu, sub-page 0",
               "17:00:00.600  bed -> display    menu message: page serviceMenu, level 0, English",
               "17:00:01.000  display -> bed    keep-alive for page serviceMenu, sub-page 0 (3 "
               "more since 17:00:00.250)",
               "17:00:01.100  display -> bed    touch saveChangesPage_save",
               "17:00:01.250  display -> bed    keep-alive for page serviceMenu, sub-page 0"};

    // The gap from 250 to 2750 ms is 2.5 s and gets a line stamped with the time of the frame that
    // ends it; the usual 250 ms gap gets none. A single repeat before the pause is again printed
    // without a count.
    QTest::newRow("a pause of the display's frames is a line of its own")
        << QStringList {at(0, display, sealed({2, 0, 0, 0, 0, 0, 0})),
                        at(250, display, sealed({2, 0, 0, 0, 0, 0, 0})),
                        at(2750, display, sealed({2, 0, 0, 0, 0, 0, 0}))}
        << QStringList {"17:00:00.000  display -> bed    keep-alive for page operationMenu",
                        "17:00:00.250  display -> bed    keep-alive for page operationMenu",
                        "17:00:02.750  display -> bed    nothing sent for 2.5 s",
                        "17:00:02.750  display -> bed    keep-alive for page operationMenu"};

    // "Deutsch" in one 21-byte row: three data frames, then the end frame
    // with the last row's index and the byte sum.
    const int sum = (0x44 + 0x65 + 0x75 + 0x74 + 0x73 + 0x63 + 0x68) & 0xff;
    // The letters add up to 720, which leaves 208 in one byte; the zero padding does not change
    // it. The three data frames print no lines of their own. The language variable comes after the
    // good end frame because its value 0 is turned into "Deutsch" by way of the collected table.
    // The second end frame carries 209 and must be reported as bad.
    QTest::newRow("the voice table as the display collects it")
        << QStringList {at(0, audio, bytes({71, 1, 1, 0, 0, 0, 0, 0})),
                        at(1, audio, bytes({70, 'D', 'e', 'u', 't', 's', 'c', 'h'})),
                        at(2, audio, bytes({70, 0, 0, 0, 0, 0, 0, 0})),
                        at(3, audio, bytes({70, 0, 0, 0, 0, 0, 0, 0})),
                        at(4, audio, bytes({71, 1, 0, 1, sum, 0, 0, 0})),
                        at(5, bed, variable("audio_language_value", 0)),
                        at(6, audio, bytes({71, 1, 0, 1, sum + 1, 0, 0, 0})),
                        at(7, displayToAudio, sealed({72, 0, 0, 0, 0, 0, 0}))}
        << QStringList {"17:00:00.000  audio -> display  voice table: start (rows announced: 1)",
                        QStringLiteral("17:00:00.004  audio -> display  voice table: end, last "
                                       "row 0, sum %1: good (Deutsch)")
                            .arg(sum),
                        "17:00:00.005  bed -> display    variable audio_language_value = Deutsch "
                        "(sent 0)",
                        QStringLiteral("17:00:00.006  audio -> display  voice table: end, last "
                                       "row 0, sum %1: bad, the display asks again")
                            .arg(sum + 1),
                        "17:00:00.007  display -> audio  voice table re-send request"};

    // The display records a frame when it handles it; a received frame
    // keeps the kernel's earlier time of reception.
    QTest::newRow("lines keep the order of recording, whatever the times")
        << QStringList {at(0, bed, menuMessage(serviceMenu, 1)),
                        at(100, display, sealed({4, mainMenu, 0, 0, 0, 0, 0})),
                        at(90, bed, menuMessage(mainMenu, 1)),
                        at(200, display, sealed({4, mainMenu, 0, 0, 0, 0, 0}))}
        << QStringList {
               "17:00:00.000  bed -> display    menu message: page serviceMenu, level 1, English",
               "17:00:00.100  display -> bed    page request mainMenu, sub-page 0",
               "17:00:00.090  bed -> display    menu message: page mainMenu, level 1, English",
               "17:00:00.200  display -> bed    keep-alive for page mainMenu, sub-page 0"};

    // The date is packed into bytes 4-5: 0x2A2F is 10799, or 21 * 512 + 1 * 32 + 15, giving year
    // 2021, month 1, day 15. Type 6 carries a row's date and event, type 7 its tanning time, and a
    // type 6 frame with zeros after the row number is an empty row.
    QTest::newRow("event log lines")
        << QStringList {at(0, bed, bytes({6, 3, 8, 5, 0x2A, 0x2F, 0, 42})),
                        at(1, bed, bytes({7, 3, 12, 7, 0, 0, 0, 1})),
                        at(2, bed, bytes({6, 4, 0, 0, 0, 0, 0, 0}))}
        << QStringList {
               "17:00:00.000  bed -> display    event log row 3: 08:05 15.01.2021, event 042",
               "17:00:00.001  bed -> display    event log row 3: tanning time 12:07",
               "17:00:00.002  bed -> display    event log row 4: empty"};

    // Even a frame that is not read must leave a line, so nothing on the bus goes missing from the
    // report. The 20000000 in the last id is the error frame flag, which is taken off before the
    // id is printed. The expected checksum 19 is 4 plus the registry number of serviceMenu, so it
    // is tied to that number. No page has been commanded here, and the display's frame still reads
    // as a keep-alive.
    QTest::newRow("frames the display does not read, and a spoilt checksum")
        << QStringList {at(0, bed, bytes({4, 5})),
                        "(1765645200.001000) can0 041#R",
                        at(2, 0x123, bytes({1, 2, 3})),
                        at(3, bed, bytes({9, 0, 0, 0, 0, 0, 0, 0})),
                        at(4, display, bytes({4, serviceMenu, 0, 0, 0, 0, 0, 0})),
                        "(1765645200.005000) can0 20000004#0004000000000000"}
        << QStringList {
               "17:00:00.000  bed -> display    2 bytes, not read: 04 05",
               "17:00:00.001  bed -> display    remote request, not read",
               "17:00:00.002  id 123            not for the display: 01 02 03",
               "17:00:00.003  bed -> display    message 9, not one the display reads",
               "17:00:00.004  display -> bed    keep-alive for page serviceMenu, sub-page 0 "
               "(checksum 0, should be 19)",
               "17:00:00.005  bus               error frame 00000004: 00 04 00 00 00 00 00 00"};
}

// Runs once per row, with a new reader each time, so no commanded page, voice table or folding
// carries over from one row to the next.
void tst_ReportReader::readsTheTraffic()
{
    QFETCH(QStringList, log);
    QFETCH(QStringList, expected);

    ReportReader::Options options;
    // The expected times are in UTC; without this they would depend on the time zone of the
    // machine running the test.
    options.timeSpec = Qt::UTC;
    ReportReader reader(options);
    for (const QString &line : qAsConst(log))
        reader.addLine(line);
    const QStringList lines = reader.lines();
    // The shared part is compared first, so a failure shows the first line that differs and not
    // merely two unequal counts. The size check below then catches missing or surplus lines.
    for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
        QCOMPARE(lines.at(i), expected.at(i));
    QCOMPARE(lines.size(), expected.size());
    // Each log line in the table counts as one frame, including those folded away, unread or
    // flagged as errors.
    QCOMPARE(reader.frameCount(), log.size());
}

// Covers what feeding lines one by one cannot: the status file, the heading with count and time
// span, and the note on lines that hold no frame.
void tst_ReportReader::readsAReportFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile status(folder.filePath(QStringLiteral("status.txt")));
    QVERIFY(status.open(QIODevice::WriteOnly));
    status.write("brevanto display service report\nsoftwareVersion: 20991231\nlinkState: linked\n");
    // Closing flushes the buffered text to disk; the reader opens the file by its path and could
    // otherwise find it empty.
    status.close();
    QFile bus(folder.filePath(QStringLiteral("bus.log")));
    QVERIFY(bus.open(QIODevice::WriteOnly));
    // The bed sends 7 as the display's version while status.txt says 20991231, so the two sources
    // can be told apart. The middle line is deliberately no frame: it must be left out of the
    // count of 2 and be reported by its line number, also 2.
    bus.write(at(0, bed, variable("service_firmwareVersion_shmi_value", 7)).toLatin1() +
              "\nnot a frame\n" + at(1500, display, sealed({2, 0, 0, 0, 0, 0, 0})).toLatin1() +
              '\n');
    bus.close();

    ReportReader::Options options;
    options.timeSpec = Qt::UTC;
    QStringList lines;
    QString error;
    QVERIFY2(ReportReader::read(folder.path(), options, &lines, &error), qPrintable(error));
    // The display's own version is the one status.txt names, whatever the bed sends.
    const QStringList expected = {
        "status.txt:",
        "  brevanto display service report",
        "  softwareVersion: 20991231",
        "  linkState: linked",
        "",
        "bus.log: 2 frames from 2025-12-13 17:00:00 to 2025-12-13 17:00:01 (UTC)",
        "17:00:00.000  bed -> display    variable service_firmwareVersion_shmi_value = 20991231 "
        "(sent 7)",
        "17:00:01.500  display -> bed    keep-alive for page operationMenu",
        "1 lines held no frame: 2"};
    QCOMPARE(lines, expected);

    // The log alone reads too; without a bus.log there is nothing to read.
    lines.clear();
    // Given the path of bus.log instead of the folder, the reader must still find status.txt
    // beside it, which the first line proves. The list was cleared so that this line cannot be
    // left over from the previous call.
    QVERIFY(ReportReader::read(bus.fileName(), options, &lines, &error));
    QCOMPARE(lines.first(), QStringLiteral("status.txt:"));
    // status.txt is still there, so the failure that follows comes from the missing log alone, and
    // the message has to name it.
    QVERIFY(bus.remove());
    lines.clear();
    QVERIFY(!ReportReader::read(folder.path(), options, &lines, &error));
    QVERIFY2(error.contains(QLatin1String("bus.log")), qPrintable(error));
}

// Tests the same reading through the built program, covering its command line options and printed
// output. Three equal keep-alives, 250 ms apart, are enough to show folding switched on and off.
void tst_ReportReader::programPrintsTheReport()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile bus(folder.filePath(QStringLiteral("bus.log")));
    QVERIFY(bus.open(QIODevice::WriteOnly));
    for (int i = 0; i < 3; ++i)
        bus.write(at(i * 250, display, sealed({2, 0, 0, 0, 0, 0, 0})).toLatin1() + '\n');
    bus.close();

    // Returns the program's output, or a text with the exit code if it failed. That text cannot
    // match the expected report, so a failed start or run shows up in the message of the check
    // that follows.
    const auto run = [&](const QStringList &extra) {
        QProcess process;
        startBuiltProgram(
            process, QStringLiteral(BED_SIMULATOR),
            QStringList {QStringLiteral("--read-report"), folder.path(), QStringLiteral("--utc")} +
                extra);
        // The exit code and the full output are there only once the process has ended, so this
        // wait has to come before both are read.
        process.waitForFinished(timeLimit(30000));
        return process.exitCode() == 0 ? QString::fromLocal8Bit(process.readAllStandardOutput())
                                       : QStringLiteral("exit %1: %2")
                                             .arg(process.exitCode())
                                             .arg(QString::fromLocal8Bit(process.readAll()));
    };
    const QString folded = run({});
    // Only the end of the output is compared, which leaves the heading lines before it free to
    // vary. Three frames make two lines: the first, and one for the 2 that followed.
    QVERIFY2(folded.endsWith(QLatin1String(
                 "17:00:00.000  display -> bed    keep-alive for page operationMenu\n"
                 "17:00:00.500  display -> bed    keep-alive for page operationMenu (2 more "
                 "since 17:00:00.000)\n")),
             qPrintable(folded));
    // With folding off each frame has its own line, so "keep-alive" occurs 3 times where the
    // folded output has 2.
    const QString every = run({QStringLiteral("--every-frame")});
    QCOMPARE(every.count(QLatin1String("keep-alive")), 3);
}

// Supplies main() with a QCoreApplication, so the test needs no screen. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_ReportReader)
#include "tst_reportreader.moc"
