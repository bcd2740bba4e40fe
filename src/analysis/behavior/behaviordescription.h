#pragma once

#include "analysis/behavior/behaviorrecords.h"

#include <QString>

// One to three lines, each ended by a line feed: the play style by
// aggressiveness (> 70 aggressive, < 30 cautious, else balanced), then a line
// each for defensiveness and supportiveness above 70.
QString describeProfile(const BehaviorProfile& profile);

// "urban", "open", "hills" or "mixed" by case-insensitive fragments of the
// map name, city first: "Hill City" -> "urban", "Harbour" -> "mixed".
QString mapTypeOf(const QString& mapName);
