#include "registryview.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlEngine>

#include <algorithm>

Q_LOGGING_CATEGORY(lcRegistryView, "display.ui")

namespace {

// The proxy's own frames carry this source name in a stack.
const QString proxySource = QStringLiteral("registryview.js");

// Symbols (a conversion to text asks for Symbol.toPrimitive) and names every
// object has (toString, valueOf) are not registry keys and are not reported.
const char proxyScript[] = R"(
(function (registry, view) {
    const reported = new Set()
    return new Proxy(registry, {
        get(target, key) {
            if (typeof key === "string" && !(key in target) && !reported.has(key)) {
                reported.add(key)
                view.reportUnknownKey(key, new Error().stack)
            }
            return target[key]
        }
    })
})
)";

// "source:line (function)" of the innermost frame outside the proxy; a
// frame reads "function@source:line".
QString caller(const QString &stack)
{
    const QStringList frames = stack.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &frame : frames) {
        const int at = frame.lastIndexOf(QLatin1Char('@'));
        const QString where = frame.mid(at + 1);
        if (!where.contains(proxySource))
            return QStringLiteral("%1 (%2)").arg(where, frame.left(std::max(at, 0)));
    }
    return QStringLiteral("an unknown document");
}

} // namespace

RegistryView::RegistryView(QObject *parent)
    : QObject(parent)
{ }

QJSValue RegistryView::wrap(QJSEngine &engine, QObject *registry)
{
    // Wrapped for scripts, an object without a parent would otherwise be
    // the garbage collector's to delete.
    QQmlEngine::setObjectOwnership(registry, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QJSValue make = engine.evaluate(QString::fromLatin1(proxyScript), proxySource);
    const QJSValue view = make.call({engine.newQObject(registry), engine.newQObject(this)});
    if (view.isError())
        qCWarning(lcRegistryView) << "registry view:" << view.toString();
    return view;
}

void RegistryView::reportUnknownKey(const QString &key, const QString &stack)
{
    const QString where = caller(stack);
    qCWarning(lcRegistryView).noquote()
        << "definesData has no key" << key << "- asked for in" << where;
    m_unknownKeys << QStringLiteral("%1 in %2").arg(key, where);
}
