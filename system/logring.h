#pragma once

#include <QStringList>
#include <QtGlobal>

// The program's last log lines, kept in memory from the start for the
// service report. A Qt message handler chained in front of the one that was
// installed before (which still prints every line). Cheap and safe from any
// thread: a line costs a lock and a reference to the message text.
namespace LogRing {

constexpr int capacity = 500;

// Installs the handler once; later calls change nothing.
void install();
bool isInstalled();

// The lines held, oldest first: "2026-12-13 18:02:11.532 warning display.can: text".
QStringList lines();

} // namespace LogRing
