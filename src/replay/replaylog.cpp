/*
 * Defines the replay reader's logging category, which shows only warnings and above by default.
 */
#include "replay/replaylog.h"

Q_LOGGING_CATEGORY(replayLog, "varnholt.replay", QtWarningMsg)
