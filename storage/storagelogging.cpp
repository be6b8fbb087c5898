/*
 * Defines the single logging category that the storage code's messages share.
 */
#include "storagelogging.h"

Q_LOGGING_CATEGORY(lcStorage, "display.storage")
