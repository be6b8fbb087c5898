/*
 * Turns a comma-separated list of key=value pairs into setData() calls on the registry. Each pair
 * is checked for its form, then against the allowed switches, then for a value that fits the key's
 * current type. A refused pair adds a message to the returned list and the loop goes on, so pairs
 * accepted before or after it still apply.
 */
#include "registryoverrides.h"

#include "defines.h"

namespace RegistryOverrides {

QStringList behaviourSwitches()
{
    return {
        QStringLiteral("demoMode"),
        QStringLiteral("debugMode"),
        QStringLiteral("exitButton"),
        QStringLiteral("window"),
        QStringLiteral("quickMenuEntrance"),
        QStringLiteral("canTimeoutError"),
        QStringLiteral("eerAdjustment"),
        QStringLiteral("screensaverEnable"),
        QStringLiteral("showFramesPerSecond"),
        QStringLiteral("screensaver_video_timeout"),
        QStringLiteral("sdcard_media_path"),
        QStringLiteral("demoPin"),
        QStringLiteral("debugToggleCode"),
        QStringLiteral("busTraceEnable"),
    };
}

QStringList apply(const QString &list, Defines &defines)
{
    QStringList errors;
    const QStringList allowed = behaviourSwitches();
    const QStringList pairs = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &rawPair : pairs) {
        const QString pair = rawPair.trimmed();
        const int equals = pair.indexOf(QLatin1Char('='));
        // Covers both a missing equals sign, which gives -1, and an empty key as in "=1", which
        // gives 0.
        if (equals <= 0) {
            errors << QStringLiteral("DISPLAY_REGISTRY: ignoring \"%1\": expected key=value")
                          .arg(pair);
            continue;
        }
        const QString key = pair.left(equals).trimmed();
        // Only the first equals sign separates, so a text value may contain more of them, but no
        // comma.
        const QString text = pair.mid(equals + 1).trimmed();
        if (!allowed.contains(key)) {
            errors << QStringLiteral(
                          "DISPLAY_REGISTRY: ignoring \"%1\": not a behaviour switch (%2)")
                          .arg(key, allowed.join(QLatin1String(", ")));
            continue;
        }
        const QVariant current = defines.data(key);
        // The stored type decides: a text key takes the text unparsed, even when it is empty.
        if (current.userType() == QMetaType::QString) {
            defines.setData(key, text);
            continue;
        }
        bool ok = false;
        // The whole text must be a number, so "60s" and an empty value are refused.
        const int number = text.toInt(&ok);
        if (!ok) {
            errors << QStringLiteral(
                          "DISPLAY_REGISTRY: ignoring \"%1\": \"%2\" is not a whole number")
                          .arg(key, text);
            continue;
        }
        defines.setData(key, number);
    }
    return errors;
}

} // namespace RegistryOverrides
