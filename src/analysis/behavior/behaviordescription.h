#pragma once

#include "analysis/behavior/behaviorrecords.h"

#include <QString>

// The approach by aggressiveness (> 70 aggressive, < 30 cautious, else balanced); cover and armour used well when the
// armour's verdict is strong, the team supported when team support's is.
PlayStyle describeProfile(const BehaviorProfile& profile, const QList<FigureVerdict>& verdicts);

// "urban", "open", "hills" or "mixed" by case-insensitive fragments of the
// map name, city first: "Hill City" -> "urban", "Harbour" -> "mixed".
QString mapTypeOf(const QString& mapName);
