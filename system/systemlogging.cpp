/*
 * Defines the display.system log category that the board, signal and translation code shares.
 */
#include "systemlogging.h"

Q_LOGGING_CATEGORY(lcSystem, "display.system")
