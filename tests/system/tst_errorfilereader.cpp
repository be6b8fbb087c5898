/*
 * Checks a reader that turns an error number and a language code into a text, first with the
 * tables in the resources, then with a missing and a hand-written table. The last test goes round
 * the reader and compares the table files with their resource copies as raw bytes, then checks the
 * line format that lookups rest on. Functions ending in _data fill a table, and QtTest calls the
 * function of the same name once per row. A failed check ends the row it occurs in, and the next
 * row still runs.
 */
#include "errorfilereader.h"
#include "logcapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Lookups in the tables as the program has them in its resources, and the
// shipped files byte by byte.
class tst_ErrorFileReader : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    // Needs a log capture as well, because the reader reports a table it cannot open only through
    // the log and an empty description.
    void missingTableLeavesOnlyThatLanguageEmpty();
    void laterLineReplacesEarlier();
    void shippedTable_data();
    void shippedTable();
};

void tst_ErrorFileReader::lookup_data()
{
    // The column names and types have to match the QFETCH calls in lookup(), since QtTest resolves
    // them at run time and not when compiling.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("019 de") << "019"
                            << "de"
                            << "CAN-BUS: Innendisplay V1 ist nicht kompatibel.";
    QTest::newRow("019 gb") << "019"
                            << "gb"
                            << "CAN-BUS: Interior display V1 is incompatible.";
    // The table stores this first letter as the single byte 0xDC, so the row passes only if the
    // reader decodes the file as ISO 8859-1 and not as UTF-8.
    QTest::newRow("umlauts decoded") << "001"
                                     << "de"
                                     << "Übertemperatur Bimetall !";
    QTest::newRow("umlauts inside") << "224"
                                    << "de"
                                    << "Röhren und Thermofühler in der Tür prüfen (delta>5)";
    // Two blanks stand between "module" and "full" in the table. The row fails if the reader
    // starts to collapse white space.
    QTest::newRow("double blank kept") << "021"
                                       << "gb"
                                       << "CAN-BUS: audio module  full V1 is incompatible.";
    QTest::newRow("016 gb trailing blank") << "016"
                                           << "gb"
                                           << "no details ";
    QTest::newRow("016 de") << "016"
                            << "de"
                            << "keine Einzelheiten";
    QTest::newRow("placeholder range") << "150"
                                       << "gb"
                                       << "no details";
    // Together with the 501 row this pins the end of the table: 500 still has a text, while 501
    // gives an empty string and not the placeholder.
    QTest::newRow("last id") << "500"
                             << "de"
                             << "keine Einzelheiten";
    QTest::newRow("last specific") << "231"
                                   << "de"
                                   << "Atmega8 alle Fehler";
    QTest::newRow("501 unknown") << "501"
                                 << "de"
                                 << "";
    QTest::newRow("empty id") << ""
                              << "gb"
                              << "";
    // Numbers are compared as strings, so "19" does not find "019". Callers have to pad to three
    // digits.
    QTest::newRow("two digits") << "19"
                                << "gb"
                                << "";
    // German is chosen by exactly "de". The empty code here, "DE" and "fr" below all end up in the
    // English table.
    QTest::newRow("empty language is English") << "019"
                                               << ""
                                               << "CAN-BUS: Interior display V1 is incompatible.";
    QTest::newRow("DE is not de") << "002"
                                  << "DE"
                                  << "Maximum tanning time!";
    QTest::newRow("other code is English") << "002"
                                           << "fr"
                                           << "Maximum tanning time!";
}

void tst_ErrorFileReader::lookup()
{
    QFETCH(QString, id);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    // Static, so one reader is built at the first row and serves the later ones; the lookups must
    // therefore leave it unchanged.
    static const ErrorFileReader reader; // the resources, as at start-up
    QCOMPARE(reader.getErrorDescription(id, language), expected);
}

void tst_ErrorFileReader::missingTableLeavesOnlyThatLanguageEmpty()
{
    // Has to exist before the reader, because the message is expected right after construction,
    // before a lookup is made.
    LogCapture log("display.system");
    // The first path is the German table and the second the English one. Swapping them would turn
    // both log checks round.
    ErrorFileReader reader(ErrorFileReader::Options {
        QStringLiteral(":/no-such-table.txt"), QStringLiteral(":/Servicemenu/ErrorEnglish.txt")});
    QVERIFY(log.contains(QStringLiteral("Error reading german errorfile")));
    QVERIFY(!log.contains(QStringLiteral("Error reading english errorfile")));
    // A missing German table gives an empty text and does not fall back to the English
    // description, though that one is loaded.
    QCOMPARE(reader.getErrorDescription(QStringLiteral("019"), QStringLiteral("de")), QString());
    QCOMPARE(reader.getErrorDescription(QStringLiteral("019"), QStringLiteral("gb")),
             QStringLiteral("CAN-BUS: Interior display V1 is incompatible."));
}

void tst_ErrorFileReader::laterLineReplacesEarlier()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.txt"));
    QFile file(path);
    // Opened without QIODevice::Text, so the CR LF pairs below reach the disk exactly as written
    // on every platform.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Holds three cases at once: 001 occurs twice, 002 has a blank before its line end, and the
    // third line lacks the semicolon.
    file.write("001;first\r\n002;kept \r\nno separator\r\n001;second\r\n");
    // Closing flushes the buffered bytes. The reader opens the same path next and could otherwise
    // find an empty file.
    file.close();

    // Both languages read the same file, so the checks below may ask in either one.
    ErrorFileReader reader(ErrorFileReader::Options {path, path});
    QCOMPARE(reader.getErrorDescription(QStringLiteral("001"), QStringLiteral("gb")),
             QStringLiteral("second"));
    QCOMPARE(reader.getErrorDescription(QStringLiteral("002"), QStringLiteral("de")),
             QStringLiteral("kept "));
    // A line without a semicolon must not turn into an entry, and it must not stop the reading
    // either: 001;second comes after it.
    QCOMPARE(reader.getErrorDescription(QStringLiteral("no separator"), QStringLiteral("gb")),
             QString());
}

void tst_ErrorFileReader::shippedTable_data()
{
    QTest::addColumn<QString>("fileName");
    // Byte arrays and not strings, because the test compares stored bytes before any decoding.
    QTest::addColumn<QByteArray>("placeholder");
    QTest::addColumn<QByteArray>("line001");

    // The literal is split after \xDC because a hex escape takes in all hex digits that follow.
    // Unsplit, the "be" of the word would become part of the escape.
    QTest::newRow("German") << "ErrorDeutsch.txt" << QByteArray("keine Einzelheiten")
                            << QByteArray("001;\xDC"
                                          "bertemperatur Bimetall !");
    QTest::newRow("English") << "ErrorEnglish.txt" << QByteArray("no details")
                             << QByteArray("001;Excess temperature bimetal canopy!");
}

// The tables are read from the resources, so a checkout that turned CR LF
// into LF or re-encoded the umlauts would change what the technician reads.
void tst_ErrorFileReader::shippedTable()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, placeholder);
    QFETCH(QByteArray, line001);

    // ERROR_TABLE_DIR has to be a string literal supplied by the build, since it is joined to "/"
    // by the compiler.
    QFile source(QStringLiteral(ERROR_TABLE_DIR "/") + fileName);
    // Opened without text mode, which on some platforms would drop the CR characters that are
    // counted below.
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QFile resource(QStringLiteral(":/Servicemenu/") + fileName);
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(resource.readAll(), bytes);

    QVERIFY(bytes.endsWith("\r\n"));
    // The three counts belong together. With 500 pairs, 500 LF and 500 CR there can be no lone LF
    // and no lone CR.
    QCOMPARE(bytes.count("\r\n"), 500);
    QCOMPARE(bytes.count('\n'), 500);
    QCOMPARE(bytes.count('\r'), 500);
    // ISO 8859-1 or ASCII: no UTF-8 lead byte of an umlaut anywhere.
    QVERIFY(!bytes.contains('\xC3'));

    // Splitting at LF leaves the CR on each line and one empty piece after the last LF, so 500
    // lines give 501 pieces. The empty piece is taken off before counting.
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size(), 500);
    QCOMPARE(lines.first(), line001 + '\r');
    int placeholders = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // Ties the number to the position: index 0 must be "001", index 18 "019" and index 499
        // "500". Gaps, duplicates and a changed order fail here.
        const QByteArray id = QByteArray::number(i + 1).rightJustified(3, '0');
        QVERIFY2(lines.at(i).startsWith(id + ';'), lines.at(i).constData());
        QVERIFY2(lines.at(i).endsWith('\r'), lines.at(i).constData());
        // A second semicolon would make it unclear where the description starts.
        QCOMPARE(lines.at(i).count(';'), 1);
        // Skips three digits and the semicolon, then drops the CR: "016;no details " plus CR
        // becomes "no details " with its blank.
        const QByteArray text = lines.at(i).mid(4).chopped(1);
        if (text == placeholder || text == placeholder + ' ')
            ++placeholders;
    }
    // Leaves 449 placeholders and 51 specific texts in both languages. Adding a real description
    // to a table means changing the 51.
    QCOMPARE(placeholders, 500 - 51);
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_ErrorFileReader)
#include "tst_errorfilereader.moc"
