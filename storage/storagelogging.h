#pragma once

#include <QLoggingCategory>

// Switch on with QT_LOGGING_RULES="display.storage.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
