/*
 * Plays the control unit that the display talks to: it decides which page is shown, keeps the
 * settings, codes and tanning state, and answers over the send signal. receive() sorts incoming
 * frames into page requests, operations and touched elements; requests pass the checks in
 * requestPage(), while showPage() goes straight to grantPage(). Handlers change the state first
 * and then call sendPageMessage() or sendValues(), since both read the state at the moment of
 * sending. The page message is also repeated by a timer once start() has been called.
 */
#include "bedcontroller.h"

#include "simidentifiers.h"

namespace {

int id(const char *key)
{
    return SimIdentifiers::id(key);
}

// Two-bit state of one button in the operation message: 0 when the component is absent, 1 when it
// is there but off, 2 when it is on.
quint8 field(bool present, bool on)
{
    return present ? (on ? 2 : 1) : 0;
}

// Codes have at most five digits.
constexpr quint32 largestCode = 99999;
constexpr quint8 codeChanged = 3;

} // namespace

BedController::BedController(QObject *parent)
    : QObject(parent)
{
    // Must run before the first isStaleReport(), because elapsed() is undefined on a timer that
    // was never started.
    m_pageChanged.start();
    m_periodic.setInterval(periodicInterval);
    connect(&m_periodic, &QTimer::timeout, this, &BedController::sendPageMessage);
    m_tanningTimer.setInterval(1000);
    connect(&m_tanningTimer, &QTimer::timeout, this, &BedController::tanningTick);

    const QDateTime now = QDateTime::currentDateTime();
    // Newest first, the order raiseEvent() keeps by prepending.
    m_events = {{now.addSecs(-3 * 3600), 42, 12, 0},
                {now.addDays(-1).addSecs(-600), 19, 20, 0},
                {now.addDays(-9), 7, 8, 30}};
    // Copies the initial codes into the settings, so the first PIN or service page already gets
    // them.
    syncCodes();
}

void BedController::start()
{
    m_periodic.start();
    sendPageMessage();
}

// Page reports that repeat the current page, or that isStaleReport() takes for late ones, get no
// answer. Malformed frames are only noted.
void BedController::receive(const SimFrames::DisplayFrame &frame)
{
    using F = SimFrames::DisplayFrame;
    switch (frame.kind) {
    case F::Malformed:
        emit note(QStringLiteral("rejected a malformed frame from the display: %1")
                      .arg(QString::fromLatin1(frame.payload.toHex(' '))));
        break;
    case F::Operation:
        // Id 0 is no operation but the display's report that it shows the operation page; it
        // counts as a page request when another page is current.
        if (frame.id != 0)
            handleOperation(frame.id, quint16(frame.value));
        else if (m_page != SimBus::OperationPage && !isStaleReport(SimBus::OperationPage))
            requestPage(SimBus::OperationPage, 0);
        break;
    case F::Screensaver:
        if (m_page != SimBus::ScreensaverPage && !isStaleReport(SimBus::ScreensaverPage))
            requestPage(SimBus::ScreensaverPage, 0);
        break;
    case F::Menu:
        if (frame.page == m_page) {
            // Moving to another sub-page of the same page needs no new grant, only the values that
            // belong to it.
            if (frame.index != m_index) {
                m_index = frame.index;
                sendPageValues();
            }
        } else if (!isStaleReport(frame.page)) {
            requestPage(frame.page, frame.index);
        }
        break;
    case F::Variable:
        handleVariable(frame.id, frame.value);
        break;
    case F::Unknown:
    case F::VoiceResend:
        break;
    }
}

// Skips the level, screensaver and stale-report checks that a request from the display has to
// pass.
void BedController::showPage(int page, int index)
{
    grantPage(page, index);
}

void BedController::grantLevel(int level)
{
    m_level = qBound(0, level, 3);
    emit note(QStringLiteral("security level %1 granted").arg(m_level));
    sendPageMessage();
    // The service-code page moves on to the main menu on the next value.
    sendPageValues();
}

void BedController::setLanguage(int language)
{
    m_language = language ? 1 : 0;
    emit note(QStringLiteral("language %1")
                  .arg(m_language ? QStringLiteral("gb") : QStringLiteral("de")));
    sendPageMessage();
}

// Refuses a second start while tanning is active and a length of 0 or less. A start during the end
// phase is accepted and replaces what is left of that phase.
bool BedController::startTanning(int seconds)
{
    if (m_tanning == Tanning::Active || seconds <= 0)
        return false;
    // Tanning with a sun component needs a program, so the first one is chosen when none is on.
    if (m_present[Sun] && m_sunProgram == 0)
        m_sunProgram = 1;
    m_tanning = Tanning::Active;
    m_tanningSeconds = seconds;
    m_tanningLeft = seconds;
    m_tanningTimer.start();
    emit note(QStringLiteral("tanning for %1 s").arg(seconds));
    // grantPage() sends the page message itself, so it is sent directly only when the page stays.
    if (m_page != SimBus::OperationPage)
        grantPage(SimBus::OperationPage, 0);
    else
        sendPageMessage();
    return true;
}

void BedController::stopTanning()
{
    if (m_tanning != Tanning::Active)
        return;
    // Turns the planned length into the time really used: 600 s stopped with 510 s left gives 90
    // s. The tick below then takes the countdown from 0 to -1 and so ends the session through the
    // normal path.
    m_tanningSeconds -= m_tanningLeft;
    m_tanningLeft = 0;
    tanningTick();
}

// Runs once a second and serves two countdowns in turn: the tanning itself, then the end phase of
// tanningEndHold ticks. Only after the second does the state return to idle and the timer stop.
void BedController::tanningTick()
{
    if (--m_tanningLeft > 0)
        return;
    if (m_tanning == Tanning::Active) {
        m_tanning = Tanning::Ended;
        m_tanningLeft = tanningEndHold;
        // Rounds up to whole minutes and counts at least one: 90 s gives (90 + 59) / 60 = 2, and a
        // session stopped at once gives 1.
        const quint32 minutes = quint32(qMax(1, (m_tanningSeconds + 59) / 60));
        for (const char *counter : {"stundenzaehler_total_value", "stundenzaehler_tubes_value"})
            m_settings.setValue(id(counter), m_settings.value(id(counter)) + minutes);
        const int sunbaths = id("stundenzaehler_sunbaths_value");
        m_settings.setValue(sunbaths, m_settings.value(sunbaths) + 1);
        emit note(QStringLiteral("tanning ended"));
    } else {
        m_tanning = Tanning::Idle;
        m_tanningTimer.stop();
        emit note(QStringLiteral("tanning cleared"));
    }
    sendPageMessage();
}

void BedController::raiseEvent(quint8 code)
{
    Event e;
    e.when = QDateTime::currentDateTime();
    e.code = code;
    // Splits the session length for the log, so 750 s becomes 12 min 30 s. The minutes are capped
    // at 99.
    e.tanningMinutes = quint8(qMin(99, m_tanningSeconds / 60));
    e.tanningSeconds = quint8(m_tanningSeconds % 60);
    m_events.prepend(e);
    // Drops the oldest entries, which are at the end. The limit also keeps row numbers within the
    // quint8 used by sendEventLog().
    if (m_events.size() > 100)
        m_events.resize(100);
    emit note(QStringLiteral("event %1 logged").arg(code));
    if (m_page == SimBus::EventLogPage)
        sendEventLog();
}

void BedController::setComponentPresent(Component component, bool present)
{
    m_present[component] = present;
    // Only the operation message carries the presence of components; other pages need no update,
    // and grantPage() sends a fresh message on the way back.
    if (m_page == SimBus::OperationPage)
        sendPageMessage();
}

void BedController::setServiceMode(int mode)
{
    // Anything other than 1 or 2 ends the service mode.
    m_serviceMode = (mode == 1 || mode == 2) ? mode : 0;
    emit note(m_serviceMode ? QStringLiteral("service mode %1").arg(m_serviceMode)
                            : QStringLiteral("service mode ended"));
    if (m_page == SimBus::OperationPage)
        sendPageMessage();
}

void BedController::setVariable(int variable, quint32 value)
{
    m_settings.setValue(variable, value);
    resendValue(variable);
}

void BedController::resendValue(int variable)
{
    sendValues({variable});
}

// Packs four two-bit fields into each of the first two bytes and two into the third, lowest bits
// first. With the sun present on program 2 and audio present but not on source 1, b1 is 1 + (2 <<
// 2) + (1 << 4) + (1 << 6) = 89.
QByteArray BedController::operationMessage() const
{
    const bool sun = m_present[Sun];
    const bool audio = m_present[Audio];
    const quint8 b1 =
        quint8(field(sun, m_sunProgram == 1) | field(sun, m_sunProgram == 2) << 2 |
               field(sun, m_sunProgram == 3) << 4 | field(audio, m_audioSource == 1) << 6);
    // Source 3 takes the lowest bits and source 2 the next pair, so the fields don't follow the
    // numbering of m_audioSource.
    const quint8 b2 = quint8(
        field(audio, m_audioSource == 3) | field(audio, m_audioSource == 2) << 2 |
        field(m_present[Vocara], m_on[Vocara]) << 4 | field(m_present[Aircon], m_on[Aircon]) << 6);
    const quint8 b3 = quint8(field(m_present[AromaComp], m_on[AromaComp]) |
                             field(m_present[RuriRavoComp], m_on[RuriRavoComp]) << 2);
    return SimFrames::operationMessage(b1, b2, b3, quint8(m_serviceMode), status(),
                                       quint8(m_language));
}

// Gives the security level a page needs, or -1 for a page number that doesn't exist. The default
// branch covers the rest of the menu range with level 1, so a new page that needs more must get
// its own case.
int BedController::pageLevel(int page)
{
    switch (page) {
    case SimBus::OperationPage:
    case SimBus::ScreensaverPage:
    case SimBus::PinPage:
    // The level PIN pages are how a level is raised: open at every level.
    case SimBus::SecurelevelPinPage:
    case SimBus::PersonalPinPage:
        return 0;
    case SimBus::MaxTanningPage:
    case SimBus::UvPage:
    case SimBus::BluetoothPage:
        return 2;
    default:
        return page >= SimBus::MainMenuPage && page <= SimBus::SaveChangesPage ? 1 : -1;
    }
}

QString BedController::componentName(Component c)
{
    // Indexed by Component, so the order must match that enum.
    static const char *const names[] = {"sun", "audio", "vocara", "aircon", "aroma", "ruriRavo"};
    return QString::fromLatin1(names[c]);
}

// Each outcome sends a page message, so the display learns which page holds even when its request
// is refused.
void BedController::requestPage(int page, int index)
{
    const int needed = pageLevel(page);
    // Must be tested before the level: -1 is never above m_level, so an unknown page would
    // otherwise be granted.
    if (needed < 0) {
        emit note(QStringLiteral("page %1 refused: no such page").arg(page));
        refusePage();
    } else if (page == SimBus::ScreensaverPage &&
               (m_page != SimBus::OperationPage || m_tanning != Tanning::Idle)) {
        emit note(QStringLiteral("screensaver refused"));
        refusePage();
    } else if (needed > m_level) {
        emit note(QStringLiteral("page %1 refused: needs level %2, granted %3")
                      .arg(page)
                      .arg(needed)
                      .arg(m_level));
        refusePage();
    } else {
        grantPage(page, index);
    }
}

// The one place where the current page changes. The level and the codes are brought up to date
// before anything is sent, because the messages at the end read them.
void BedController::grantPage(int page, int index)
{
    // A new sub-page of the same page must not count as a change; otherwise the current page would
    // become m_previousPage and its own reports would look stale.
    if (page != m_page) {
        m_previousPage = m_page;
        m_pageChanged.restart();
        // The "changed" marks of the service codes last only as long as the service page is open;
        // syncCodes() below copies the cleared marks into the settings.
        if (m_page == SimBus::ServicePage)
            m_l1State = m_l2State = 0;
    }
    // Going back to the operation page or the PIN page gives up the granted level, so protected
    // pages need a new grant afterwards.
    if (page == SimBus::OperationPage || page == SimBus::PinPage)
        m_level = 0;
    m_page = page;
    m_index = index;
    // Has to follow the assignment of m_page, which decides whether the normal or the personal
    // codes are handed out.
    syncCodes();
    emit note(QStringLiteral("page %1, sub-page %2").arg(page).arg(index));
    sendPageMessage();
    sendPageValues();
}

void BedController::refusePage()
{
    // The answer to a refused request is the page that stays.
    sendPageMessage();
}

// The message type depends on the page. Only the menu form carries the page number, the
// pending-changes flag and the level, while status and language are in all three.
void BedController::sendPageMessage()
{
    switch (m_page) {
    case SimBus::OperationPage:
        emit send(SimBus::baseToDisplay, operationMessage());
        break;
    case SimBus::ScreensaverPage:
        emit send(SimBus::baseToDisplay,
                  SimFrames::screensaverMessage(status(), quint8(m_language)));
        break;
    default:
        emit send(SimBus::baseToDisplay,
                  SimFrames::menuMessage(quint8(m_page), m_settings.pendingChanges(),
                                         quint8(m_level), status(), quint8(m_language)));
        break;
    }
}

void BedController::sendValues(const QVector<int> &variables)
{
    for (int v : variables)
        emit send(SimBus::baseToDisplay, SimFrames::variableValue(quint16(v), m_settings.value(v)));
}

void BedController::sendPageValues()
{
    // Log rows don't live in the settings model and have frames of their own.
    if (m_page == SimBus::EventLogPage)
        sendEventLog();
    else
        sendValues(m_settings.variablesOf(m_page, m_index));
}

// Sends two frames per row, one with time and code and one with the tanning length and a flag that
// tells a filled row from an empty one.
void BedController::sendEventLog()
{
    // Goes on over rows sent last time that no longer exist and blanks them. After three rows were
    // sent and the log was cleared, rows 0 to 2 go out empty, and the next call sends nothing.
    for (int row = 0; row < qMax(m_events.size(), m_eventRowsSent); ++row) {
        if (row < m_events.size()) {
            const Event &e = m_events.at(row);
            const QDate d = e.when.date();
            const QTime t = e.when.time();
            emit send(SimBus::baseToDisplay,
                      SimFrames::eventlog1(quint8(row), quint8(t.hour()), quint8(t.minute()),
                                           quint8(d.year() % 100), quint8(d.month()),
                                           quint8(d.day()), e.code));
            emit send(SimBus::baseToDisplay,
                      SimFrames::eventlog2(quint8(row), e.tanningMinutes, e.tanningSeconds, true));
        } else {
            emit send(SimBus::baseToDisplay, SimFrames::eventlog1(quint8(row), 0, 0, 0, 0, 0, 0));
            emit send(SimBus::baseToDisplay, SimFrames::eventlog2(quint8(row), 0, 0, false));
        }
    }
    m_eventRowsSent = m_events.size();
}

// Operations for an absent component change nothing, but are still noted and answered, so the
// display gets back the state that really holds.
void BedController::handleOperation(quint16 op, quint16 value)
{
    using namespace SimBus;
    switch (op) {
    case SunBasic:
    case SunMediterran:
    case SunCaribic:
        // A non-zero value selects the program. Zero switches off only the program that is
        // running: an "off" for program 1 while program 3 is on leaves 3 in place. The arithmetic
        // needs the three operation numbers to be consecutive.
        if (m_present[Sun])
            m_sunProgram =
                value ? op - SunBasic + 1 : (m_sunProgram == op - SunBasic + 1 ? 0 : m_sunProgram);
        break;
    case MusicSolarium:
    case MusicSalon:
    case MusicBluetooth:
        // A zero value is ignored here; MusicOff is the way to switch the audio off.
        if (m_present[Audio] && value)
            m_audioSource = op - MusicSolarium + 1;
        break;
    case MusicOff:
        if (m_present[Audio])
            m_audioSource = 0;
        break;
    case SimBus::Vocara:
    case SimBus::Aircon:
    case SimBus::Aroma:
    case SimBus::RuriRavo: {
        // Maps the operation to a component by its distance from Vocara, so both enums must list
        // these four in the same order without gaps. The qualifiers keep the bus number and the
        // component index of the same name apart.
        const Component c = Component(BedController::Vocara + (op - SimBus::Vocara));
        if (m_present[c])
            m_on[c] = value != 0;
        break;
    }
    case ServiceModeOff:
        setServiceMode(0);
        // setServiceMode() has already written its note and sent the message.
        return;
    default:
        emit note(QStringLiteral("unknown operation %1 (value %2)").arg(op).arg(value));
        return;
    }
    emit note(QStringLiteral("operation %1 = %2").arg(op).arg(value));
    if (m_page == OperationPage)
        sendPageMessage();
}

// Handles a touched element. The order matters: level grants and service codes are taken out
// first, because a code arrives with a real value while the remaining elements are expected to
// carry 0.
void BedController::handleVariable(quint16 element, quint32 value)
{
    if (element == 0) // the date editor's year-down sends a second, empty touch
        return;
    const QString name = SimIdentifiers::name(element);
    if (element == id("securelevel_set_level1") || element == id("securelevel_set_level2") ||
        element == id("securelevel_set_level3")) {
        // The three ids must be consecutive: the one for level 2 gives 1 + 1 = 2. qMax keeps a
        // level already reached, so confirming a lower one doesn't reduce it.
        grantLevel(qMax(m_level, element - id("securelevel_set_level1") + 1));
        return;
    }
    if (storeServiceCode(element, value))
        return;
    // An unexpected value is only noted; the touch is still carried out.
    if (value != 0)
        emit note(QStringLiteral("element %1 (%2) touched with value %3; elements carry 0")
                      .arg(element)
                      .arg(name)
                      .arg(value));
    if (element == id("saveChangesPage_save")) {
        m_settings.save();
        emit note(QStringLiteral("settings saved"));
        // Sent after saving, so that the pending-changes flag in the message reflects the saved
        // state.
        sendPageMessage();
    } else if (element == id("saveChangesPage_discard")) {
        // discard() returns the variables it put back; they are sent because the display still
        // shows the discarded values.
        const QVector<int> reverted = m_settings.discard();
        emit note(QStringLiteral("changes discarded"));
        sendValues(reverted);
        sendPageMessage();
    } else if (element == id("languagePage_language_de")) {
        setLanguage(0);
    } else if (element == id("languagePage_language_gb")) {
        setLanguage(1);
    } else if (element == id("eventlog_reset")) {
        m_events.clear();
        emit note(QStringLiteral("event log cleared"));
        if (m_page == SimBus::EventLogPage)
            sendEventLog();
    } else if (element == id("service_servicemodeWithoutTubes_button") ||
               element == id("service_servicemodeWithTubes_button")) {
        // The mode is set before the page changes, so the operation message sent by grantPage()
        // already contains it.
        setServiceMode(element == id("service_servicemodeWithoutTubes_button") ? 1 : 2);
        grantPage(SimBus::OperationPage, 0);
    } else {
        const SettingsModel::Outcome outcome = m_settings.interact(element);
        if (!outcome.known) {
            emit note(QStringLiteral("element %1 (%2) has no effect here").arg(element).arg(name));
            return;
        }
        emit note(QStringLiteral("%1 touched").arg(name));
        sendValues(outcome.changed);
        // Some elements start a run that ends by itself: after runSeconds the variable goes back
        // to 0 and the display is told. The id is copied into the lambda because outcome is gone
        // by then, and using this as context drops the call if the controller is destroyed first.
        if (outcome.runSeconds > 0) {
            const int variable = outcome.runVariable;
            QTimer::singleShot(outcome.runSeconds * 1000, this, [this, variable] {
                m_settings.setValue(variable, 0);
                resendValue(variable);
            });
        }
        // A touch may have altered the pending-changes flag, which travels in the page message and
        // not with the values.
        sendPageMessage();
    }
}

// Returns whether the variable is a service code at all, not whether the code was accepted; a
// refused code also counts as handled, so handleVariable() stops there.
bool BedController::storeServiceCode(quint16 variable, quint32 code)
{
    quint32 *target = nullptr;
    // Stays null for level 3, which has no state variable. Both level 2 codes share one.
    quint8 *state = nullptr;
    if (variable == id("service_ServiceCodeL1_value")) {
        target = &m_codes.level1;
        state = &m_l1State;
    } else if (variable == id("service_ServiceCodeL2_1_value")) {
        target = &m_codes.level2;
        state = &m_l2State;
    } else if (variable == id("service_ServiceCodeL2_2_value")) {
        target = &m_codes.level2Second;
        state = &m_l2State;
    } else if (variable == id("service_ServiceCodeL3_value")) {
        target = &m_codes.level3;
    } else {
        return false;
    }
    const bool lowerLevel = target != &m_codes.level3;
    // Refuses codes of more than five digits, and a lower-level code equal to that of level 3. For
    // 123456 the stored code stays, the state goes to 0, and the old code is sent back below, so
    // the display drops the entry.
    if (code > largestCode || (lowerLevel && code == m_codes.level3)) {
        emit note(QStringLiteral("service code %1 for %2 refused")
                      .arg(code)
                      .arg(SimIdentifiers::name(variable)));
        if (state)
            *state = 0;
    } else {
        *target = code;
        if (state)
            *state = codeChanged;
        // Padded to five digits, so 42 is noted as 00042.
        emit note(QStringLiteral("service code %1 stored as %2")
                      .arg(code, 5, 10, QLatin1Char('0'))
                      .arg(SimIdentifiers::name(variable)));
    }
    // Must come before the sends, which read the settings and not m_codes.
    syncCodes();
    sendValues({variable});
    if (state)
        sendValues({state == &m_l1State ? id("service_ServiceCodeL1_state")
                                        : id("service_ServiceCodeL2_state")});
    return true;
}

// m_codes is the master copy; the settings hold the same codes under several ids for the pages
// that show or ask for them. Call this after a change of a code, a state or the page, or the
// display gets old values.
void BedController::syncCodes()
{
    const auto set = [this](const char *key, quint32 value) {
        m_settings.setValue(id(key), value);
    };
    set("pinPage_menuPinL1_value", m_codes.level1);
    set("pinPage_menuPinL2_1_value", m_codes.level2);
    set("pinPage_menuPinL2_2_value", m_codes.level2Second);
    set("pinPage_menuPinL3_value", m_codes.level3);
    set("service_ServiceCodeL1_value", m_codes.level1);
    set("service_ServiceCodeL2_1_value", m_codes.level2);
    set("service_ServiceCodeL2_2_value", m_codes.level2Second);
    set("service_ServiceCodeL3_value", m_codes.level3);
    set("service_ServiceCodeL1_state", m_l1State);
    set("service_ServiceCodeL2_state", m_l2State);
    // The personal PIN page is asked for with the personal codes.
    const bool personal = m_page == SimBus::PersonalPinPage;
    set("securelevel_pinL2_1_value", personal ? m_codes.personalLevel2 : m_codes.level2);
    set("securelevel_pinL2_2_value", personal ? m_codes.personalLevel2 : m_codes.level2Second);
    set("securelevel_pinL3_value", personal ? m_codes.personalLevel3 : m_codes.level3);
}

// Tells a late report from a real request. When the controller has just changed the page, a frame
// from the display may still name the one before; taking it as a request would switch straight
// back. After staleReportWindow the same report counts as a request again.
bool BedController::isStaleReport(int page) const
{
    return page == m_previousPage && m_pageChanged.elapsed() < staleReportWindow;
}

// Tanning state as the page messages carry it; idle is 0.
quint8 BedController::status() const
{
    switch (m_tanning) {
    case Tanning::Active:
        return SimBus::statusTanningActive;
    case Tanning::Ended:
        return SimBus::statusTanningEnd;
    case Tanning::Idle:
        break;
    }
    return 0;
}
