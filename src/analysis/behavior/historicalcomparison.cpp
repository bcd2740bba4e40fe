#include "analysis/behavior/historicalcomparison.h"

namespace {

double deviation(double damage, double average)
{
    return average > 0 ? 100 * (damage - average) / average : 0;
}

} // namespace

std::optional<HistoricalComparison> compareDamage(double damage, const std::optional<DamageHistory>& history,
                                                  const std::optional<BattleRating>& rating)
{
    HistoricalComparison comparison;
    if (history && history->battles > 0) {
        comparison.basis = HistoricalComparison::Basis::OwnBattles;
        comparison.battles = history->battles;
        comparison.averageDamage = history->averageDamage;
        comparison.standardDeviation = history->standardDeviation;
    } else if (rating) {
        comparison.basis = HistoricalComparison::Basis::VehicleAverage;
        comparison.averageDamage = rating->expected.damage;
    } else {
        return std::nullopt;
    }
    comparison.damageDeviation = deviation(damage, comparison.averageDamage);
    return comparison;
}
