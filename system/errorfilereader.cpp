/*
 * Loads both error tables into hashes during construction and afterwards only looks codes up in
 * them. A file that cannot be opened is logged and leaves its table empty, so its lookups give
 * empty strings.
 */
#include "errorfilereader.h"

#include "systemlogging.h"

#include <QFile>
#include <QTextStream>

namespace {

// Each line is "id;text" with CR LF; the text may end in blanks that belong to it.
void readTable(const QString &path, const char *codec, const char *failureMessage,
               QHash<QString, QString> *table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcSystem).noquote() << failureMessage << file.errorString();
        return;
    }
    QTextStream stream(&file);
    stream.setCodec(codec);
    QString line;
    while (stream.readLineInto(&line)) {
        const int separator = line.indexOf(QLatin1Char(';'));
        if (separator < 0) {
            qCDebug(lcSystem) << "error table" << path << "line without ';':" << line;
            continue;
        }
        // Splits at the first ';' only: "019;a;b" is stored as "019" with the text "a;b". When an
        // id occurs twice, the later line wins.
        table->insert(line.left(separator), line.mid(separator + 1));
    }
}

} // namespace

ErrorFileReader::ErrorFileReader(QObject *parent)
    : ErrorFileReader(Options(), parent)
{ }

ErrorFileReader::ErrorFileReader(const Options &options, QObject *parent)
    : QObject(parent)
{
    readTable(options.germanFile, "ISO 8859-1", "Error reading german errorfile",
              &errordescriptionGerman);
    readTable(options.englishFile, "UTF-8", "Error reading english errorfile",
              &errordescriptionEnglish);
}

QString ErrorFileReader::getErrorDescription(const QString &id, const QString &language) const
{
    // Bound by reference, so choosing a language does not copy a table.
    const QHash<QString, QString> &table =
        language == QLatin1String("de") ? errordescriptionGerman : errordescriptionEnglish;
    return table.value(id);
}
