#include "library/followsettings.h"
