/*
 * Runs small QML documents against a real Defines registry through RegistryView and checks what
 * they see. Each test builds a Fixture, which publishes the wrapped registry as definesData,
 * creates a probe object from a QML snippet, and then compares the probe's properties, the
 * registry's values and the view's list of unknown keys.
 */
#include "defines.h"
#include "registryview.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// definesData as the documents read it: the registry's keys read and written
// through, bindings that follow setData, and a key the registry lacks
// reported once, with the document that asked.
class tst_RegistryView : public QObject
{
    Q_OBJECT

private slots:
    void readsAndWritesThrough();
    void unknownKeyReportedOncePerKey();
};

namespace {

// The members' order matters: all three exist when the constructor's body wraps the registry, and
// they are destroyed in reverse, the view first and the registry last.
struct Fixture
{
    Fixture()
    {
        engine.rootContext()->setContextProperty(
            QStringLiteral("definesData"),
            QVariant::fromValue(view.wrap(engine, defines.qmlData())));
    }

    std::unique_ptr<QObject> create(const QByteArray &body)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nQtObject {\n" + body + "\n}\n",
                          QUrl(QStringLiteral("file:///pages/Probe.qml")));
        std::unique_ptr<QObject> object(component.create());
        // A snippet that does not compile gives null; the errors are printed here, and the
        // caller's QVERIFY ends the test.
        if (!object)
            qWarning() << component.errors();
        return object;
    }

    Defines defines;
    QQmlEngine engine;
    RegistryView view;
};

} // namespace

void tst_RegistryView::readsAndWritesThrough()
{
    Fixture f;
    // Covers a read by name, a read by string index, a conversion of the whole object, which must
    // not count as a key, and a function that writes.
    auto probe = f.create(R"(
        property int page: definesData.mainMenu
        property int byName: definesData["kivaroMenu"]
        property string text: String(definesData)
        function store(value) { definesData.eventlog_reset = value }
    )");
    QVERIFY(probe);
    QCOMPARE(probe->property("page").toInt(), 3);
    QCOMPARE(probe->property("byName").toInt(), 13);

    // The binding follows the registry through the view.
    f.defines.setData(QStringLiteral("mainMenu"), 42);
    QCOMPARE(probe->property("page").toInt(), 42);
    // ... and a write through the view reaches the backend's tables.
    QMetaObject::invokeMethod(probe.get(), "store", Q_ARG(QVariant, 7));
    QCOMPARE(f.defines.value(QStringLiteral("eventlog_reset")), 7u);

    // Converting the object or reading what every object has is no key.
    QCOMPARE(f.view.unknownKeys(), QStringList {});
}

void tst_RegistryView::unknownKeyReportedOncePerKey()
{
    Fixture f;
    // Announced before create(), because the binding is evaluated while the object is made. The
    // test fails if the message never comes, so this also proves that the warning names document,
    // line and property.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("definesData has no key mainMenue - asked for in "
                                            "file:///pages/Probe.qml:4 \\(expression for "
                                            "missing\\)$"));
    auto probe = f.create(R"(
        property var missing: definesData.mainMenue
        function lookUp(name) { return definesData[name] }
    )");
    QVERIFY(probe);
    // A missing key may reach C++ as an invalid or as a null value; both are accepted.
    QVERIFY(!probe->property("missing").isValid() || probe->property("missing").isNull());

    QVariant value;
    // The same key again, now from a function: the view must not list it a second time, which the
    // size check at the end shows.
    for (int i = 0; i < 3; ++i) {
        QMetaObject::invokeMethod(probe.get(), "lookUp", Q_RETURN_ARG(QVariant, value),
                                  Q_ARG(QVariant, QStringLiteral("mainMenue")));
    }
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("no key pinMenue - asked for in file:///pages/Probe.qml:5 "
                                         "\\(lookUp\\)$"));
    QMetaObject::invokeMethod(probe.get(), "lookUp", Q_RETURN_ARG(QVariant, value),
                              Q_ARG(QVariant, QStringLiteral("pinMenue")));
    // A key that exists, looked up through the same function, gives its value and adds nothing to
    // the list.
    QMetaObject::invokeMethod(probe.get(), "lookUp", Q_RETURN_ARG(QVariant, value),
                              Q_ARG(QVariant, QStringLiteral("pinMenu")));
    QCOMPARE(value.toInt(), 2);

    // Five failed lookups, four of mainMenue and one of pinMenue, leave two entries, in the order
    // in which the keys were first asked for.
    QCOMPARE(f.view.unknownKeys().size(), 2);
    QVERIFY(f.view.unknownKeys().at(0).startsWith(QStringLiteral("mainMenue in ")));
    QVERIFY(f.view.unknownKeys().at(1).startsWith(QStringLiteral("pinMenue in ")));
}

// The probes are plain QtObjects without a window, so the test needs no display.
QTEST_GUILESS_MAIN(tst_RegistryView)
#include "tst_registryview.moc"
