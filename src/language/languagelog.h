#pragma once

#include <QLoggingCategory>

// Which translations are installed and which are missing (QT_LOGGING_RULES="varnholt.language.debug=true" turns on its
// debug lines).
Q_DECLARE_LOGGING_CATEGORY(languageLog)
