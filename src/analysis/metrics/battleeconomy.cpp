/*
 * Copies a battle's credit figures out of the personal results and works out the net credits.
 */
#include "analysis/metrics/battleeconomy.h"

std::optional<double> BattleEconomy::net() const
{
    if (!repairCost || !ammunitionCost || !consumablesCost)
        return std::nullopt;
    return credits - *repairCost - *ammunitionCost - *consumablesCost;
}

BattleEconomy battleEconomy(const PersonalResults& results)
{
    // The values follow BattleEconomy's field order: earned, base, repair, ammunition,
    // consumables.
    return {results.credits, results.originalCredits, results.repairCost, results.ammunitionCost,
            results.consumablesCost};
}
