/*
 * Defines the game data log category, showing warnings and above by default.
 */
#include "gamedata/gamedatalog.h"

Q_LOGGING_CATEGORY(gameDataLog, "varnholt.gamedata", QtWarningMsg)
