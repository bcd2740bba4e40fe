#pragma once

#include "analysis/behavior/figurejudgements.h"

#include <QList>

#include <optional>

// Score records of one battle, each field a score with a formula of its own. Most are percentages in 0..100; the
// others say what they count. Field names are the keys varnholt-cli writes.

struct BehaviorProfile
{
    double aggressiveness = 0;
    double defensiveness = 0;
    double supportiveness = 0;
    double positioning = 0;
    double mapControl = 0;
    double initiative = 0;
    double riskTaking = 0;
    double decisionMaking = 0; // not capped
    double situationalAwareness = 0;
};

struct RoleEffectiveness
{
    double damageDealer = 0;
    double scout = 0;
    double support = 0;
    double tank = 0;
    double sniper = 0;
    double brawler = 0;
};

struct CombatEfficiency
{
    double accuracy = 0;
    double penetrationRate = 0;
    double damagePerShot = 0; // hit points, unbounded
    double survivalRate = 0;  // 100 when the player lived to the end, else 0
    double killEfficiency = 0;
    double assistEfficiency = 0; // assisted damage per spotted vehicle, unbounded
    double targetSelection = 0;
    double timing = 0;
    double ammoEfficiency = 0; // hit points, unbounded
    double fireRate = 0;       // unbounded
};

struct TeamInteraction
{
    double roleFlexibility = 0;
    double supportReadiness = 0;
    double initiative = 0;
    double resourceSharing = 0;
    double tacticalAwareness = 0; // not capped
};

struct TimeBasedAnalysis
{
    double clutchFactor = 0;
};

// The battle's figures judged against one table (FigureJudgements): the weak ones of play first, then those of shooting
// and survival, and the strong ones.
struct WeaknessAnalysis
{
    QList<JudgedFigure> primaryWeaknesses;   // of play, in the order of JudgedFigure
    QList<JudgedFigure> secondaryWeaknesses; // of shooting and survival
    QList<JudgedFigure> strengths;
    std::optional<double> overallRating; // 0..100, the grade's place on its scale; nothing without a battle WN8
};

// How the battle was played: the approach as its behavior profile tells it, the armour and the team play as the
// judgements of their figures do.
struct PlayStyle
{
    enum class Approach
    {
        Aggressive,
        Balanced,
        Cautious,
    };
    Approach approach = Approach::Balanced;
    bool usesCoverAndArmour = false;
    bool supportsTeam = false;
};
