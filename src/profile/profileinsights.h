#pragma once

#include "profile/playerstats.h"

#include <QList>
#include <QString>

#include <optional>

// The rule-based conclusions and improvement advice for one player, as records of what was found and its figures;
// report/profileinsighttexts words them. Pure functions of the record.
namespace ProfileInsights {

// A conclusion about how he plays, in the order they are listed.
struct Insight
{
    enum class Kind
    {
        BestClass,        // subject: the class tag; figure: its average damage
        WeakestClass,     // subject: the class tag; figure: its average damage
        WinRateStrength,  // his win rate is high
        WinRateGrowth,    // his win rate is low over enough battles
        SurvivalStrength, // he survives often, over enough battles
        HighRating,       // his WN8 is good or better
        RatingGrowth,     // his WN8 is below average over enough battles
        BestTier,         // subject: the tier ("8"); figure: its average damage
        WeakestTier,      // subject: the tier; figure: its average damage
        Tier11Battles,    // battles: his battles in tier XI; figure: their average damage
    };

    Kind kind;
    QString subject;
    double figure = 0.0;
    int battles = 0;

    friend bool operator==(const Insight&, const Insight&) = default;
};

// A piece of advice, in the order they are listed.
struct Advice
{
    enum class Kind
    {
        Damage,            // his average damage is low
        Survival,          // he survives too rarely
        Teamwork,          // he wins half his battles or fewer
        Kills,             // he destroys few enemies
        Spotting,          // he spots few enemies
        Assistance,        // he assists little
        ClassPractice,     // subject: the weakest class's tag
        TierPractice,      // subject: the weakest tier
        StrongMapByWins,   // subject: the arena tag ("" for no map); figure: the win rate in percent
        WeakMapByWins,     // subject: the arena tag; figure: the win rate in percent
        StrongMapByDamage, // subject: the arena tag; figure: the average damage
        WeakMapByDamage,   // subject: the arena tag; figure: the average damage
        MoreBattles,       // too few battles to tell a trend
        RisingTrend,       // his last battles went better than the rest
        FallingTrend,      // his last battles went worse than the rest
        DamagePotential,   // his record is well above his average
        Experience,        // he earns little experience a battle
        Credits,           // he earns few credits a battle
        Tier11Modules,     // he plays tier XI: its upgrade modules
        Tier11Elite,       // he plays tier XI: its elite status
        Tier11Mechanics,   // he plays tier XI: each vehicle's own mechanics
        Tier11Vehicle,     // subject: the name of a tier XI vehicle of the game's list that he played
    };

    Kind kind;
    QString subject;
    double figure = 0.0;

    friend bool operator==(const Advice&, const Advice&) = default;
};

// The best and the weakest key of one ranking (a class, a tier or a map), as the remarks name them; never the same key.
struct Extremes
{
    std::optional<QString> best;
    std::optional<QString> weakest;
};

Extremes classesByDamage(const PlayerStats& stats);
Extremes tiersByDamage(const PlayerStats& stats);
Extremes mapsByWinRate(const PlayerStats& stats);
Extremes mapsByDamage(const PlayerStats& stats);
// Whether the remarks praise his survival: by the verdicts every judgement shares, over enough battles.
bool praisesSurvival(const PlayerStats& stats);

QList<Insight> insights(const PlayerStats& stats);
QList<Advice> advice(const PlayerStats& stats);

} // namespace ProfileInsights
