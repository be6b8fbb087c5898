#include "caninterface.h"
#include "defines.h"
#include "displayruntime.h"

#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRawFont>
#include <QtTest>

// Start-up as the program does it, under a virtual X server.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void loadsMainWindowWithoutWarnings();
    void environmentChoosesTheBus();
};

// Kept at file scope because qInstallMessageHandler takes a plain function, which cannot capture a
// local list.
static QStringList s_warnings;

static void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_warnings << message;
}

void tst_Startup::loadsMainWindowWithoutWarnings()
{
    DisplayRuntime::Options options;
    options.startMixer = false;
    options.registryOverrides = QStringLiteral("demoMode=1");
    int devicesCreated = 0;
    options.can.createDevice = [&](const QString &, const QString &, QString *) {
        ++devicesCreated;
        return nullptr;
    };
    DisplayRuntime runtime(options);

    QList<QQmlError> qmlErrors;
    connect(&runtime.engine(), &QQmlApplicationEngine::warnings, this,
            [&](const QList<QQmlError> &errors) { qmlErrors << errors; });
    const auto previous = qInstallMessageHandler(collectWarnings);
    const bool loaded = runtime.load();
    QTest::qWait(300); // let deferred bindings and the first frame run
    qInstallMessageHandler(previous);

    QVERIFY(loaded);
    for (const QQmlError &error : qAsConst(qmlErrors))
        s_warnings << error.toString();
    QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join(QLatin1Char('\n'))));

    auto *window = qobject_cast<QQuickWindow *>(runtime.engine().rootObjects().constFirst());
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(1280, 800));
    QVERIFY(window->isVisible());

    // The texts are set in the Roboto of the resources, which the program
    // hands to FreeType as the bytes in its binary.
    QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Roboto"));
    const QRawFont font = QRawFont::fromFont(QGuiApplication::font());
    QVERIFY(font.isValid());
    QVERIFY(font.supportsCharacter(QChar(0x00e4))); // "ä"

    // Every context property published so far.
    const QStringList published = {
        QStringLiteral("trans"),
        QStringLiteral("CAN_interface"),
        QStringLiteral("sysCommand"),
        QStringLiteral("definesClass"),
        QStringLiteral("errorDescription"),
        QStringLiteral("usbStorageMediaFiles"),
        QStringLiteral("usbStorageUpdateFile"),
    };
    for (const QString &name : published) {
        QVERIFY2(runtime.engine().rootContext()->contextProperty(name).value<QObject *>(),
                 qPrintable(name));
    }
    // The registry as the documents read it: a view over the registry's object.
    const QJSValue registry = runtime.engine()
                                  .rootContext()
                                  ->contextProperty(QStringLiteral("definesData"))
                                  .value<QJSValue>();
    QCOMPARE(registry.property(QStringLiteral("demoMode")).toInt(), 1);
    QCOMPARE(runtime.defines().value(QStringLiteral("demoMode")), 1u);
    // Demo mode never opens the bus.
    QCOMPARE(runtime.canInterface().linkState(), CANinterface::LinkState::Offline);
    QVERIFY(runtime.canInterface().pluginName().isEmpty());
    // ... nor tries again later.
    QTest::qWait(CANinterface::firstReconnectDelay * 2);
    QCOMPARE(devicesCreated, 0);
}

// The bench's bus is chosen once, at start-up, from the environment.
void tst_Startup::environmentChoosesTheBus()
{
    // Cleared first so that values inherited from the shell cannot hide the defaults.
    qunsetenv("DISPLAY_CAN_PLUGIN");
    qunsetenv("DISPLAY_CAN_INTERFACE");
    DisplayRuntime::Options options = DisplayRuntime::optionsFromEnvironment();
    QCOMPARE(options.can.plugin, QStringLiteral("socketcan"));
    QCOMPARE(options.can.interface, QStringLiteral("can0"));

    qputenv("DISPLAY_CAN_PLUGIN", "virtualcan");
    qputenv("DISPLAY_CAN_INTERFACE", "tcp://127.0.0.1:40021/can0");
    options = DisplayRuntime::optionsFromEnvironment();
    // The options are already taken, so clearing here keeps a failing comparison from leaving the
    // variables behind.
    qunsetenv("DISPLAY_CAN_PLUGIN");
    qunsetenv("DISPLAY_CAN_INTERFACE");
    QCOMPARE(options.can.plugin, QStringLiteral("virtualcan"));
    QCOMPARE(options.can.interface, QStringLiteral("tcp://127.0.0.1:40021/can0"));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
