/*
 * Drives ValueDispatch with small QML objects that record what they receive. A test registers
 * targets under a numeric identifier with watch() or watchLive(), sends text with dispatch(), and
 * then reads the objects' properties back. The two kinds of registration differ in one point:
 * watch() hands over the latest kept value at once, while watchLive() waits for the next one. The
 * objects reach the dispatcher through a context property, so that a watcher can call forget()
 * from inside its own handler.
 */
#include "valuedispatch.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// What LinkStore.watch() hands a value to: a property is assigned, a function
// called with the value and the identifier, and nothing else is touched.
class tst_ValueDispatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so no watchers or kept values carry over from
    // one test to the next.
    void init();
    void handsValuesOnlyToWatchers();
    void forgottenAndDeletedTargetsGetNothing();
    void watcherMayForgetDuringDispatch();
    void unknownNameIsRefused();
    void laterWatcherGetsLatestValue();
    void liveWatcherGetsOnlyNewValues();

private:
    std::unique_ptr<QObject> create();

    // Shared by all tests and declared before m_dispatch, so it is destroyed after it; the root
    // context holds only a plain pointer to the dispatcher.
    QQmlEngine m_engine;
    std::unique_ptr<ValueDispatch> m_dispatch;
};

// Makes one recording target owned by the caller. "none", -1 and the empty list are starting
// values that a test can tell from a delivered one. If the QML does not compile, the errors are
// logged and the result is null, so callers check it or fail at watch().
std::unique_ptr<QObject> tst_ValueDispatch::create()
{
    QQmlComponent component(&m_engine);
    component.setData(R"(
        import QtQml 2.15
        QtObject {
            id: self
            property string shown: "none"
            property int number: -1
            property var calls: []
            function take(value, id) { calls.push(id + "=" + value) }
            function forgetMe() { valueDispatch.forget(self) }
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    return object;
}

void tst_ValueDispatch::init()
{
    m_dispatch = std::make_unique<ValueDispatch>();
    // Set again for every test, because the name would otherwise still point to the dispatcher
    // just replaced. forgetMe() in the QML object looks it up by this name.
    m_engine.rootContext()->setContextProperty(QStringLiteral("valueDispatch"), m_dispatch.get());
}

void tst_ValueDispatch::handsValuesOnlyToWatchers()
{
    auto a = create();
    auto b = create();
    QVERIFY(a && b);
    // One identifier has two targets, and one target listens to two identifiers through different
    // properties, so a mix-up in either direction shows.
    QVERIFY(m_dispatch->watch(7, a.get(), QStringLiteral("shown")));
    QVERIFY(m_dispatch->watch(7, b.get(), QStringLiteral("take")));
    QVERIFY(m_dispatch->watch(8, a.get(), QStringLiteral("number")));

    m_dispatch->dispatch(7, QStringLiteral("42"));
    // Nobody watches 9, so this must change nothing in either object.
    m_dispatch->dispatch(9, QStringLiteral("nobody"));
    m_dispatch->dispatch(8, QStringLiteral("5"));

    QCOMPARE(a->property("shown").toString(), QStringLiteral("42"));
    // The text "5" arrives in an int property as the number 5.
    QCOMPARE(a->property("number").toInt(), 5);
    QCOMPARE(b->property("shown").toString(), QStringLiteral("none"));
    QCOMPARE(b->property("calls").toStringList(), QStringList {QStringLiteral("7=42")});
}

void tst_ValueDispatch::forgottenAndDeletedTargetsGetNothing()
{
    auto kept = create();
    auto forgotten = create();
    auto deleted = create();
    for (QObject *o : {kept.get(), forgotten.get(), deleted.get()})
        QVERIFY(m_dispatch->watch(3, o, QStringLiteral("shown")));
    m_dispatch->forget(forgotten.get());
    // Deleted without a call to forget(), so the dispatcher still has an entry for a target that
    // no longer exists when the next value comes.
    deleted.reset();

    m_dispatch->dispatch(3, QStringLiteral("on"));
    QCOMPARE(kept->property("shown").toString(), QStringLiteral("on"));
    QCOMPARE(forgotten->property("shown").toString(), QStringLiteral("none"));

    // Forgetting also sweeps out entries of targets that are gone.
    m_dispatch->forget(kept.get());
    // Zero proves both removals: the kept target by name and the deleted one as a leftover.
    QCOMPARE(m_dispatch->watcherCount(), 0);
}

void tst_ValueDispatch::watcherMayForgetDuringDispatch()
{
    auto leaving = create();
    auto staying = create();
    // Registered first, so that its entry disappears while the second watcher has yet to be
    // served. forgetMe() declares no parameters; JavaScript ignores the value and identifier
    // passed to it.
    QVERIFY(m_dispatch->watch(4, leaving.get(), QStringLiteral("forgetMe")));
    QVERIFY(m_dispatch->watch(4, staying.get(), QStringLiteral("take")));

    m_dispatch->dispatch(4, QStringLiteral("x"));
    // The second watcher must get the value exactly once, neither skipped nor served twice when
    // the list shrinks.
    QCOMPARE(staying->property("calls").toStringList(), QStringList {QStringLiteral("4=x")});
    QCOMPARE(m_dispatch->watcherCount(), 1);
}

void tst_ValueDispatch::unknownNameIsRefused()
{
    auto o = create();
    // Has to come before the call that warns. The test also fails if the expected warning never
    // appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no property or function"));
    QVERIFY(!m_dispatch->watch(1, o.get(), QStringLiteral("shwn")));
    QCOMPARE(m_dispatch->watcherCount(), 0);
}

void tst_ValueDispatch::laterWatcherGetsLatestValue()
{
    // Sent while nobody watches, so the values have to be kept by the dispatcher itself; of the
    // two for 6, only the later one should survive.
    m_dispatch->dispatch(6, QStringLiteral("first"));
    m_dispatch->dispatch(6, QStringLiteral("second"));
    m_dispatch->dispatch(8, QStringLiteral("12"));

    auto shown = create();
    auto called = create();
    QVERIFY(shown && called);
    QVERIFY(m_dispatch->watch(6, shown.get(), QStringLiteral("shown")));
    QVERIFY(m_dispatch->watch(8, shown.get(), QStringLiteral("number")));
    QVERIFY(m_dispatch->watch(6, called.get(), QStringLiteral("take")));
    QVERIFY(m_dispatch->watch(9, called.get(), QStringLiteral("take")));
    // No dispatch() lies between registering and this check, so the value can only have come from
    // watch().
    QCOMPARE(shown->property("shown").toString(), QStringLiteral("second"));
    QCOMPARE(shown->property("number").toInt(), 12);
    // Only what was received: nothing for 9.
    QCOMPARE(called->property("calls").toStringList(), QStringList {QStringLiteral("6=second")});

    // Forgetting every watcher of an identifier keeps its value for the next.
    m_dispatch->forget(shown.get());
    m_dispatch->forget(called.get());
    auto next = create();
    QVERIFY(next);
    QVERIFY(m_dispatch->watch(6, next.get(), QStringLiteral("shown")));
    QCOMPARE(next->property("shown").toString(), QStringLiteral("second"));
}

// A watcher that acts is not handed what was kept: only what arrives after
// it registered, alongside the watchers that show.
void tst_ValueDispatch::liveWatcherGetsOnlyNewValues()
{
    m_dispatch->dispatch(5, QStringLiteral("1"));

    auto acting = create();
    auto showing = create();
    QVERIFY(acting && showing);
    QVERIFY(m_dispatch->watchLive(5, acting.get(), QStringLiteral("take")));
    QVERIFY(m_dispatch->watch(5, showing.get(), QStringLiteral("shown")));
    // The kept "1" is withheld from the live watcher but given to the other one, registered right
    // after it for the same identifier.
    QCOMPARE(acting->property("calls").toStringList(), QStringList {});
    QCOMPARE(showing->property("shown").toString(), QStringLiteral("1"));

    // The same text as the kept value. It must still reach the live watcher, since an action may
    // be repeated with an equal value.
    m_dispatch->dispatch(5, QStringLiteral("1"));
    m_dispatch->dispatch(5, QStringLiteral("2"));
    QCOMPARE(acting->property("calls").toStringList(),
             (QStringList {QStringLiteral("5=1"), QStringLiteral("5=2")}));
    QCOMPARE(showing->property("shown").toString(), QStringLiteral("2"));

    // watchLive() refuses an unknown name with the same warning as watch().
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no property or function"));
    QVERIFY(!m_dispatch->watchLive(5, acting.get(), QStringLiteral("tak")));
    m_dispatch->forget(acting.get());
    m_dispatch->dispatch(5, QStringLiteral("3"));
    // Still the two calls from before: the "3" sent after forget() did not arrive.
    QCOMPARE(acting->property("calls").toStringList().size(), 2);
}

// A QCoreApplication is enough here, as the QML objects use only QtQml and open no window.
QTEST_GUILESS_MAIN(tst_ValueDispatch)
#include "tst_valuedispatch.moc"
