#pragma once

#include "analysis/behavior/behaviorrecords.h"

#include <QString>

// The approach by aggressiveness (> 70 aggressive, < 30 cautious, else
// balanced); cover and armour used well for defensiveness above 70, the team
// supported for supportiveness above 70.
PlayStyle describeProfile(const BehaviorProfile& profile);

// "urban", "open", "hills" or "mixed" by case-insensitive fragments of the
// map name, city first: "Hill City" -> "urban", "Harbour" -> "mixed".
QString mapTypeOf(const QString& mapName);
