#pragma once

#include <QVariantMap>

// The figures of one battle that the behaviour scores use, read once from the
// battle metrics map. Missing keys read as 0 (false for the flag).
struct BattleFigures
{
    double damage = 0;
    double assisted = 0;
    double blocked = 0;
    double potential = 0;
    // The same key read with a default of 1: a battle without the figure must
    // leave riskTaking's damage ratio undivided.
    double potentialOrOne = 1;
    double kills = 0;
    double spotted = 0;
    double shots = 0;
    double hits = 0;
    double piercings = 0;
    double damagePerPenetration = 0;
    // Percents from the counts above through BattleRatios, equal to the
    // numbers the "accuracy" and "penetrationRatio" texts show.
    double accuracy = 0;
    double penetration = 0;
    double achievements = 0;
    bool firstBlood = false;

    static BattleFigures fromMetrics(const QVariantMap& metrics);
};
