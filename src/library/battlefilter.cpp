#include "library/battlefilter.h"
