#pragma once

#include "gamedata/gamedatarecords.h"

// What a set of battles achieved and what an average player would have achieved in the same vehicles: WN8 is
// computed on these sums, never averaged over battles.
struct Wn8Sums
{
    double damage = 0;
    double spots = 0;
    double frags = 0;
    double defence = 0; // capture points dropped
    double wins = 0;
    int battles = 0;
    ExpectedValues expected; // each battle's expected values added up, win rates (in percent) too

    // Adds one battle in a vehicle with these expected values.
    void addBattle(double battleDamage, double battleSpots, double battleFrags, double battleDefence, bool won,
                   const ExpectedValues& vehicleExpected);
};

// WN8 and the efficiency rating never leave 0 to this. No real battle comes near: ten times a tier I vehicle's expected
// damage with the whole enemy team destroyed and spotted rates about 83,000 WN8. Only broken figures go beyond (a
// replay claiming 10^300 damage, expected values near 0 in a table built in code; the files' values are bounded by
// GameDataLimits), and the bound keeps them from overflowing the whole numbers a rating is shown and written as. A
// figure that is not a number at all counts as 0.
inline constexpr double highestRating = 1'000'000;

// WN8 of the sums; 0 for no battles. The win rate counts as it was.
double wn8(const Wn8Sums& sums);

// WN8 of one battle with its win ratio taken as exactly the expected one, as the statistics mods show it after a
// battle: the figure measures the player's own play, not the team's result.
double battleWn8(const Wn8Sums& battle);

// The bands stat sites colour WN8 in, worst first.
enum class Wn8Band
{
    VeryBad,
    Bad,
    BelowAverage,
    Average,
    AboveAverage,
    Good,
    VeryGood,
    Great,
    Unicum,
    SuperUnicum,
};

Wn8Band wn8Band(double wn8);
// The lowest WN8 of a band: 0 for VeryBad, 2,900 for SuperUnicum.
double wn8BandFloor(Wn8Band band);

// The efficiency rating (EFF) of a player's averages per battle in vehicles of this average tier.
struct EfficiencyInputs
{
    double damage = 0;
    double frags = 0;
    double spots = 0;
    double capture = 0; // capture points earned
    double defence = 0; // capture points dropped
    double tier = 0;
};

// Within 0 to highestRating, as WN8.
double efficiency(const EfficiencyInputs& perBattle);

// The bands the XVM statistics mod colours EFF in, worst first.
enum class EfficiencyBand
{
    VeryBad,
    Bad,
    Average,
    Good,
    VeryGood,
    Unicum,
};

EfficiencyBand efficiencyBand(double efficiency);
