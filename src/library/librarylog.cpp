#include "library/librarylog.h"

// Warnings and above are on by default; debug and info lines need a logging rule.
Q_LOGGING_CATEGORY(libraryLog, "varnholt.library", QtWarningMsg)
