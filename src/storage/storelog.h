#pragma once

#include <QLoggingCategory>

// What the store does and what goes wrong in it, for a user who turns it on (QT_LOGGING_RULES="varnholt.store=true").
Q_DECLARE_LOGGING_CATEGORY(storeLog)
