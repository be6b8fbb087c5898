#include <QFile>
#include <QJSEngine>
#include <QtTest>

// The package's polkit rule, run as polkitd runs it: the file is evaluated
// with a `polkit` object whose addRule() collects the function, which is then
// asked about an action and a subject. Only the display's user gets a yes,
// and only for what it asks of UDisks2 (USB drives) and logind.
class tst_PolkitRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decides_data();
    void decides();

private:
    QJSEngine m_engine;
    // Takes action id, details and user name. The subject it builds is neither local nor active
    // and in no group, so a yes cannot rest on a seat or a group membership.
    QJSValue m_rule;
};

void tst_PolkitRule::initTestCase()
{
    QFile file(QStringLiteral(POLKIT_RULE));
    QVERIFY2(file.open(QIODevice::ReadOnly), POLKIT_RULE);
    // NOT_HANDLED is null, which decides() reads as no answer. The other results are plain
    // strings, so they can be compared with the table.
    const QJSValue setup = m_engine.evaluate(
        QStringLiteral("var rules = [];"
                       "var polkit = { Result: { YES: 'yes', NO: 'no', AUTH_SELF: 'auth_self',"
                       "                         AUTH_ADMIN: 'auth_admin', NOT_HANDLED: null },"
                       "               addRule: function (rule) { rules.push(rule); } };"));
    QVERIFY(!setup.isError());
    const QJSValue loaded = m_engine.evaluate(QString::fromUtf8(file.readAll()), POLKIT_RULE);
    QVERIFY2(!loaded.isError(), qPrintable(loaded.toString()));
    // The wrapper asks rules[0] alone; a second rule in the file would go untested.
    QCOMPARE(m_engine.evaluate(QStringLiteral("rules.length")).toInt(), 1);
    // polkitd's action: its id and lookup() of the details the service gave.
    m_rule = m_engine.evaluate(QStringLiteral(
        "(function (id, details, user) {"
        "    var action = { id: id, lookup: function (key) { return details[key]; } };"
        "    var subject = { user: user, local: false, active: false,"
        "                    isInGroup: function () { return false; } };"
        "    return rules[0](action, subject);"
        "})"));
    QVERIFY(m_rule.isCallable());
}

void tst_PolkitRule::decides_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("bus"); // drive.removable.bus; empty: not removable
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("result"); // empty: not handled, polkit's defaults decide

    const QString display = QStringLiteral("brevanto-display");
    const QString mount = QStringLiteral("org.freedesktop.udisks2.filesystem-mount");
    QTest::newRow("mount a USB stick") << mount << "usb" << display << "yes";
    QTest::newRow("mount a USB stick, no seat")
        << "org.freedesktop.udisks2.filesystem-mount-other-seat"
        << "usb" << display << "yes";
    QTest::newRow("unmount a stick another user mounted")
        << "org.freedesktop.udisks2.filesystem-unmount-others"
        << "usb" << display << "yes";
    // The drive counts as removable here, but its bus is not usb.
    QTest::newRow("mount the board's SD card") << mount << "sdio" << display << "";
    QTest::newRow("mount a fixed disk") << mount << "" << display << "";
    // A USB drive and the right user are not enough: the action itself has to be covered.
    QTest::newRow("mount a system disk") << "org.freedesktop.udisks2.filesystem-mount-system"
                                         << "usb" << display << "";
    QTest::newRow("format a stick") << "org.freedesktop.udisks2.modify-device"
                                    << "usb" << display << "";
    QTest::newRow("another user mounts a stick") << mount << "usb"
                                                 << "nobody"
                                                 << "";
    QTest::newRow("restart") << "org.freedesktop.login1.reboot"
                             << "" << display << "yes";
    QTest::newRow("restart with others logged in")
        << "org.freedesktop.login1.reboot-multiple-sessions"
        << "" << display << "yes";
    QTest::newRow("restart despite an inhibitor") << "org.freedesktop.login1.reboot-ignore-inhibit"
                                                  << "" << display << "yes";
    QTest::newRow("another user restarts") << "org.freedesktop.login1.reboot"
                                           << ""
                                           << "nobody"
                                           << "";
    // The rule allows the display's user to restart, but leaves powering off to polkit's defaults.
    QTest::newRow("power off") << "org.freedesktop.login1.power-off"
                               << "" << display << "";
    QTest::newRow("manage units") << "org.freedesktop.systemd1.manage-units"
                                  << "" << display << "";
}

void tst_PolkitRule::decides()
{
    QFETCH(QString, action);
    QFETCH(QString, bus);
    QFETCH(QString, user);
    QFETCH(QString, result);

    // Stays empty for rows without a bus; lookup() then gives undefined for each key.
    QJSValue details = m_engine.newObject();
    if (!bus.isEmpty()) {
        // The text "true" and not a boolean, since lookup() of a polkit action gives strings.
        details.setProperty(QStringLiteral("drive.removable"), QStringLiteral("true"));
        details.setProperty(QStringLiteral("drive.removable.bus"), bus);
    }
    const QJSValue answer = m_rule.call({action, details, user});
    // An exception inside the rule comes back as an error value, which must not pass for an
    // answer.
    QVERIFY2(!answer.isError(), qPrintable(answer.toString()));
    // A null QString equals an empty one in Qt, so an unhandled request matches the empty result
    // column.
    QCOMPARE(answer.isNull() || answer.isUndefined() ? QString() : answer.toString(), result);
}

QTEST_GUILESS_MAIN(tst_PolkitRule)
#include "tst_polkitrule.moc"
