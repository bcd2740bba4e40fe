#pragma once

#include <QLoggingCategory>

// The library's search for the replays folder and its following of new replays
// (QT_LOGGING_RULES="varnholt.library.debug=true" turns on its debug lines).
Q_DECLARE_LOGGING_CATEGORY(libraryLog)
