#include "uiharness.h"

#include <QtTest>

// The main window as the controller drives it: which page is shown, level,
// pending flag, language, the service-menu time-out and page requests.
class tst_Navigation : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheOperationPage();
};

static constexpr quint16 port = 40201;

void tst_Navigation::startsOnTheOperationPage()
{
    UiHarness ui(port);
    QVERIFY(ui.start());
    QCOMPARE(ui.currentPage(), ui.key("operationMenu"));
    QVERIFY(ui.isShown("operationMenu"));
    QVERIFY(!ui.isShown("pinMenu"));

    QVERIFY(ui.sendMenu(ui.key("pinMenu")));
    QCOMPARE(ui.currentPage(), ui.key("pinMenu"));
    QVERIFY(ui.isShown("pinMenu"));
    QVERIFY(!ui.isShown("operationMenu"));
    ui.screenshot("pin-page");
}

QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
