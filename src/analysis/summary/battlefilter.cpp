#include "analysis/summary/battlefilter.h"

#include "gamedata/gamereferencedata.h"

#include <algorithm>

namespace {

// The map is searched by its tag and by the map list's names in both languages, whichever the user types.
bool matchesSearch(const BattleSummary& battle, const QString& text)
{
    if (text.isEmpty())
        return true;
    const MapRecord* map = GameReferenceData::instance().map(battle.mapTag);
    const QString ukrainianMapName = map ? map->ukrainianName : QString();
    const QString englishMapName = map ? map->name : QString();
    for (const QString* field : {&battle.playerName, &battle.mapTag, &ukrainianMapName, &englishMapName,
                                 &battle.vehicleName, &battle.vehicleTag}) {
        if (field->contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QDateTime BattleFilter::start(const QDateTime& now) const
{
    const QDateTime fromPeriod = periodStart(period, now);
    if (!since.isValid())
        return fromPeriod;
    if (!fromPeriod.isValid())
        return since;
    return std::max(since, fromPeriod);
}

bool BattleFilter::accepts(const BattleSummary& battle, const QDateTime& now) const
{
    return acceptsFrom(battle, start(now));
}

bool BattleFilter::acceptsFrom(const BattleSummary& battle, const QDateTime& start) const
{
    // A battle without a date cannot be placed in a period.
    if (start.isValid() && !(battle.recordedAt.isValid() && battle.recordedAt >= start))
        return false;
    const bool tiersNarrowed = lowestTier > lowestKnownTier || highestTier < highestKnownTier;
    if (tiersNarrowed && (battle.tier < lowestTier || battle.tier > highestTier))
        return false;
    if (!results.isEmpty() && !results.contains(battle.result))
        return false;
    if (!vehicleClass.isEmpty() && battle.vehicleClass != vehicleClass)
        return false;
    if (battleType && battle.battleType != *battleType)
        return false;
    return matchesSearch(battle, searchText.trimmed());
}

bool BattleFilter::isEmpty() const
{
    return searchText.trimmed().isEmpty() && results.isEmpty() && vehicleClass.isEmpty() &&
           lowestTier <= lowestKnownTier && highestTier >= highestKnownTier && period == BattlePeriod::All &&
           !since.isValid() && !battleType;
}

QList<BattleSummary> filteredBattles(const QList<BattleSummary>& battles, const BattleFilter& filter,
                                     const QDateTime& now)
{
    if (filter.isEmpty())
        return battles;
    const QDateTime start = filter.start(now);
    QList<BattleSummary> kept;
    std::copy_if(battles.begin(), battles.end(), std::back_inserter(kept),
                 [&](const BattleSummary& battle) { return filter.acceptsFrom(battle, start); });
    return kept;
}
