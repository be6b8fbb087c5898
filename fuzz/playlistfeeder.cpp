/*
 * Writes the input as the playlist file, has a small QML harness load it into a PlaylistStore, and
 * checks the result from C++. Engine, harness and store are built once and shared by the inputs,
 * so each load is preceded by a reset. Calls into QML go through Environment::call(), which stops
 * the process on any warning the engine has reported. Once entries, addresses and settings have
 * passed, the playlist is saved, reloaded and refreshed, and snapshots from state() are compared.
 */
#include "playlistfeeder.h"

#include "fileio.h"
#include "fuzzscratch.h"
#include "mediapictureprovider.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlPropertyMap>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace {

// A stand-in for the main window: the start playlist's store, and the
// screensaver's address of an entry.
const char harness[] = R"(
import QtQuick 2.15
import "stores"
import "helpers"

QtObject {
    readonly property PlaylistStore store: PlaylistStore {
        fileName: "beforePlaylist.txt"
        label: "start"
    }

    function reset() {
        store.clear()
        store.onSetting = PlaylistFile.initialOnSetting
        store.picTime = PlaylistFile.initialPicTime
    }
    function entries() {
        var names = []
        for (var i = 0; i < store.count; ++i)
            names.push(store.get(i).filename)
        return names
    }
    function addresses(name) {
        return [MediaFiles.videoUrl(definesData.sdcard_media_path, name), MediaFiles.pictureUrl(name)]
    }
}
)";

struct Environment
{
    Environment()
    {
        FuzzScratch::ensureApplication();
        // The store reports damaged files on the console; at fuzzing speed
        // that is noise.
        QLoggingCategory::setFilterRules(QStringLiteral("qml=false\njs=false"));
        // The trailing slash is part of card: paths are made by appending a name, and
        // checkAddresses() compares against the same form.
        card = FuzzScratch::folder("playlist") + QLatin1Char('/');
        // Has to come before the component is compiled, when the QML imports are resolved.
        qmlRegisterType<FileIO>("FileIO", 1, 0, "FileIO");
        engine = std::make_unique<QQmlEngine>();
        engine->setOutputWarningsToStandardError(false);
        // Collects the warnings for call() to test. The lambda keeps this, which holds because the
        // only Environment is a static that never moves.
        QObject::connect(engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError> &w) {
            for (const QQmlError &error : w)
                warnings << error.toString();
        });
        defines = std::make_unique<QQmlPropertyMap>();
        defines->insert(QStringLiteral("sdcard_media_path"), card);
        // Set before the harness is created, as its addresses() looks up definesData by name in
        // this context. The context does not take ownership, so defines keeps the map alive.
        engine->rootContext()->setContextProperty(QStringLiteral("definesData"), defines.get());
        QQmlComponent component(engine.get());
        // The harness is compiled from text, and the URL only gives it a place: the imports
        // "stores" and "helpers" resolve against that folder.
        component.setData(harness,
                          QUrl::fromLocalFile(QStringLiteral(DISPLAY_QML_DIR "/fuzz.qml")));
        root.reset(component.create());
        if (!root)
            FuzzScratch::fail(QStringLiteral("harness: ") + component.errorString());
        // Owned by the QML side, so the plain pointer is good only while root lives.
        store = root->property("store").value<QObject *>();
    }

    // An invalid argument, the default, means that the function is called without one. QML
    // functions take and return QVariant, which is why the signatures use nothing else.
    QVariant call(QObject *object, const char *function, const QVariant &argument = QVariant())
    {
        QVariant result;
        const bool ok =
            argument.isValid()
                ? QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result),
                                            Q_ARG(QVariant, argument))
                : QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
        if (!ok)
            FuzzScratch::fail(QStringLiteral("cannot call %1").arg(QLatin1String(function)));
        // The list is not cleared between calls, so a warning raised while the harness was being
        // created stops the first call.
        if (!warnings.isEmpty())
            FuzzScratch::fail(QStringLiteral("%1 threw: %2")
                                  .arg(QLatin1String(function), warnings.join(QLatin1Char('\n'))));
        return result;
    }

    QString card;
    // Members are destroyed in reverse order, so root goes before the map it reads and the engine
    // that runs it.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQmlPropertyMap> defines;
    std::unique_ptr<QObject> root;
    QObject *store = nullptr;
    QStringList warnings;
};

Environment &environment()
{
    static Environment env;
    return env;
}

// Holds copies, so the snapshot taken after the first load stays as it was through the later
// reset, reload and refresh.
struct State
{
    QVariantList entries;
    QVariant onSetting;
    QVariant picTime;
    bool operator==(const State &o) const
    {
        return entries == o.entries && onSetting == o.onSetting && picTime == o.picTime;
    }
};

State state(Environment &env)
{
    return {env.call(env.root.get(), "entries").toList(), env.store->property("onSetting"),
            env.store->property("picTime")};
}

// A name of one file directly in the folder.
bool directlyInFolder(const QString &name)
{
    // Only the whole names "." and ".." are refused; "..a" is an ordinary file name and passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

void checkAddresses(Environment &env, const QString &name)
{
    // Both the video and the picture address are checked for each entry, whatever its suffix.
    const QVariantList addresses = env.call(env.root.get(), "addresses", name).toList();
    for (const QVariant &address : addresses) {
        // As QML makes a url property from text.
        const QUrl url(address.toString());
        QString file;
        if (url.scheme() == QLatin1String("image") && url.host() == QLatin1String("media")) {
            // The id Qt Quick hands the provider: the address without scheme
            // and host, and without the path's leading "/".
            const QString id = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
            file = env.card + MediaPictureProvider::fileNameOf(id);
        } else if (url.isLocalFile()) {
            file = url.toLocalFile();
        }
        // An address of neither form leaves file empty, which cannot equal card plus a name, so it
        // is reported too.
        if (file != env.card + name)
            FuzzScratch::fail(
                QStringLiteral("the entry %1 is played from %2").arg(name, url.toString()));
    }
}

} // namespace

namespace PlaylistFeeder {

void feed(const uint8_t *data, size_t size)
{
    Environment &env = environment();
    const QString path = env.card + QStringLiteral("beforePlaylist.txt");
    if (!FuzzScratch::write(path, QByteArray(reinterpret_cast<const char *>(data), int(size))))
        FuzzScratch::fail(QStringLiteral("cannot write ") + path);

    // The store still holds the previous input's playlist and settings; without this they could
    // show up in the result.
    env.call(env.root.get(), "reset");
    env.call(env.store, "load");
    const State loaded = state(env);

    for (const QVariant &entry : loaded.entries) {
        // Tested before toString(), which would turn a number into text and hide the wrong type.
        if (entry.userType() != QMetaType::QString)
            FuzzScratch::fail(QStringLiteral("an entry of type %1").arg(entry.typeName()));
        const QString name = entry.toString();
        if (!directlyInFolder(name))
            FuzzScratch::fail(
                QStringLiteral("the entry %1 is no file of the media folder").arg(name));
        checkAddresses(env, name);
    }
    // A value that is no number converts to 0 and so falls out of the range; 99 passes, 100 does
    // not.
    const int picTime = loaded.picTime.toInt();
    if (loaded.onSetting.userType() != QMetaType::Bool || picTime < 1 || picTime > 99)
        FuzzScratch::fail(QStringLiteral("settings out of range: %1, %2")
                              .arg(loaded.onSetting.toString(), loaded.picTime.toString()));

    // What is saved loads back as it was.
    if (!env.call(env.store, "save").toBool())
        FuzzScratch::fail(QStringLiteral("cannot save"));
    // Without this second reset, a load that did nothing would leave the old state in place and
    // pass the comparison.
    env.call(env.root.get(), "reset");
    env.call(env.store, "load");
    if (!(state(env) == loaded))
        FuzzScratch::fail(QStringLiteral("the saved playlist loads as another: ") +
                          QString::fromUtf8(FuzzScratch::read(path)));

    // A refresh keeps exactly the entries whose file is in the folder (here
    // at most the playlist file itself).
    QVariantList present;
    // Keeps order and duplicates, since the lists are compared element by element: from "a.mp4"
    // and "beforePlaylist.txt" only the second should remain.
    for (const QVariant &entry : loaded.entries) {
        if (QFileInfo::exists(env.card + entry.toString()))
            present << entry;
    }
    env.call(env.store, "refresh");
    if (state(env).entries != present)
        FuzzScratch::fail(QStringLiteral("refresh kept an entry without a file, or dropped one"));
}

} // namespace PlaylistFeeder
