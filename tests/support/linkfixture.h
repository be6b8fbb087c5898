#pragma once

// One CAN link under test, joined to the test's virtualcan peer, with every
// signal it emits written down as a line of text in emission order:
//
//   "menu 15 1 2 1"                  canMenuMessage(menuNo, menuChanged, level, language)
//   "tanningEnd 1"                   tanningEndSignal
//   "value 417 text"                 canVariableValueMessage(variableID, variableValue)
//   "comp sun 2 0 0 0 1 1 2"         operationCompStateSignal(..., onOffSetting, qsState)
//   "visible 1 0 0 0 0 0"            operationCompVisableSignal
//   "serviceMode text"               serviceModeSignal
//   "eventlog1 3 08:05 15.01.2021 042", "eventlog2 3 12:07"
//   "error title|text"               errorSignal

#include "backlight.h"
#include "canpeer.h"
#include "caninterface.h"
#include "defines.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class LinkFixture
{
public:
    // The registry is shared by the test functions of a program; whatever a
    // test changes in it is given back by the destructor.
    LinkFixture(Defines &registry, quint16 port)
        : registry(registry)
        , m_initial(snapshot(registry))
        , m_backlightFile(m_dir.filePath(QStringLiteral("brightness")))
        , m_link(registry, options(port, m_backlightFile))
    {
        record();
    }

    ~LinkFixture()
    {
        for (auto it = m_initial.cbegin(); it != m_initial.cend(); ++it) {
            if (registry.data(it.key()) != it.value())
                registry.setData(it.key(), it.value());
        }
    }

    Defines &registry;
    CANinterface &link() { return m_link; }
    QStringList events;
    // Where the link's backlight commands are written, by the board's writer.
    QString backlightFile() const { return m_backlightFile; }
    void setBacklightFile(const QString &path) { m_backlightFile = path; }

    // Connects the link to the peer's bus and waits for its first keep-alive.
    [[nodiscard]] bool connect(CanPeer &peer)
    {
        m_link.connectCanBus();
        return m_link.linkState() != CANinterface::LinkState::Offline &&
               peer.waitForFrame(CanPeer::sealed({2, 0, 0, 0, 0, 0, 0}), 64);
    }

    // Before the link goes: a last command marks the end of its frames, so
    // none of them reaches the next test's link.
    void settle(CanPeer &peer)
    {
        if (m_link.linkState() != CANinterface::LinkState::Linked ||
            m_link.pluginName() != QLatin1String("virtualcan"))
            return;
        registry.setData(QStringLiteral("ADisplayTFT_Basis_CAN_ID"), 64);
        m_link.menuInteraction(0xffff);
        (void)peer.waitForFrame(CanPeer::sealed({5, 255, 255, 0, 0, 0, 0}), 64, 2000);
    }

    [[nodiscard]] bool waitForEvents(int count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return events.size() >= count; }, timeoutMs);
    }

    // Sends a message as the base controller and waits for its last signal.
    [[nodiscard]] bool fromController(CanPeer &peer, const QByteArray &payload, int expectedEvents)
    {
        events.clear();
        peer.send(registry.value(QStringLiteral("Basis_ADisplayTFT_CAN_ID")), payload);
        return waitForEvents(expectedEvents);
    }

private:
    static CANinterface::Options options(quint16 port, const QString &backlightFile)
    {
        CANinterface::Options options;
        options.plugin = QStringLiteral("virtualcan");
        options.interface = CanPeer::interfaceFor(port);
        options.backlight = [&backlightFile](int brightness) {
            return Backlight(backlightFile).write(brightness);
        };
        return options;
    }

    static QVariantHash snapshot(const Defines &registry)
    {
        QVariantHash values;
        const QStringList keys = registry.keys();
        for (const QString &key : keys)
            values.insert(key, registry.data(key));
        return values;
    }

    static QString n(int value) { return QString::number(value); }

    void record()
    {
        CANinterface *l = &m_link;
        QObject::connect(l, &CANinterface::canMenuMessage, [this](int m, int c, int s, int lang) {
            events << QStringLiteral("menu %1 %2 %3 %4").arg(m).arg(c).arg(s).arg(lang);
        });
        QObject::connect(l, &CANinterface::tanningEndSignal, [this](bool end) {
            events << QStringLiteral("tanningEnd %1").arg(int(end));
        });
        QObject::connect(l, &CANinterface::canVariableValueMessage,
                         [this](int id, const QString &text) {
                             events << QStringLiteral("value %1 %2").arg(id).arg(text);
                         });
        QObject::connect(l, &CANinterface::operationCompStateSignal,
                         [this](const QString &name, uchar s1, uchar s2, uchar s3, uchar s4,
                                uchar config, bool onOff, uchar qs) {
                             events << QStringList {QStringLiteral("comp"),
                                                    name,
                                                    n(s1),
                                                    n(s2),
                                                    n(s3),
                                                    n(s4),
                                                    n(config),
                                                    n(onOff),
                                                    n(qs)}
                                           .join(QLatin1Char(' '));
                         });
        QObject::connect(l, &CANinterface::operationCompVisableSignal,
                         [this](bool v0, bool v1, bool v2, bool v3, bool v4, bool v5) {
                             events << QStringLiteral("visible %1 %2 %3 %4 %5 %6")
                                           .arg(v0)
                                           .arg(v1)
                                           .arg(v2)
                                           .arg(v3)
                                           .arg(v4)
                                           .arg(v5);
                         });
        QObject::connect(l, &CANinterface::serviceModeSignal, [this](const QString &text) {
            events << QStringLiteral("serviceMode ") + text;
        });
        QObject::connect(
            l, &CANinterface::canEventlog1Message,
            [this](int row, const QString &time, const QString &date, const QString &code) {
                events << QStringLiteral("eventlog1 %1 %2 %3 %4").arg(row).arg(time, date, code);
            });
        QObject::connect(l, &CANinterface::canEventlog2Message,
                         [this](int row, const QString &time) {
                             events << QStringLiteral("eventlog2 %1 %2").arg(row).arg(time);
                         });
        QObject::connect(l, &CANinterface::errorSignal,
                         [this](const QString &title, const QString &text) {
                             events << QStringLiteral("error %1|%2").arg(title, text);
                         });
    }

    QVariantHash m_initial;
    QTemporaryDir m_dir;
    QString m_backlightFile;
    CANinterface m_link;
};
