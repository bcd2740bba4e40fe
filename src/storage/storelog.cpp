/*
 * The store's logging category, showing warnings and above by default.
 */
#include "storage/storelog.h"

Q_LOGGING_CATEGORY(storeLog, "varnholt.store", QtWarningMsg)
