// The generic settings page driven through the real main window: arrows,
// swipes and the quick view report each new sub-page to the controller once,
// wrap around at the ends, stop while navigation is blocked, and a language
// change builds the sub-pages anew in the new language.

#include "settingspoints.h"
#include "testport.h"
#include "uiharness.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// The quick view's tile row, in window coordinates: the page sits at y 80
// under the service-menu header.
constexpr qreal quickViewY = 80 + 720 - 7 - 34;
// Centre of tile i of a centred group of n list tiles (250 wide, 10 apart).
qreal listTileX(int i, int n)
{
    return 640 - (n * 250 + (n - 1) * 10) / 2.0 + 125 + 260 * i;
}

} // namespace

using namespace SettingsPoints;

class tst_SettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void oneSubPage();
    void arrowsWrapAround();
    void flickAnnouncesOnce();
    void quickViewJumpAnnouncesOnlyTheTarget();
    void quickViewContainers_data();
    void quickViewContainers();
    void blockedNavigationStopsEverything();
    void languageChangeRebuildsSubPages();

private:
    QQuickItem *page(const char *menuKey) const;
    QQuickItem *inPage(const char *menuKey, const char *name) const;
    int position(const char *menuKey) const;
    bool show(const char *menuKey, int level = 3, int language = 1);
    bool settle(const char *menuKey) const;
    QVector<int> requestedIndices(const char *menuKey, int shownBefore = -1);

    std::unique_ptr<UiHarness> ui;
};

QQuickItem *tst_SettingsPage::page(const char *menuKey) const
{
    return settingsPage(*ui, menuKey);
}

QQuickItem *tst_SettingsPage::inPage(const char *menuKey, const char *name) const
{
    return findItem(page(menuKey), QLatin1String(name));
}

int tst_SettingsPage::position(const char *menuKey) const
{
    return inPage(menuKey, "settingsCompPathView")->property("currentIndex").toInt();
}

bool tst_SettingsPage::show(const char *menuKey, int level, int language)
{
    return ui->sendMenu(ui->key(menuKey), 0, level, language) &&
           ui->waitForPage(ui->key(menuKey)) && settle(menuKey);
}

bool tst_SettingsPage::settle(const char *menuKey) const
{
    QQuickItem *view = inPage(menuKey, "settingsCompPathView");
    return view && QTest::qWaitFor([view] { return subPageSettled(view); }, 3000);
}

// The sub-page indices of every menu frame for that page since the last
// drain, each once, in order. The link's keep-alive repeats the last request
// for the page shown, so a repeated request cannot be told from it; what
// matters is which sub-pages were announced.
// The sub-page indices the display named for a page since the last drain,
// leaving out \a shownBefore: a keep-alive of the sub-page shown before the
// move may go out between the drain and the touch on a loaded machine.
QVector<int> tst_SettingsPage::requestedIndices(const char *menuKey, int shownBefore)
{
    QVector<int> indices;
    const char menuId = char(ui->key("messageIDmenu"));
    const char page = char(ui->key(menuKey));
    for (const QCanBusFrame &frame : ui->drain()) {
        const QByteArray p = frame.payload();
        if (p.size() == 8 && p.at(0) == menuId && p.at(1) == page && p.at(2) != shownBefore &&
            !indices.contains(p.at(2)))
            indices.append(p.at(2));
    }
    return indices;
}

void tst_SettingsPage::initTestCase()
{
    ui = std::make_unique<UiHarness>(testCanPort());
    QVERIFY(ui->start());
}

void tst_SettingsPage::init()
{
    ui->drain();
}

void tst_SettingsPage::oneSubPage()
{
    QVERIFY(show("maxTanningMenu"));
    QVERIFY(!inPage("maxTanningMenu", "settingsLeftArrow")->isVisible());
    QVERIFY(!inPage("maxTanningMenu", "settingsRightArrow")->isVisible());
    QVERIFY(inPage("maxTanningMenu", "quickviewList")->isVisible());
    QVERIFY(!inPage("maxTanningMenu", "quickviewPathView")->isVisible());

    // The one tile sits in the middle of the strip.
    QQuickItem *list = inPage("maxTanningMenu", "quickviewList");
    QQuickItem *tile = findItem(list, QStringLiteral("quickviewTile0"));
    QVERIFY(tile);
    const QPointF centre = centreOf(tile);
    QCOMPARE(qRound(centre.x()), 640);
    QCOMPARE(ui->read("subPage_maxTanning1", "positionLabel").toString(), QStringLiteral("1/1"));
    QCOMPARE(ui->read("subPage_maxTanning1", "headingLabel").toString(),
             QStringLiteral("Maximum tanning time"));
    ui->screenshot("settings-one-subpage");
}

void tst_SettingsPage::arrowsWrapAround()
{
    const int audio = ui->key("audioMenu");
    QVERIFY(show("audioMenu"));
    QCOMPARE(position("audioMenu"), 0);

    ui->tap(leftArrow.x(), leftArrow.y());
    QVERIFY(ui->expectPageRequest(audio, 8));
    QVERIFY(settle("audioMenu"));
    QCOMPARE(position("audioMenu"), 8);
    QCOMPARE(page("audioMenu")->property("currentIndex").toInt(), 8);

    ui->tap(rightArrow.x(), rightArrow.y());
    QVERIFY(ui->expectPageRequest(audio, 0));
    QVERIFY(settle("audioMenu"));
    QCOMPARE(position("audioMenu"), 0);

    ui->tap(rightArrow.x(), rightArrow.y());
    QVERIFY(ui->expectPageRequest(audio, 1));
    QVERIFY(settle("audioMenu"));
    QCOMPARE(position("audioMenu"), 1);

    // The touch-screen test is the ninth sub-page of the service page but the
    // controller knows it as 9.
    QVERIFY(show("serviceMenu"));
    ui->tap(leftArrow.x(), leftArrow.y());
    QVERIFY(ui->expectPageRequest(ui->key("serviceMenu"), 9));
    QVERIFY(settle("serviceMenu"));
    QCOMPARE(position("serviceMenu"), 8);
    QCOMPARE(ui->read("subPage_service10", "positionLabel").toString(), QStringLiteral("9/9"));
    ui->tap(rightArrow.x(), rightArrow.y());
    QVERIFY(ui->expectPageRequest(ui->key("serviceMenu"), 0));
    QVERIFY(settle("serviceMenu"));
}

void tst_SettingsPage::flickAnnouncesOnce()
{
    const int bzh = ui->key("bzhMenu");
    QVERIFY(show("bzhMenu"));
    QCOMPARE(position("bzhMenu"), 0);
    ui->drain();

    ui->drag(QPointF(900, 300), QPointF(500, 300), 8);
    QVERIFY(ui->expectPageRequest(bzh, 1));
    QVERIFY(settle("bzhMenu"));
    QCOMPARE(position("bzhMenu"), 1);
    QCOMPARE(requestedIndices("bzhMenu", 0), QVector<int> {1});
    QCOMPARE(page("bzhMenu")->property("currentIndex").toInt(), 1);

    // Back to the first sub-page for the next test.
    ui->drag(QPointF(300, 300), QPointF(700, 300), 8);
    QVERIFY(settle("bzhMenu"));
    QCOMPARE(position("bzhMenu"), 0);
}

void tst_SettingsPage::quickViewJumpAnnouncesOnlyTheTarget()
{
    QVERIFY(show("bzhMenu"));
    QCOMPARE(position("bzhMenu"), 0);
    ui->drain();

    ui->tap(listTileX(3, 4), quickViewY);
    QVERIFY(settle("bzhMenu"));
    QCOMPARE(position("bzhMenu"), 3);
    QCOMPARE(requestedIndices("bzhMenu", 0), QVector<int> {3});

    // The carousel: the tile right of the middle one jumps one on.
    QVERIFY(show("aromaMenu"));
    const int from = position("aromaMenu");
    ui->drain();
    QQuickItem *carousel = inPage("aromaMenu", "quickviewPathView");
    QQuickItem *next = findItem(carousel, QStringLiteral("quickviewTile%1").arg((from + 1) % 10));
    QVERIFY(next);
    const QPointF centre = centreOf(next);
    ui->tap(centre.x(), centre.y());
    QVERIFY(settle("aromaMenu"));
    QCOMPARE(position("aromaMenu"), (from + 1) % 10);
    QCOMPARE(requestedIndices("aromaMenu", from), QVector<int> {(from + 1) % 10});
}

void tst_SettingsPage::quickViewContainers_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("carousel");
    QTest::addColumn<int>("tilesOnPath");

    QTest::newRow("4 sub-pages: list") << "bzhMenu" << false << 0;
    QTest::newRow("6 sub-pages: 5 tiles") << "videoMenu" << true << 5;
    QTest::newRow("9 sub-pages: 7 tiles") << "audioMenu" << true << 7;
    QTest::newRow("17 sub-pages: 7 tiles") << "timerLightMenu" << true << 7;
}

void tst_SettingsPage::quickViewContainers()
{
    QFETCH(QString, menu);
    QFETCH(bool, carousel);
    QFETCH(int, tilesOnPath);
    const QByteArray key = menu.toLatin1();

    QVERIFY(show(key.constData()));
    QCOMPARE(inPage(key.constData(), "quickviewPathView")->isVisible(), carousel);
    QCOMPARE(inPage(key.constData(), "quickviewList")->isVisible(), !carousel);
    if (carousel) {
        QCOMPARE(inPage(key.constData(), "quickviewPathView")->property("pathItemCount").toInt(),
                 tilesOnPath);
    }
    ui->screenshot(QStringLiteral("settings-quickview-") + menu);
}

void tst_SettingsPage::blockedNavigationStopsEverything()
{
    QVERIFY(show("bzhMenu"));
    // Announce the sub-page shown, so that the keep-alive repeats it.
    ui->tap(listTileX(1, 4), quickViewY);
    QVERIFY(ui->expectPageRequest(ui->key("bzhMenu"), 1));
    QVERIFY(settle("bzhMenu"));
    const int before = position("bzhMenu");
    QVERIFY(ui->setSession("blockNavigation", true));
    ui->drain();

    ui->tap(rightArrow.x(), rightArrow.y());
    ui->tap(leftArrow.x(), leftArrow.y());
    ui->drag(QPointF(900, 300), QPointF(500, 300), 8);
    ui->tap(listTileX((before + 2) % 4, 4), quickViewY);
    QVERIFY(settle("bzhMenu"));

    QCOMPARE(position("bzhMenu"), before);
    const QVector<int> announced = requestedIndices("bzhMenu");
    QVERIFY2(announced.isEmpty() || announced == QVector<int> {before},
             "a blocked page announced a sub-page");
    QVERIFY(ui->setSession("blockNavigation", false));
}

void tst_SettingsPage::languageChangeRebuildsSubPages()
{
    QVERIFY(show("aromaMenu"));
    while (position("aromaMenu") != 1) {
        ui->tap(rightArrow.x(), rightArrow.y());
        QVERIFY(settle("aromaMenu"));
    }
    QCOMPARE(ui->read("subPage_aroma2", "headingLabel").toString(),
             QStringLiteral("Basic settings - 2"));
    QQuickItem *before = qobject_cast<QQuickItem *>(ui->item("aroma1_2"));
    QVERIFY(before);
    QCOMPARE(before->property("titel").toString(), QStringLiteral("aroma status"));
    QCOMPARE(inPage("aromaMenu", "settingsHeadline")->property("text").toString(),
             QStringLiteral("Aroma"));

    QVERIFY(show("aromaMenu", 3, 0)); // the controller switches to German
    QTRY_VERIFY(ui->item("aroma1_2") && ui->item("aroma1_2") != before);
    QCOMPARE(ui->read("aroma1_2", "titel").toString(), QString::fromUtf8("Aromastatus"));
    QCOMPARE(position("aromaMenu"), 1);
    QCOMPARE(ui->read("subPage_aroma2", "positionLabel").toString(), QStringLiteral("2/10"));
    QCOMPARE(ui->read("subPage_aroma2", "headingLabel").toString(),
             QString::fromUtf8("Grundeinstellungen - 2"));
    ui->screenshot("settings-german");

    QVERIFY(show("aromaMenu", 3, 1));
    QTRY_COMPARE(ui->read("subPage_aroma2", "headingLabel").toString(),
                 QStringLiteral("Basic settings - 2"));
    QCOMPARE(ui->read("subPage_aroma2", "positionLabel").toString(), QStringLiteral("2/10"));
}

QTEST_MAIN(tst_SettingsPage)
#include "tst_settingspage.moc"
