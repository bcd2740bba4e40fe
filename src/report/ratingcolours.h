#pragma once

#include "analysis/rating/wn8.h"

#include <QString>

// The colours players know the rating bands by, as stat sites paint them ("#rrggbb"), the same on screen and paper.
QString wn8Colour(Wn8Band band);
QString efficiencyColour(EfficiencyBand band);

// The style attribute of a figure set on its band's colour, in black or white type, whichever stands out more from
// it. The bands run from near-black purple to bright yellow, so no single type colour reads on all of them, and as
// type colours themselves the dark bands would vanish on the dark screen and the light ones on white paper.
QString bandBadgeStyle(const QString& bandColour);
// Black or white, whichever reads better on the band colour: several bands are too dark or too light to be text.
QString typeColourOn(const QString& bandColour);
