/*
 * Defines the report's logging category; by default only warnings and more serious messages show.
 */
#include "report/reportlog.h"

Q_LOGGING_CATEGORY(reportLog, "varnholt.report", QtWarningMsg)
