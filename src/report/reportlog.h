#pragma once

#include <QLoggingCategory>

// What goes wrong while a report is made (QT_LOGGING_RULES="varnholt.report.debug=true" turns on its debug lines).
Q_DECLARE_LOGGING_CATEGORY(reportLog)
