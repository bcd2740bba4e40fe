/*
 * Derives the shooting ratios and combined figures of BattleMetrics from its stored fields.
 */
#include "analysis/metrics/battlemetrics.h"

#include "analysis/metrics/battleratios.h"

#include <cmath>

namespace {

int roundedToInt(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

double BattleMetrics::accuracy() const
{
    return BattleRatios::accuracyPercent(hits, shots);
}

double BattleMetrics::penetration() const
{
    return BattleRatios::penetrationPercent(piercings, hits);
}

double BattleMetrics::damagePerPenetration() const
{
    // The ratio is rounded to a whole number before it is returned as a double: 1,000 damage over
    // 3 piercings gives 333.
    return piercings > 0 ? roundedToInt(damage / piercings) : 0;
}

int BattleMetrics::combinedContribution() const
{
    return roundedToInt(damage + assisted + blocked);
}
