#pragma once

#include <QString>

// The two shooting ratios of a battle as percentages, rounded to the two decimals their texts show, and the one
// function that writes such a percentage as text. The text of a rounded percentage is the text of the unrounded
// one: 7 of 9 hits -> 77.78 -> "77.78%".
namespace BattleRatios {

// hits / shots × 100, rounded to hundredths with halves away from zero (1 of 32 -> 3.13); 0 when shots is not
// above 0. A NaN or infinite ratio, or one beyond about 2 × 10^13 percent, is returned unrounded.
double accuracyPercent(double hits, double shots);

// piercings / hits × 100, rounded as accuracyPercent; 0 when hits is not above 0.
double penetrationPercent(double piercings, double hits);

// `percent` with two decimals, a dot, no grouping and a "%", whatever the system locale: 77.78 -> "77.78%",
// 100 -> "100.00%". A negative percent too small to show keeps its sign: -0.0 -> "-0.00%". NaN and the infinities
// give "nan%", "inf%" and "-inf%".
QString percentText(double percent);

} // namespace BattleRatios
