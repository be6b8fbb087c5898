// Draws the pictures the UI names into a folder tree that the resource file
// takes over: display_artwork --fonts DIR --output DIR images/a.png ...
// The build passes the full list; a name the program cannot draw, or a
// picture it draws that the build does not ask for, is an error, so the two
// lists cannot drift apart.

#include "artworkcatalogue.h"
#include "pngfile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>

static bool loadFonts(const QString &folder)
{
    const QStringList faces = {QStringLiteral("Roboto-Regular.ttf"),
                               QStringLiteral("Roboto-Medium.ttf"),
                               QStringLiteral("Roboto-Bold.ttf")};
    for (const QString &face : faces) {
        const QString path = QDir(folder).filePath(face);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            std::fprintf(stderr, "display_artwork: cannot load font %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

int main(int argc, char *argv[])
{
    // The offscreen platform wants a private runtime folder, which a build
    // machine may not have; one that lives as long as the run will do.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the display's pictures."));
    parser.addHelpOption();
    const QCommandLineOption fontsOption(QStringLiteral("fonts"),
                                         QStringLiteral("Folder with the Roboto faces."),
                                         QStringLiteral("dir"));
    const QCommandLineOption outputOption(
        QStringLiteral("output"), QStringLiteral("Folder to write into."), QStringLiteral("dir"));
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("Print the known pictures."));
    parser.addOptions({fontsOption, outputOption, listOption});
    parser.addPositionalArgument(QStringLiteral("pictures"),
                                 QStringLiteral("Resource paths to draw."));
    parser.process(app);

    if (parser.isSet(listOption)) {
        for (const auto &picture : ArtworkCatalogue::pictures())
            std::printf("%s\n", qPrintable(picture.path));
        return 0;
    }
    if (!parser.isSet(fontsOption) || !parser.isSet(outputOption)) {
        std::fprintf(stderr, "display_artwork: --fonts and --output are required\n");
        return 2;
    }
    if (!loadFonts(parser.value(fontsOption)))
        return 1;

    const QStringList requested = parser.positionalArguments();
    const QSet<QString> requestedSet(requested.cbegin(), requested.cend());
    bool ok = true;
    for (const auto &picture : ArtworkCatalogue::pictures()) {
        if (!requestedSet.contains(picture.path)) {
            std::fprintf(stderr, "display_artwork: %s is drawn but not in the build's list\n",
                         qPrintable(picture.path));
            ok = false;
        }
    }

    const QDir output(parser.value(outputOption));
    for (const QString &path : requested) {
        const ArtworkCatalogue::Picture *picture = ArtworkCatalogue::find(path);
        if (!picture) {
            std::fprintf(stderr, "display_artwork: no drawing for %s\n", qPrintable(path));
            ok = false;
            continue;
        }
        const QString target = output.filePath(path);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) ||
            !PngFile::write(ArtworkCatalogue::render(*picture), target)) {
            std::fprintf(stderr, "display_artwork: cannot write %s\n", qPrintable(target));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
