#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// The controller's three-digit event and fault codes as readable texts, in
// German and English. Both tables are read once, from the resources, and
// published to the UI as errorDescription.
class ErrorFileReader : public QObject
{
    Q_OBJECT

public:
    // The table files are a seam for tests; the program uses the resources.
    struct Options
    {
        QString germanFile = QStringLiteral(":/Servicemenu/ErrorDeutsch.txt");
        QString englishFile = QStringLiteral(":/Servicemenu/ErrorEnglish.txt");
    };

    explicit ErrorFileReader(QObject *parent = nullptr);
    explicit ErrorFileReader(const Options &options, QObject *parent = nullptr);

public slots:
    // language "de" gives German, anything else English; an unknown id (or
    // one not written with three digits) gives an empty string.
    QString getErrorDescription(const QString &id, const QString &language) const;

private:
    // Code as written in the file ("019") to its text. Plain hashes: the UI
    // only looks codes up, and a property map built key by key took most of
    // a second for the two tables.
    QHash<QString, QString> errordescriptionGerman;
    QHash<QString, QString> errordescriptionEnglish;
};
