#pragma once

#include "replay/battleresults.h"

#include <optional>

// What one battle earned and cost the recording player in credits, as his battle results count them.
//
// The results' "credits" are earned before any cost: a battle that earned 72,894 and cost 16,147 for the repair,
// 41,240 for ammunition and 20,000 for consumables lost 4,493.
struct BattleEconomy
{
    double credits = 0;     // earned: the results' "credits", with the premium account and events as they count them
    double baseCredits = 0; // "originalCredits": what the battle itself earned, before any bonus
    std::optional<double> repairCost;
    std::optional<double> ammunitionCost;
    std::optional<double> consumablesCost;

    // The credits earned less the three costs; nothing while a cost is unknown, since a result without it would
    // overstate what the battle brought.
    std::optional<double> net() const;
};

BattleEconomy battleEconomy(const PersonalResults& results);
