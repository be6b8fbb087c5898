#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

// Every value the settings pages show, as the base controller keeps them:
// the current values, the last saved copy of the settings, and what each
// touchable element does to them. Pure bookkeeping; the controller sends.
class SettingsModel
{
public:
    // What an element interaction did.
    struct Outcome
    {
        bool known = false;          // the element exists
        bool settingChanged = false; // a saved setting changed: changes are pending
        QVector<int> changed;        // variables whose values are to be sent
        int runSeconds = 0;          // > 0: an action runs; its value falls back to 0 after it
        int runVariable = 0;
    };

    SettingsModel();

    bool hasValue(int variable) const { return m_values.contains(variable); }
    quint32 value(int variable) const { return m_values.value(variable); }
    void setValue(int variable, quint32 value) { m_values.insert(variable, value); }

    Outcome interact(int element);

    bool pendingChanges() const { return m_pending; }
    // Save keeps the settings as they are; discard returns them to the saved copy.
    void save();
    QVector<int> discard();
    // Every setting back to its value at start-up.
    QVector<int> factoryReset();

    // The variables a sub-page of a page shows, in the order they are sent.
    QVector<int> variablesOf(int page, int index) const;
    // The number of options the voice-language setting offers.
    void setVoiceLanguageCount(int count);

private:
    struct Range
    {
        qint64 min = 0;
        qint64 max = 0;
        bool wrap = false;
    };
    struct Element
    {
        std::function<QVector<int>(SettingsModel &)> apply;
        bool setting = true; // changes a saved setting
        int runSeconds = 0;
        int runVariable = 0;
    };

    void addSetting(const char *key, quint32 start, qint64 min, qint64 max, bool wrap = false);
    void addUpDown(const char *up, const char *down, const char *value, quint32 start, qint64 min,
                   qint64 max, qint64 step = 1, bool wrap = false);
    void addSwitch(const char *element, const char *value, bool start);
    void addStatus(const char *key, quint32 value);
    void addAction(const char *element, const char *value, int seconds,
                   std::function<QVector<int>(SettingsModel &)> extra = {});
    void addClock(const QString &prefix, int startHour, int startMinute, bool withReset);
    void addPage(int page, std::initializer_list<std::initializer_list<const char *>> subPages);
    void addPage(int page, int index, const QStringList &keys);
    QVector<int> step(int variable, qint64 delta);

    QHash<int, quint32> m_values;
    QHash<int, quint32> m_saved;
    QHash<int, quint32> m_start;
    QHash<int, Range> m_ranges;
    QHash<int, Element> m_elements;
    QHash<int, QVector<QVector<int>>> m_pages;
    bool m_pending = false;
};
