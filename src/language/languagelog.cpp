/*
 * Defines the language logging category, which shows warnings and worse unless logging rules
 * enable its debug lines.
 */
#include "language/languagelog.h"

Q_LOGGING_CATEGORY(languageLog, "varnholt.language", QtWarningMsg)
