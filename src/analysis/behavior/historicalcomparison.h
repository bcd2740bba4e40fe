#pragma once

#include "analysis/rating/battlerating.h"
#include "analysis/summary/damagehistory.h"

#include <optional>

// A battle's damage against what the player usually does in the vehicle, or, before he has stored battles in it,
// against what an average player does.
struct HistoricalComparison
{
    enum class Basis
    {
        OwnBattles,
        VehicleAverage,
    };
    Basis basis = Basis::OwnBattles;
    int battles = 0; // the player's battles behind the average; 0 for the vehicle's average
    double averageDamage = 0;
    double standardDeviation = 0; // of the player's battles; 0 for the vehicle's average
    double damageDeviation = 0;   // percent above (positive) or below the average
};

// Against the player's history where he has one, else against the rating's expected damage; nothing without either.
std::optional<HistoricalComparison> compareDamage(double damage, const std::optional<DamageHistory>& history,
                                                  const std::optional<BattleRating>& rating);
