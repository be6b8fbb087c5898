#pragma once

#include <QMetaEnum>
#include <QObject>

// The CAN link's state, one word for the link, its statistics and the service
// report; its names come from the meta-object ("Offline", "Linked", "Silent").
namespace Link {
Q_NAMESPACE

// Offline: no device (demo mode, before the connect step, while the link
// waits to try again after a failed attempt or a lost device). Linked: the
// keep-alive runs and commands go out. Silent: after a write error, nothing
// is sent until the controller is heard again or a probe gets through.
enum class State { Offline, Linked, Silent };
Q_ENUM_NS(State)

inline const char *name(State state)
{
    return QMetaEnum::fromType<State>().valueToKey(int(state));
}

} // namespace Link
