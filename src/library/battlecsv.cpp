#include "library/battlecsv.h"
