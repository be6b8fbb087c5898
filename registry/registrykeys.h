#pragma once

#include <QString>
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
