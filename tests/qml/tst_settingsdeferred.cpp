// A settings page builds its sub-pages and quick-view tiles the first time
// it is shown, not at start-up: until then a language change must not build
// it, and the first show must build it in the language then current.

#include "testport.h"
#include "uiharness.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

class tst_SettingsDeferred : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtOnFirstShowOnly();

private:
    QQuickItem *aroma() const
    {
        return qobject_cast<QQuickItem *>(ui->item(QStringLiteral("aromaSettings")));
    }

    std::unique_ptr<UiHarness> ui;
};

void tst_SettingsDeferred::initTestCase()
{
    ui = std::make_unique<UiHarness>(testCanPort());
    QVERIFY(ui->start());
}

void tst_SettingsDeferred::builtOnFirstShowOnly()
{
    QVERIFY(aroma());
    QVERIFY(!aroma()->property("built").toBool());
    QVERIFY(!ui->item(QStringLiteral("subPage_aroma1")));
    // The list is there from the start: arrows and quick view depend on it.
    QCOMPARE(aroma()->property("subPageCount").toInt(), 10);

    // German arrives while another page is shown: only that page rebuilds.
    QVERIFY(ui->sendMenu(ui->key("maxTanningMenu"), 0, 3, 0));
    QVERIFY(ui->waitForPage(ui->key("maxTanningMenu")));
    QTRY_COMPARE(ui->read(QStringLiteral("subPage_maxTanning1"), "headingLabel").toString(),
                 QStringLiteral("Maximale Besonnungszeit"));
    QVERIFY(!aroma()->property("built").toBool());
    QVERIFY(!ui->item(QStringLiteral("subPage_aroma1")));

    QVERIFY(ui->sendMenu(ui->key("aromaMenu"), 0, 3, 0));
    QVERIFY(ui->waitForPage(ui->key("aromaMenu")));
    QVERIFY(aroma()->property("built").toBool());
    QTRY_VERIFY(ui->item(QStringLiteral("subPage_aroma1")));
    QCOMPARE(ui->read(QStringLiteral("subPage_aroma1"), "positionLabel").toString(),
             QStringLiteral("1/10"));
    QCOMPARE(ui->read(QStringLiteral("aroma1_2"), "titel").toString(),
             QString::fromUtf8("Aromastatus"));
    QCOMPARE(aroma()->property("currentIndex").toInt(), 0);
}

QTEST_MAIN(tst_SettingsDeferred)
#include "tst_settingsdeferred.moc"
