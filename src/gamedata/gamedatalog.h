#pragma once

#include <QLoggingCategory>

// Which game data files are read and which are ignored, and why (QT_LOGGING_RULES="varnholt.gamedata.debug=true" turns
// on its debug lines).
Q_DECLARE_LOGGING_CATEGORY(gameDataLog)
