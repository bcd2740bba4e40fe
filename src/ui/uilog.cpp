#include "ui/uilog.h"

Q_LOGGING_CATEGORY(uiLog, "varnholt.ui", QtWarningMsg)
