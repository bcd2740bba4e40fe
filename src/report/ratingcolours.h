#pragma once

#include "analysis/rating/wn8.h"

#include <QString>

// The colours players know the rating bands by, as stat sites paint them ("#rrggbb"), the same on screen and paper.
QString wn8Colour(Wn8Band band);
QString efficiencyColour(EfficiencyBand band);
