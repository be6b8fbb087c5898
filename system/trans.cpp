#include "trans.h"

#include "systemlogging.h"

#include <QCoreApplication>
#include <QTranslator>

Trans::Trans(const Options &options, QObject *parent)
    : QObject(parent)
    , m_translationDirectory(options.translationDirectory)
    , m_translator(new QTranslator(this))
{ }

Trans::~Trans() = default;

QString Trans::defaultTranslationDirectory()
{
    return QStringLiteral("%1/i18n").arg(QCoreApplication::applicationDirPath());
}

void Trans::selectLanguage(const QString &language)
{
    const QString directory =
        m_translationDirectory.isEmpty() ? defaultTranslationDirectory() : m_translationDirectory;
    if (language == m_language)
        return;
    m_language = language;

    // load() discards the previous catalogue first, so a failed load leaves
    // the translator empty and the English source texts show through.
    if (!m_translator->load(QStringLiteral("translating-qml_") + language, directory)) {
        if (m_language != QLatin1String("gb"))
            qCDebug(lcSystem) << "Failed to load translation file, falling back to English";
        m_language = QStringLiteral("gb");
    }

    // Re-installing the same translator would list it twice in the
    // application; take it out first so it is there exactly once.
    QCoreApplication::removeTranslator(m_translator);
    QCoreApplication::installTranslator(m_translator);
    emit languageChanged();
}
