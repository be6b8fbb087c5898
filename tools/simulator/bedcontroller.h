#pragma once

#include "settingsmodel.h"
#include "simframes.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVector>

// The simulated base controller: leads the display through its pages,
// grants security levels, drives the operation components, keeps every
// setting, the service codes and the event log, and answers what the
// display reports and requests.
class BedController : public QObject
{
    Q_OBJECT

public:
    enum Component { Sun, Audio, Vocara, Aircon, AromaComp, RuriRavoComp, ComponentCount };
    enum class Tanning { Idle, Active, Ended };

    struct ServiceCodes
    {
        quint32 level1 = 12345;
        quint32 level2 = 23456;       // changeable on the service page
        quint32 level2Second = 24680; // the second level-2 code, also the keypad's reset code
        quint32 level3 = 34567;
        quint32 personalLevel2 = 45678;
        quint32 personalLevel3 = 56789;
    };

    struct Event
    {
        QDateTime when;
        quint8 code = 0;
        quint8 tanningMinutes = 0;
        quint8 tanningSeconds = 0;
    };

    // Frames a displayed page is reported by, at most this long after a
    // page change, name the page before it: they were on their way already.
    static constexpr int staleReportWindow = 300;
    static constexpr int periodicInterval = 1000;
    static constexpr int tanningEndHold = 10;

    explicit BedController(QObject *parent = nullptr);

    // Starts the periodic page message.
    void start();

    void receive(const SimFrames::DisplayFrame &frame);

    // Bench commands.
    void showPage(int page, int index = 0);
    void grantLevel(int level);
    void setLanguage(int language);
    bool startTanning(int seconds);
    void stopTanning();
    void raiseEvent(quint8 code);
    void setComponentPresent(Component component, bool present);
    void setServiceMode(int mode);
    void setVariable(int variable, quint32 value);
    void resendValue(int variable);

    int page() const { return m_page; }
    int subPage() const { return m_index; }
    int level() const { return m_level; }
    int language() const { return m_language; }
    bool pendingChanges() const { return m_settings.pendingChanges(); }
    Tanning tanning() const { return m_tanning; }
    int serviceMode() const { return m_serviceMode; }
    bool componentPresent(Component c) const { return m_present[c]; }
    int sunProgram() const { return m_sunProgram; }
    int audioSource() const { return m_audioSource; }
    bool componentOn(Component c) const { return m_on[c]; }
    const ServiceCodes &serviceCodes() const { return m_codes; }
    const QVector<Event> &events() const { return m_events; }
    SettingsModel &settings() { return m_settings; }
    quint32 value(int variable) const { return m_settings.value(variable); }

    // The operation message bytes 1–3 as the component states give them.
    QByteArray operationMessage() const;
    static int pageLevel(int page);
    static QString componentName(Component c);

signals:
    void send(quint32 canId, const QByteArray &payload);
    // A line for the person at the bench.
    void note(const QString &text);

private:
    void requestPage(int page, int index);
    void grantPage(int page, int index);
    void refusePage();
    void sendPageMessage();
    void sendValues(const QVector<int> &variables);
    void sendPageValues();
    void sendEventLog();
    void handleOperation(quint16 id, quint16 value);
    void handleVariable(quint16 id, quint32 value);
    bool storeServiceCode(quint16 id, quint32 code);
    void syncCodes();
    bool isStaleReport(int page) const;
    quint8 status() const;
    void tanningTick();

    SettingsModel m_settings;
    ServiceCodes m_codes;
    QVector<Event> m_events;
    int m_eventRowsSent = 0;
    int m_page = 0;
    int m_index = 0;
    int m_previousPage = 0;
    QElapsedTimer m_pageChanged;
    int m_level = 0;
    int m_language = 1;
    bool m_present[ComponentCount] = {true, true, true, true, true, true};
    bool m_on[ComponentCount] = {false, false, false, true, false, false};
    int m_sunProgram = 1;  // 0 none, 1 basic, 2 mediterranean, 3 caribic
    int m_audioSource = 1; // 0 off, 1 solarium, 2 salon, 3 bluetooth
    int m_serviceMode = 0;
    Tanning m_tanning = Tanning::Idle;
    QTimer m_periodic;
    QTimer m_tanningTimer;
    int m_tanningSeconds = 0;
    int m_tanningLeft = 0;
    quint8 m_l1State = 0;
    quint8 m_l2State = 0;
};
