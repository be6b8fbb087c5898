#pragma once

#include <QObject>
#include <QString>

class QTranslator;

// Switches the UI between English (the source language) and German at run
// time. QML writes every translatable text as qsTr("...") + trans.emptyString;
// emptyString's notify signal is languageChanged, so each such binding is
// re-evaluated after a switch and picks up the newly installed translator.
class Trans : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY languageChanged)

public:
    struct Options
    {
        // Where translating-qml_<code>.qm is looked up. Empty means the i18n
        // folder beside the running executable.
        QString translationDirectory;
    };

    explicit Trans(const Options &options = Options(), QObject *parent = nullptr);
    ~Trans() override;

    static QString defaultTranslationDirectory();

    Q_INVOKABLE void selectLanguage(const QString &language);
    Q_INVOKABLE QString getCurrentLanguage() const { return m_language; }

    QString emptyString() const { return QString(); }

signals:
    void languageChanged();

private:
    QString m_translationDirectory;
    QTranslator *m_translator = nullptr;
    QString m_language = QStringLiteral("gb");
};
