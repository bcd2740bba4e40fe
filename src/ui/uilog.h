#pragma once

#include <QLoggingCategory>

// What goes wrong in the windows, such as printing (QT_LOGGING_RULES="varnholt.ui.debug=true" turns on its debug
// lines).
Q_DECLARE_LOGGING_CATEGORY(uiLog)
