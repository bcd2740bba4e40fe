#pragma once

#include "analysis/rating/wn8.h"

#include <QString>

// The names the report gives the rating bands, after the figure: "2,569 чудово".
QString wn8BandName(Wn8Band band);
QString efficiencyBandName(EfficiencyBand band);
