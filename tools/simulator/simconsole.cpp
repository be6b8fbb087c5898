/*
 * Turns typed command lines into calls on the simulated bed and returns the text to print. Input
 * bytes collect in m_pending until a newline completes a line, then execute() splits it into
 * words, checks them and calls the bed controller, the audio part or the simulator itself. Replies
 * travel back as strings and readInput() alone writes them to stdout, so execute() works the same
 * without a terminal. Malformed arguments produce a usage line before anything in the simulation
 * is touched. Nothing is read until listen() has been called and the Qt event loop runs.
 */
#include "simconsole.h"

#include "bedsimulator.h"
#include "simidentifiers.h"

#include <QHash>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// Lookup is case-sensitive, so "serviceMenu" gives 15 while "servicemenu" is not found. Number 21
// has no name here and can be requested only as a number.
const QHash<QString, int> &pageNames()
{
    // Built on the first call and shared by later ones, which is why a reference can be returned
    // without copying the table.
    static const QHash<QString, int> names = {{QStringLiteral("operationMenu"), 0},
                                              {QStringLiteral("screensaverMenu"), 1},
                                              {QStringLiteral("pinMenu"), 2},
                                              {QStringLiteral("mainMenu"), 3},
                                              {QStringLiteral("languageMenu"), 4},
                                              {QStringLiteral("videoMenu"), 5},
                                              {QStringLiteral("dateTimeMenu"), 6},
                                              {QStringLiteral("timerLightMenu"), 7},
                                              {QStringLiteral("maxTanningMenu"), 8},
                                              {QStringLiteral("bzhMenu"), 9},
                                              {QStringLiteral("audioMenu"), 10},
                                              {QStringLiteral("aquaMenu"), 11},
                                              {QStringLiteral("aromaMenu"), 12},
                                              {QStringLiteral("kivaroMenu"), 13},
                                              {QStringLiteral("uvMenu"), 14},
                                              {QStringLiteral("serviceMenu"), 15},
                                              {QStringLiteral("eventLogMenu"), 16},
                                              {QStringLiteral("airConMenu"), 17},
                                              {QStringLiteral("preselectionMenu"), 18},
                                              {QStringLiteral("bluetoothMenu"), 19},
                                              {QStringLiteral("saveChangesMenu"), 20},
                                              {QStringLiteral("securelevelPinMenu"), 22},
                                              {QStringLiteral("securelevelPersonalPinMenu"), 23}};
    return names;
}

// A number, or a name looked up in the given table; -1 when neither.
int numberOrName(const QString &word, const std::function<int(const QString &)> &lookup)
{
    // A number wins over a name and is passed on unchecked, even a negative one: "15" gives 15 and
    // "-5" gives -5. Callers therefore test the range themselves, and that same test catches the
    // -1 of a failed lookup. An empty word is not a number and goes to the lookup.
    bool ok = false;
    const int n = word.toInt(&ok);
    return ok ? n : lookup(word);
}

} // namespace

// Only a reference to the simulator is kept, so it has to outlive the console.
SimConsole::SimConsole(BedSimulator &simulator, QObject *parent)
    : QObject(parent)
    , m_sim(simulator)
{ }

void SimConsole::listen()
{
    // The console is the notifier's parent and deletes it. readInput() uses m_notifier, so it is
    // set before the signal is connected.
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimConsole::readInput);
}

void SimConsole::readInput()
{
    char buffer[1024];
    // One read per activation takes at most 1023 bytes. Longer input is not lost: the notifier
    // fires again while data remains, and m_pending joins the pieces.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
    if (n <= 0) {
        // Standard input closed (started in the background): keep simulating.
        m_notifier->setEnabled(false);
        // A read error ends up here as well as the end of input. Without switching the notifier
        // off, a closed input would stay readable and wake the event loop endlessly.
        return;
    }
    m_pending.append(buffer, int(n));
    int newline;
    // One read can hold several commands or part of one. With "help\nsta" the newline is at 4:
    // "help" runs, five bytes are removed and "sta" waits for the rest of its line.
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        // Decoding waits for the complete line, so a multi-byte character split between two reads
        // is put together first.
        const QString line = QString::fromLocal8Bit(m_pending.left(newline));
        m_pending.remove(0, newline + 1);
        const QString out = execute(line);
        if (!out.isEmpty()) {
            std::fputs(out.toLocal8Bit().constData(), stdout);
            std::fputs("\n", stdout);
            // stdout is fully buffered when it is a pipe or a file, so without the flush a reply
            // could stay unseen for a long time.
            std::fflush(stdout);
        }
    }
}

// The defaults quoted in this text (60 s, 1, 100000, 7407) are repeated as literals in execute();
// change both together.
QString SimConsole::helpText()
{
    return QStringLiteral(
        "help                    this list\n"
        "status                  page, level, language, pending changes, tanning, components\n"
        "tan [SECONDS]           start a tanning cycle (default 60 s): active, ended, cleared\n"
        "stop                    end the running tanning now\n"
        "lang de|gb              switch the language\n"
        "page PAGE [INDEX]       show a page, by number or name (15, serviceMenu), at any level\n"
        "level 0-3               grant a security level\n"
        "event CODE              raise an event (1-255) into the event log\n"
        "component NAME on|off   whether a component exists: sun audio vocara aircon aroma "
        "ruriRavo\n"
        "servicemode 0|1|2       none, without tanning, with tanning\n"
        "set KEY|ID VALUE        set a variable and send it\n"
        "get KEY|ID              show a variable's value\n"
        "codes                   show the service codes\n"
        "voice on|off|send       offer or withdraw the voice table, or send it again\n"
        "corrupt [N]             spoil the sum of the next N voice transfers (default 1)\n"
        "flood [FRAMES [RATE]]   send the audio page's values FRAMES times (default 100000)\n"
        "                        at RATE frames/s (default 7407, a full bus)\n"
        "sent                    frames sent to the bus so far\n"
        "quit                    end the simulator");
}

QString SimConsole::execute(const QString &line)
{
    const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return {};
    BedController &bed = m_sim.controller();
    // Only the command word is lowered. "LANG de" works, but "lang DE" gives the usage line.
    const QString cmd = w.first().toLower();
    // A missing word reads as an empty string, which fails number parsing and keyword comparison
    // alike, so the commands need no separate count check for required arguments.
    const auto arg = [&w](int i) { return i < w.size() ? w.at(i) : QString(); };
    const auto variable = [](const QString &word) {
        return numberOrName(word, &SimIdentifiers::value);
    };
    const auto usage = [](const char *text) {
        return QStringLiteral("usage: %1").arg(QLatin1String(text));
    };

    if (cmd == QLatin1String("help"))
        return helpText();
    if (cmd == QLatin1String("status"))
        return status();
    if (cmd == QLatin1String("quit") || cmd == QLatin1String("exit")) {
        // Slots connected directly run before "bye" is returned, so the text is printed only if
        // they let control come back here.
        emit quitRequested();
        return QStringLiteral("bye");
    }
    if (cmd == QLatin1String("tan")) {
        // Starts as true because the default path parses nothing: plain "tan" means 60 seconds,
        // while "tan x" and "tan 0" are refused.
        bool ok = true;
        const int seconds = w.size() > 1 ? arg(1).toInt(&ok) : 60;
        if (!ok || seconds <= 0)
            return usage("tan [SECONDS]");
        return bed.startTanning(seconds) ? QString() : QStringLiteral("tanning already runs");
    }
    if (cmd == QLatin1String("stop")) {
        bed.stopTanning();
        return {};
    }
    if (cmd == QLatin1String("lang")) {
        if (arg(1) == QLatin1String("de"))
            bed.setLanguage(0);
        else if (arg(1) == QLatin1String("gb") || arg(1) == QLatin1String("en"))
            bed.setLanguage(1);
        else
            return usage("lang de|gb");
        return {};
    }
    if (cmd == QLatin1String("page")) {
        // An unknown name becomes -1 and fails the same range check as a number that is out of
        // bounds.
        const int page =
            numberOrName(arg(1), [](const QString &n) { return pageNames().value(n, -1); });
        bool ok = true;
        const int index = w.size() > 2 ? arg(2).toInt(&ok) : 0;
        if (page < 0 || page > 255 || !ok || index < 0 || index > 255)
            return usage("page PAGE [INDEX]");
        bed.showPage(page, index);
        return {};
    }
    if (cmd == QLatin1String("level")) {
        bool ok = false;
        const int level = arg(1).toInt(&ok);
        if (!ok || level < 0 || level > 3)
            return usage("level 0-3");
        bed.grantLevel(level);
        return {};
    }
    if (cmd == QLatin1String("event")) {
        bool ok = false;
        const int code = arg(1).toInt(&ok);
        // The limits also protect the cast to quint8 below, where 256 would turn into 0.
        if (!ok || code < 1 || code > 255)
            return usage("event CODE (1-255)");
        bed.raiseEvent(quint8(code));
        return {};
    }
    if (cmd == QLatin1String("component")) {
        // The name is matched without regard to case, but "on" and "off" are exact. A known name
        // with any other state matches nothing and falls through to the usage line.
        for (int c = 0; c < BedController::ComponentCount; ++c) {
            if (BedController::componentName(BedController::Component(c))
                        .compare(arg(1), Qt::CaseInsensitive) == 0 &&
                (arg(2) == QLatin1String("on") || arg(2) == QLatin1String("off"))) {
                bed.setComponentPresent(BedController::Component(c), arg(2) == QLatin1String("on"));
                return {};
            }
        }
        return usage("component sun|audio|vocara|aircon|aroma|ruriRavo on|off");
    }
    if (cmd == QLatin1String("servicemode")) {
        bool ok = false;
        const int mode = arg(1).toInt(&ok);
        if (!ok || mode < 0 || mode > 2)
            return usage("servicemode 0|1|2");
        bed.setServiceMode(mode);
        return {};
    }
    if (cmd == QLatin1String("set")) {
        const int v = variable(arg(1));
        bool ok = false;
        // Unsigned parsing refuses negative values and anything above 4294967295.
        const quint32 value = arg(2).toUInt(&ok);
        if (v < 0 || v > 0xffff || !ok)
            return usage("set KEY|ID VALUE");
        bed.setVariable(v, value);
        return {};
    }
    if (cmd == QLatin1String("get")) {
        const int v = variable(arg(1));
        if (v < 0 || v > 0xffff)
            return usage("get KEY|ID");
        return QStringLiteral("%1 (%2) = %3").arg(SimIdentifiers::name(v)).arg(v).arg(bed.value(v));
    }
    if (cmd == QLatin1String("codes")) {
        const BedController::ServiceCodes &c = bed.serviceCodes();
        // Pads with zeros to five digits, so 42 is shown as 00042.
        const auto code = [](quint32 v) {
            return QStringLiteral("%1").arg(v, 5, 10, QLatin1Char('0'));
        };
        return QStringLiteral("level 1: %1\nlevel 2: %2 and %3\nlevel 3: %4\npersonal level 2: "
                              "%5\npersonal level 3: %6")
            .arg(code(c.level1), code(c.level2), code(c.level2Second), code(c.level3),
                 code(c.personalLevel2), code(c.personalLevel3));
    }
    if (cmd == QLatin1String("voice")) {
        if (arg(1) == QLatin1String("on"))
            m_sim.audio().setOffered(true);
        else if (arg(1) == QLatin1String("off"))
            m_sim.audio().setOffered(false);
        else if (arg(1) == QLatin1String("send"))
            m_sim.audio().transfer();
        else
            return usage("voice on|off|send");
        return {};
    }
    if (cmd == QLatin1String("corrupt")) {
        bool ok = true;
        // Zero is accepted and passed on; only negative or unreadable counts are refused.
        const int count = w.size() > 1 ? arg(1).toInt(&ok) : 1;
        if (!ok || count < 0)
            return usage("corrupt [N]");
        m_sim.audio().corruptNext(count);
        return QStringLiteral("the next %1 voice transfer(s) carry a wrong sum").arg(count);
    }
    if (cmd == QLatin1String("flood")) {
        bool ok = true;
        // Each number has its own flag because toInt() overwrites the flag it is given; with a
        // shared one, a valid rate would hide an unreadable frame count. The defaults, 100000
        // frames at 7407 per second, amount to about 13.5 seconds of traffic.
        bool rateOk = true;
        const int frames = w.size() > 1 ? arg(1).toInt(&ok) : 100000;
        const int rate = w.size() > 2 ? arg(2).toInt(&rateOk) : 7407;
        if (!ok || !rateOk || frames <= 0 || rate <= 0)
            return usage("flood [FRAMES [RATE]]");
        m_sim.flood(frames, rate);
        return {};
    }
    if (cmd == QLatin1String("sent"))
        return QStringLiteral("sent %1").arg(m_sim.sentFrames());
    // Echoes the word as it was typed, not the lowered form used for matching.
    return QStringLiteral("unknown command '%1'; type help").arg(w.first());
}

QString SimConsole::status() const
{
    BedController &bed = m_sim.controller();
    // Indexed by the numeric value of the tanning state, so the order has to follow that
    // enumeration and a new state needs an entry here.
    static const char *const tanning[] = {"idle", "active", "ended"};
    QStringList present;
    for (int c = 0; c < BedController::ComponentCount; ++c)
        if (bed.componentPresent(BedController::Component(c)))
            present << BedController::componentName(BedController::Component(c));
    // Each chained arg() fills the lowest marker still left, so the calls below must stay in the
    // order of the numbers. %10 is read as marker ten, not as %1 followed by a zero.
    return QStringLiteral("page %1, sub-page %2, level %3, language %4, changes %5\n"
                          "tanning %6, service mode %7, sun program %8, music source %9\n"
                          "components: %10")
        .arg(bed.page())
        .arg(bed.subPage())
        .arg(bed.level())
        .arg(bed.language() ? QStringLiteral("gb") : QStringLiteral("de"))
        .arg(bed.pendingChanges() ? QStringLiteral("pending") : QStringLiteral("saved"))
        .arg(QLatin1String(tanning[int(bed.tanning())]))
        .arg(bed.serviceMode())
        .arg(bed.sunProgram())
        .arg(bed.audioSource())
        .arg(present.join(QLatin1Char(' ')));
}
