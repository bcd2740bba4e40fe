#include "library/battletablemodel.h"
