#include "analysis/behavior/behaviorscores.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double maxScore = 100.0;
// The results' death reason of a player who lived to the end.
constexpr int survivedDeathReason = -1;
// Share of each contribution in a perfectly even split. Deliberately not one
// third, so that an even split scores 99, not 100.
constexpr double evenShare = 0.33;

// w × min(x, 100): limits from above only, so a negative x passes unchanged.
double capped(double weight, double value)
{
    return weight * (value > maxScore ? maxScore : value);
}

double atMostMax(double value)
{
    return std::min(maxScore, value);
}

// numerator / denominator when denominator > 0, else 0.
double ratioOrZero(double numerator, double denominator)
{
    return denominator > 0 ? numerator / denominator : 0.0;
}

// One battle's share of battles survived: 100 when the player lived to the end, else 0.
double survivalRate(const BattleMetrics& f)
{
    return f.deathReason == survivedDeathReason ? maxScore : 0.0;
}

} // namespace

namespace BehaviorScores {

double aggressiveness(const BattleMetrics& f)
{
    return atMostMax((0.7 * f.potential + 0.3 * f.damage) / 20);
}

double defensiveness(const BattleMetrics& f)
{
    const double armour = f.potential > 0 ? 30 + capped(0.4, 50 * f.blocked / f.potential) : 30;
    return atMostMax(armour + capped(0.3, 5 * f.spotted));
}

double supportiveness(const BattleMetrics& f)
{
    const double share = f.damage > 0 ? capped(0.4, 100 * f.assisted / f.damage) : 0;
    return atMostMax(share + capped(0.3, 8 * f.spotted) + capped(0.3, 10 * f.achievements));
}

double positioning(const BattleMetrics& f)
{
    return capped(0.3, f.accuracy()) + capped(0.3, f.penetration()) + capped(0.4, f.damagePerPenetration() / 10);
}

double mapControl(const BattleMetrics& f)
{
    return atMostMax(capped(0.4, 6 * f.spotted) + capped(0.3, 15 * f.kills) + capped(0.3, f.assisted / 50));
}

double initiative(const BattleMetrics& f)
{
    return atMostMax((0.7 * f.damage + 0.3 * f.potential) / 20);
}

double riskTaking(const BattleMetrics& f)
{
    const double ratio = f.potential > 1 ? f.damage / f.potential : f.damage;
    return atMostMax((aggressiveness(f) + 20 * ratio) * 0.5);
}

double decisionMaking(const BattleMetrics& f)
{
    return (f.accuracy() + f.penetration() + killEfficiency(f)) / 3;
}

double situationalAwareness(const BattleMetrics& f)
{
    return atMostMax((f.assisted / 100 + 5 * f.spotted + positioning(f)) / 3);
}

double damageDealer(const BattleMetrics& f)
{
    return atMostMax(capped(0.4, f.damage / 50) + capped(0.3, 20 * f.kills) + capped(0.2, f.accuracy()) +
                     capped(0.1, f.damagePerPenetration() / 15));
}

double scout(const BattleMetrics& f)
{
    return 20 + capped(0.5, 8 * f.spotted) + capped(0.3, f.assisted / 100);
}

double support(const BattleMetrics& f)
{
    return atMostMax(capped(0.4, f.assisted / 80) + capped(0.3, 6 * f.spotted) + capped(0.3, 12 * f.achievements));
}

double tank(const BattleMetrics& f)
{
    const double armourShare = f.potential > 0 ? capped(0.3, 50 * f.blocked / f.potential) : 0;
    return capped(0.5, f.blocked / 100) + capped(0.2, f.damage / 60) + armourShare;
}

double sniper(const BattleMetrics& f)
{
    return capped(0.3, f.accuracy()) + capped(0.3, f.penetration()) + capped(0.2, f.damagePerPenetration() / 20) +
           capped(0.2, f.damage / 50);
}

double brawler(const BattleMetrics& f)
{
    // A single hit (or none) must not shrink the shot count, so only more than
    // one hit divides: shots 10, hits 1 -> 10.
    const double perHit = f.hits > 1 ? f.shots / f.hits : f.shots;
    const double shotShare = f.shots > 0 ? capped(0.3, 10 * perHit) : 0;
    return capped(0.4, f.damage / 40) + capped(0.3, 25 * f.kills) + shotShare;
}

double hitRate(const BattleMetrics& f)
{
    return ratioOrZero(100 * f.hits, f.shots);
}

double penetrationRate(const BattleMetrics& f)
{
    return ratioOrZero(100 * f.piercings, f.hits);
}

double damagePerShot(const BattleMetrics& f)
{
    return ratioOrZero(f.damage, f.shots);
}

double killEfficiency(const BattleMetrics& f)
{
    return ratioOrZero(100 * f.kills, f.spotted);
}

double assistEfficiency(const BattleMetrics& f)
{
    return ratioOrZero(f.assisted, f.spotted);
}

double targetSelection(const BattleMetrics& f)
{
    return (f.penetration() + f.accuracy()) / 2;
}

double timing(const BattleMetrics& f)
{
    return ratioOrZero(100 * f.kills, f.shots);
}

double fireRate(const BattleMetrics& f)
{
    return f.shots / 5;
}

double roleFlexibility(const BattleMetrics& f)
{
    const double total = f.damage + f.assisted + 100 * f.spotted;
    if (total == 0)
        return 0;
    const double r = 100 * (1 - std::abs(f.damage / total - evenShare) - std::abs(f.assisted / total - evenShare) -
                            std::abs(100 * f.spotted / total - evenShare));
    return r > 0 ? r : 0;
}

double supportReadiness(const BattleMetrics& f)
{
    const double scaledDamage = f.damage / 100;
    const double divisor = scaledDamage > 1 ? scaledDamage : 1;
    return atMostMax((50 * f.spotted + f.assisted) / divisor);
}

double teamInitiative(const BattleMetrics& f)
{
    return f.firstBlood ? 30 : 0;
}

double resourceSharing(const BattleMetrics& f)
{
    return atMostMax((20 * f.spotted + f.assisted) / 10);
}

double tacticalAwareness(const BattleMetrics& f)
{
    return (5 * f.spotted + f.assisted / 50 + f.accuracy()) / 3;
}

double clutchFactor(const BattleMetrics& f)
{
    return atMostMax(f.damage / 100 + 10 * f.kills);
}

BehaviorProfile behaviorProfile(const BattleMetrics& f)
{
    BehaviorProfile profile;
    profile.aggressiveness = aggressiveness(f);
    profile.defensiveness = defensiveness(f);
    profile.supportiveness = supportiveness(f);
    profile.positioning = positioning(f);
    profile.mapControl = mapControl(f);
    profile.initiative = initiative(f);
    profile.riskTaking = riskTaking(f);
    profile.decisionMaking = decisionMaking(f);
    profile.situationalAwareness = situationalAwareness(f);
    return profile;
}

RoleEffectiveness roleEffectiveness(const BattleMetrics& f)
{
    return {damageDealer(f), scout(f), support(f), tank(f), sniper(f), brawler(f)};
}

CombatEfficiency combatEfficiency(const BattleMetrics& f)
{
    CombatEfficiency combat;
    combat.accuracy = hitRate(f);
    combat.penetrationRate = penetrationRate(f);
    combat.damagePerShot = damagePerShot(f);
    combat.survivalRate = survivalRate(f);
    combat.killEfficiency = killEfficiency(f);
    combat.assistEfficiency = assistEfficiency(f);
    combat.targetSelection = targetSelection(f);
    combat.timing = timing(f);
    combat.ammoEfficiency = damagePerShot(f);
    combat.fireRate = fireRate(f);
    return combat;
}

TeamInteraction teamInteraction(const BattleMetrics& f)
{
    TeamInteraction team;
    team.roleFlexibility = roleFlexibility(f);
    team.supportReadiness = supportReadiness(f);
    team.initiative = teamInitiative(f);
    team.resourceSharing = resourceSharing(f);
    team.tacticalAwareness = tacticalAwareness(f);
    return team;
}

TimeBasedAnalysis timeBasedAnalysis(const BattleMetrics& f)
{
    TimeBasedAnalysis phases;
    phases.clutchFactor = clutchFactor(f);
    return phases;
}

} // namespace BehaviorScores
