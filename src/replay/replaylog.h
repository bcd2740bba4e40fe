#pragma once

#include <QLoggingCategory>

// What reading a replay file finds and where it fails (QT_LOGGING_RULES="varnholt.replay.debug=true" turns on its debug
// lines).
Q_DECLARE_LOGGING_CATEGORY(replayLog)
