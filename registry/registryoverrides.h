#pragma once

#include <QString>
#include <QStringList>

class Defines;

// Applies a bench's DISPLAY_REGISTRY list ("demoMode=1,window=1") over the
// registry's behaviour switches. Only those switches may be overridden; every
// refused pair yields one line of explanation and changes nothing.
namespace RegistryOverrides {

QStringList behaviourSwitches();
QStringList apply(const QString &list, Defines &defines);

} // namespace RegistryOverrides
