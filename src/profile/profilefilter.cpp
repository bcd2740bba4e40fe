#include "profile/profilefilter.h"

#include <algorithm>

namespace {

constexpr int lowestTier = 1;
constexpr int highestTier = 11;

} // namespace

QDateTime ProfileFilter::start(const QDateTime& now) const
{
    const QDateTime fromPeriod = periodStart(period, now);
    if (!since.isValid())
        return fromPeriod;
    if (!fromPeriod.isValid())
        return since;
    return std::max(since, fromPeriod);
}

bool ProfileFilter::accepts(const BattleSummary& battle, const QDateTime& now) const
{
    const QDateTime from = start(now);
    // A battle without a date cannot be placed in a period.
    if (from.isValid() && (!battle.recordedAt.isValid() || battle.recordedAt < from))
        return false;
    // Only a narrowed range leaves out a battle whose tier is unknown (0).
    const bool tiersNarrowed = minTier > lowestTier || maxTier < highestTier;
    if (tiersNarrowed && (battle.tier < minTier || battle.tier > maxTier))
        return false;
    if (!vehicleClass.isEmpty() && battle.vehicleClass != vehicleClass)
        return false;
    return !battleType || battle.battleType == *battleType;
}

bool ProfileFilter::isEmpty() const
{
    return period == Period::All && !since.isValid() && minTier <= lowestTier && maxTier >= highestTier &&
           vehicleClass.isEmpty() && !battleType;
}

QList<BattleSummary> filteredBattles(const QList<BattleSummary>& battles, const ProfileFilter& filter,
                                     const QDateTime& now)
{
    if (filter.isEmpty())
        return battles;
    QList<BattleSummary> kept;
    for (const BattleSummary& battle : battles) {
        if (filter.accepts(battle, now))
            kept.append(battle);
    }
    return kept;
}
