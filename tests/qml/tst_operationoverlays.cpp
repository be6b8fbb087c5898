// The update prompt and the busy overlay over the operation screen: shown
// and hidden by the update model's signals, taking every touch, and keeping
// the screensaver away while they are up.

#include "softwareversion.h"
#include "testport.h"
#include "uiharness.h"

#include <QCanBusFrame>
#include <QSignalSpy>
#include <QtTest>

// The tests share one harness, started once, so each begins with the state the one before it left.
// Qt Test runs the slots in the order they are declared: updatePrompt closes its prompt again,
// while busyOverlay ends with the overlay still up.
class tst_OperationOverlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void updatePrompt();
    void busyOverlay();

private:
    int pinRequests();

    UiHarness ui {testCanPort()};
};

// Counts the requests for the PIN page sent since the last drain. Draining consumes the frames, so
// a second call without a touch in between finds none of them again.
int tst_OperationOverlays::pinRequests()
{
    int count = 0;
    const QByteArray request = ui.menuFrame(ui.key("pinMenu"), 0);
    const auto frames = ui.drain();
    for (const QCanBusFrame &frame : frames)
        count += frame.payload() == request;
    return count;
}

void tst_OperationOverlays::initTestCase()
{
    // The short time-out lets busyOverlay outlast it several times within a few seconds.
    QVERIFY(ui.start(QStringLiteral("quickMenuEntrance=1,screensaver_video_timeout=2")));
}

void tst_OperationOverlays::updatePrompt()
{
    QObject *update = ui.backend("usbStorageUpdateFile");
    QVERIFY(update);
    QVERIFY(QMetaObject::invokeMethod(update, "updateReady", Q_ARG(QString, Software::version),
                                      Q_ARG(QString, "20220301")));
    QTRY_VERIFY(ui.isShown(QStringLiteral("updateOfferText")));
    QCOMPARE(
        ui.read("updateOfferText", "text").toString(),
        QStringLiteral("Update from version %1 to 20220301 is possible.").arg(Software::version));
    ui.screenshot(QStringLiteral("update-prompt"));

    // The logo below the veil does not answer.
    ui.drain();
    ui.tap(120, 30);
    // The drain before the touch has thrown away older frames, so the count covers this touch
    // alone.
    QCOMPARE(pinRequests(), 0);

    // "Cancel" asks the model, whose answer closes the prompt.
    QSignalSpy skipped(update, SIGNAL(updateSkipped(QString)));
    QVERIFY(ui.tapItem(QStringLiteral("updateCancelButton")));
    QTRY_COMPARE(skipped.count(), 1);
    QVERIFY(!ui.isShown(QStringLiteral("updateOfferText")));

    // The same touch now gets through, which shows that the zero above came from the prompt and
    // not from a point beside the logo.
    ui.tap(120, 30);
    QCOMPARE(pinRequests(), 1);
}

void tst_OperationOverlays::busyOverlay()
{
    QObject *update = ui.backend("usbStorageUpdateFile");
    QVERIFY(QMetaObject::invokeMethod(update, "updateReady", Q_ARG(QString, Software::version),
                                      Q_ARG(QString, "20220301")));
    QTRY_VERIFY(ui.isShown(QStringLiteral("updateOfferText")));

    QObject *screensaverTimeout = ui.item(QStringLiteral("screensaverTimeout"));
    QVERIFY(screensaverTimeout);
    // The spy has to exist before updateStarted, or an early time-out would go uncounted.
    QSignalSpy screensaverFired(screensaverTimeout, SIGNAL(triggered()));

    QVERIFY(QMetaObject::invokeMethod(update, "updateStarted"));
    QTRY_VERIFY(ui.isShown(QStringLiteral("pendingTitle")));
    QVERIFY(!ui.isShown(QStringLiteral("updateOfferText")));
    QCOMPARE(ui.read("pendingTitle", "text").toString(), QStringLiteral("Update pending"));
    ui.screenshot(QStringLiteral("busy-overlay"));

    // Several screensaver time-outs long, the screensaver never comes due.
    QSignalSpy keptAlive(ui.item(QStringLiteral("pendingKeepAlive")), SIGNAL(triggered()));
    QTRY_VERIFY_WITH_TIMEOUT(keptAlive.count() >= 5, 7000);
    QCOMPARE(screensaverFired.count(), 0);
    // A stopped timer would also have fired zero times, so the test checks that it is still
    // running.
    QVERIFY(screensaverTimeout->property("running").toBool());

    ui.drain();
    ui.tap(120, 30);
    QCOMPARE(pinRequests(), 0);
}

QTEST_MAIN(tst_OperationOverlays)
#include "tst_operationoverlays.moc"
