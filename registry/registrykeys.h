#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Every key of the registry with its built-in value, in the order of the
// lists. The values are wire vocabulary shared with the base controller.
struct RegistryEntry
{
    QString key;
    QVariant value;
};

QVector<RegistryEntry> registryEntries();

// The variables whose values are codes: the controller sends the valid PINs
// and service codes so that the PIN pages can compare typed codes locally, and
// the service-code page sends new ones. Their values are shown as codes and
// never leave the display (the bus trace masks them).
const QStringList &codeKeys();
