#pragma once

#include <QJSValue>
#include <QObject>
#include <QStringList>

class QJSEngine;

// definesData as the UI's documents read it: the registry's object behind a
// proxy that passes every read and write through unchanged (bindings still
// follow setData) and reports a key the registry does not have, once per
// key, with the document that asked for it. Such a key reads as undefined,
// and a page passes that on as 0 (a page number, an element identifier)
// without a word. The build already checks the keys a document names
// literally; this catches the ones it looks up by a name made at run time
// (a main-menu tile's page, a catalogue control's identifiers).
class RegistryView : public QObject
{
    Q_OBJECT

public:
    explicit RegistryView(QObject *parent = nullptr);

    // The value to publish as definesData in `engine`. The registry object
    // stays owned by C++; this view must outlive the engine's documents.
    QJSValue wrap(QJSEngine &engine, QObject *registry);

    // Every unknown key asked for so far, once each, as
    // "key in source:line (function)".
    QStringList unknownKeys() const { return m_unknownKeys; }

    // Called by the proxy the first time a key is missing; `stack` is the
    // script stack at the lookup, innermost first.
    Q_INVOKABLE void reportUnknownKey(const QString &key, const QString &stack);

private:
    QStringList m_unknownKeys;
};
