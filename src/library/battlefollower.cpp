#include "library/battlefollower.h"
