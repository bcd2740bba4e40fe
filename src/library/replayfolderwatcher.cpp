#include "library/replayfolderwatcher.h"
