#include "displayruntime.h"

#include "artworkprovider.h"
#include "backlight.h"
#include "bustrace.h"
#include "caninterface.h"
#include "defines.h"
#include "errorfilereader.h"
#include "fileio.h"
#include "heaprelease.h"
#include "logring.h"
#include "mediapictureprovider.h"
#include "objectcountlog.h"
#include "rebootguard.h"
#include "registryoverrides.h"
#include "registryview.h"
#include "servicereport.h"
#include "systemcommand.h"
#include "trans.h"
#include "usbstoragehandler.h"
#include "usbstoragemedialistmodel.h"
#include "usbstorageupdatemodel.h"
#include "valuedispatch.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QResource>
#include <QtQml>

#include <cstdio>
#include <future>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStartup, "display.startup")

static void initResources()
{
    Q_INIT_RESOURCE(qml);
}

// Registered from the resource's own bytes: registered by its resource path,
// the font was read into a copy of its own by every thread that draws text
// (the window's and the renderer's), 300 kB each. The font database is
// thread-safe, and registering the first font reads the system's whole font
// configuration: on a thread of its own, while the rest of the backend is
// made. Returns the font's family, empty if it cannot be registered.
static QString registerApplicationFont()
{
    const QResource resource(QStringLiteral(":/fonts/Roboto/Roboto-Regular.ttf"));
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                      int(resource.size()))
            : resource.uncompressedData();
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data));
    return families.isEmpty() ? QString() : families.constFirst();
}

// In the GUI thread, before the first text is laid out.
static void setApplicationFont(const QString &family)
{
    if (family.isEmpty()) {
        qCWarning(lcStartup) << "Roboto not available, keeping the platform font";
        return;
    }
    QGuiApplication::setFont(QFont(family, 12));
}

// The scene graph sizes its texture atlas after the screen: 2048 x 1024 for
// 1280 x 800, 8 MB allocated and cleared when the first small picture is
// shown. The display's small pictures (icons, switches, the keypad) fill a
// fraction of that. With 1024 x 512 (2 MB), pictures of 512 pixels and more
// (the cards, the background) get textures of their own size, and so does a
// picture that no longer fits in the atlas.
static void sizeTextureAtlas()
{
    qputenv("QSG_ATLAS_WIDTH", "1024");
    qputenv("QSG_ATLAS_HEIGHT", "512");
}

DisplayRuntime::Options DisplayRuntime::optionsFromEnvironment()
{
    Options options;
    options.registryOverrides = qEnvironmentVariable("DISPLAY_REGISTRY");
    // A bench runs the link on another plug-in, such as virtualcan.
    options.can.plugin = qEnvironmentVariable("DISPLAY_CAN_PLUGIN", options.can.plugin);
    options.can.interface = qEnvironmentVariable("DISPLAY_CAN_INTERFACE", options.can.interface);
    options.restart.disabled = rebootSuppressed();

    options.notifier.socket = qEnvironmentVariable("NOTIFY_SOCKET");
    bool watchdogOurs = true;
    if (qEnvironmentVariableIsSet("WATCHDOG_PID"))
        watchdogOurs = qEnvironmentVariable("WATCHDOG_PID").toLongLong() == ::getpid();
    bool ok = false;
    const qulonglong usec = qEnvironmentVariable("WATCHDOG_USEC").toULongLong(&ok);
    if (watchdogOurs && ok && usec > 0)
        options.notifier.watchdog = std::chrono::microseconds(usec);

    // A variable set for measuring wins over the display's own tuning.
    options.heapRelease.limitArenas = qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX");
    options.heapRelease.fixMmapThreshold = qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_");
    options.sizeTextureAtlas = !qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") &&
                               !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT");

    ok = false;
    const int interval = qEnvironmentVariableIntValue("DISPLAY_OBJECT_COUNT_INTERVAL", &ok);
    options.objectCountInterval = ok && interval > 0 ? interval : 0;
    return options;
}

DisplayRuntime::DisplayRuntime(const Options &options)
    : m_objectCountInterval(options.objectCountInterval)
{
    m_notifier = std::make_unique<SystemdNotifier>(options.notifier);
    // However the event loop ends (the exit button, a stop signal), systemd
    // hears STOPPING=1 before the objects are destroyed.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        SystemdNotifier *notifier = m_notifier.get();
        QObject::connect(app, &QCoreApplication::aboutToQuit, notifier,
                         [notifier] { notifier->send(QByteArrayLiteral("STOPPING=1")); });
    }
    // Kept from the start for the service report (main() installs it even
    // earlier; a second call changes nothing).
    LogRing::install();
    initResources();

    m_applicationFont = std::async(std::launch::async, registerApplicationFont);
    m_trans = std::make_unique<Trans>(options.trans);

    if (options.sizeTextureAtlas)
        sizeTextureAtlas();
    if (options.startMixer) {
        // The program with its argument list, no shell; the outcome is not awaited.
        QProcess mixer;
        mixer.setProgram(QStringLiteral("amixer"));
        mixer.setArguments(
            {QStringLiteral("sset"), QStringLiteral("Headphone,0"), QStringLiteral("100%")});
        mixer.startDetached();
    }

    m_defines = std::make_unique<Defines>();
    for (const QString &error : RegistryOverrides::apply(options.registryOverrides, *m_defines))
        std::fprintf(stderr, "%s\n", qPrintable(error));

    // Reads every identifier through the registry; connects in its own step below.
    // The ring is allocated in full here, before the bus is opened.
    m_busTrace = std::make_unique<BusTrace>(*m_defines, options.busTrace);
    CANinterface::Options can = options.can;
    can.busTrace = m_busTrace.get();
    if (!can.backlight) {
        // The controller dims the backlight through the system services' writer.
        can.backlight = [backlight = Backlight(options.system.backlightPath)](int brightness) {
            return backlight.write(brightness);
        };
    }
    m_canInterface = std::make_unique<CANinterface>(*m_defines, can);

    m_errorDescription = std::make_unique<ErrorFileReader>(options.errorDescription);
    SystemCommand::Options system = options.system;
    system.restart = options.restart;
    m_sysCommand = std::make_unique<SystemCommand>(system);

    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The screensaver's pictures (image://media/...), from the media folder
    // the registry names at the time.
    m_engine->addImageProvider(
        QStringLiteral("media"), new MediaPictureProvider([defines = m_defines.get()] {
            return defines->data(QStringLiteral("sdcard_media_path")).toString();
        }));
    m_engine->addImageProvider(QStringLiteral("artwork"), new ArtworkProvider);
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("trans"), m_trans.get());
    context->setContextProperty(QStringLiteral("CAN_interface"), m_canInterface.get());
    context->setContextProperty(QStringLiteral("sysCommand"), m_sysCommand.get());
    context->setContextProperty(QStringLiteral("definesClass"), m_defines.get());
    // The documents read the registry through a view that reports a key it
    // lacks instead of reading it as undefined without a word.
    m_registryView = std::make_unique<RegistryView>();
    context->setContextProperty(
        QStringLiteral("definesData"),
        QVariant::fromValue(m_registryView->wrap(*m_engine, m_defines->qmlData())));
    context->setContextProperty(QStringLiteral("errorDescription"), m_errorDescription.get());
    m_valueDispatch = std::make_unique<ValueDispatch>();
    QObject::connect(m_canInterface.get(), &CANinterface::canVariableValueMessage,
                     m_valueDispatch.get(), &ValueDispatch::dispatch);
    context->setContextProperty(QStringLiteral("valueDispatch"), m_valueDispatch.get());

    // In demo mode the bus is never opened and the UI simulates the controller.
    if (m_defines->value(QStringLiteral("demoMode")) == 0)
        m_canInterface->connectCanBus();

    qmlRegisterType<FileIO>("FileIO", 1, 0, "FileIO");

    m_usbStorageHandler = std::make_unique<UsbStorageHandler>(options.stick);
    m_usbStorageMediaFiles = std::make_unique<UsbStorageMediaListModel>(options.mediaFiles);
    UsbStorageUpdateModel::Options update = options.update;
    update.restart.disabled = options.restart.disabled;
    m_usbStorageUpdateFile = std::make_unique<UsbStorageUpdateModel>(update);
    context->setContextProperty(QStringLiteral("usbStorageMediaFiles"),
                                m_usbStorageMediaFiles.get());
    context->setContextProperty(QStringLiteral("usbStorageUpdateFile"),
                                m_usbStorageUpdateFile.get());
    m_serviceReport =
        std::make_unique<ServiceReport>(*m_busTrace, *m_canInterface, options.serviceReport);
    context->setContextProperty(QStringLiteral("serviceReport"), m_serviceReport.get());
    m_heapRelease = std::make_unique<HeapRelease>(options.heapRelease);
    context->setContextProperty(QStringLiteral("heapRelease"), m_heapRelease.get());
    QObject::connect(m_usbStorageHandler.get(), &UsbStorageHandler::serviceStickChanged,
                     m_serviceReport.get(), &ServiceReport::setServiceStick);
    m_usbStorageHandler->start();
    UsbStorageMediaListModel *mediaFiles = m_usbStorageMediaFiles.get();
    UsbStorageUpdateModel *updateFile = m_usbStorageUpdateFile.get();
    QObject::connect(
        m_usbStorageHandler.get(), &UsbStorageHandler::stickPresent, m_usbStorageHandler.get(),
        [mediaFiles, updateFile](bool present, const QDir &mountpoint) {
            // A removed stick comes as an empty directory: its absolute path
            // is the working directory, where no media folder is expected.
            const QString path = mountpoint.absolutePath();
            if (present) {
                updateFile->findUpdateBundle(path);
            } else {
                updateFile->resetUpdate();
                mediaFiles->clearModel();
            }
            mediaFiles->findAndShowFilesInPath(path);
        },
        Qt::DirectConnection);
}

DisplayRuntime::~DisplayRuntime() = default;

bool DisplayRuntime::load(const QUrl &url)
{
    if (m_applicationFont.valid())
        setApplicationFont(m_applicationFont.get());
    m_engine->load(url);
    const QList<QObject *> roots = m_engine->rootObjects();
    if (roots.isEmpty())
        return false;
    // READY waits for every page: the window says so in pagesMade.
    m_notifier->notifyReadyWhenShown(qobject_cast<QQuickWindow *>(roots.constFirst()), "pagesMade");
    const CANinterface *link = m_canInterface.get();
    ObjectCountLog::start(*m_engine, m_objectCountInterval,
                          [link] { return link->statistics().receivedTotal(); });
    return true;
}
