#pragma once

#include "analysis/rating/wn8.h"
#include "analysis/summary/battlesummary.h"
#include "gamedata/gamedatarecords.h"

#include <optional>

// What the community ratings read of a set of battles with results. WN8 counts only the battles whose vehicle has
// expected values; the efficiency rating needs none and counts them all.
struct RatingSums final
{
    Wn8Sums wn8Sums;
    int battles = 0;
    double damage = 0.0;
    double frags = 0.0;
    double spots = 0.0;
    double capture = 0.0;
    double defence = 0.0;
    double tiers = 0.0;    // of the battles in a vehicle of known tier
    int tieredBattles = 0; // their count, behind the average tier

    // `expected` is the battle's vehicle's, none when the table knows neither the vehicle nor its tier and class.
    void addBattle(const BattleSummary& battle, const std::optional<ExpectedValues>& expected);

    bool hasWn8() const { return wn8Sums.battles > 0; }
    // WN8 of the sums, never an average of battles; 0 without a rated battle.
    double wn8() const;
    // EFF of the averages per battle and the average tier; 0 without battles.
    double efficiency() const;
};

// The expected values of the battle's vehicle in ExpectedValuesTable::instance(); none for a battle without a vehicle
// id or a vehicle the table cannot place.
std::optional<ExpectedValues> expectedValuesOf(const BattleSummary& battle);
