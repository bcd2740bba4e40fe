#include "analysis/rating/battlerating.h"

#include "analysis/rating/wn8.h"
#include "gamedata/expectedvaluestable.h"

std::optional<double> battleWn8Of(const BattleMetrics& metrics)
{
    if (metrics.vehicle.typeCompDescr == 0)
        return std::nullopt;
    const std::optional<ExpectedValuesLookup> expected =
        ExpectedValuesTable::instance().lookup(metrics.vehicle.typeCompDescr);
    if (!expected)
        return std::nullopt;
    Wn8Sums battle;
    // The win itself does not count in one battle's figure.
    battle.addBattle(metrics.damage, metrics.spotted, metrics.kills, metrics.droppedCapturePoints, false,
                     expected->values);
    return battleWn8(battle);
}
