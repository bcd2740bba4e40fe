#include "profile/ratingsums.h"

#include "gamedata/expectedvaluestable.h"

void RatingSums::addBattle(const BattleSummary& battle, const std::optional<ExpectedValues>& expected)
{
    ++battles;
    damage += battle.damage;
    frags += battle.kills;
    spots += battle.spotted;
    capture += battle.capturePoints;
    defence += battle.droppedCapturePoints;
    if (battle.tier > 0) {
        tiers += battle.tier;
        ++tieredBattles;
    }
    if (expected)
        wn8Sums.addBattle(battle.damage, battle.spotted, battle.kills, battle.droppedCapturePoints,
                          battle.result == BattleResult::Win, *expected);
}

double RatingSums::wn8() const
{
    return ::wn8(wn8Sums);
}

double RatingSums::efficiency() const
{
    if (battles <= 0)
        return 0.0;
    const double count = battles;
    const double tier = tieredBattles > 0 ? tiers / tieredBattles : 0.0;
    return ::efficiency({damage / count, frags / count, spots / count, capture / count, defence / count, tier});
}

std::optional<ExpectedValues> expectedValuesOf(const BattleSummary& battle)
{
    if (battle.typeCompDescr == 0)
        return std::nullopt;
    const std::optional<ExpectedValuesLookup> found = ExpectedValuesTable::instance().lookup(battle.typeCompDescr);
    return found ? std::optional(found->values) : std::nullopt;
}
