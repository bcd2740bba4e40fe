#include "replay/replaycontent.h"

namespace ReplayContent {

bool hasBattleResults(const ParsedReplay& replay)
{
    return replay.results.has_value();
}

bool isPartialBattle(const ParsedReplay& replay)
{
    return !hasBattleResults(replay) && !replay.playerName.isEmpty() && !replay.vehicles.isEmpty() &&
           replay.shotEvents.has_value();
}

bool isUsable(const ParsedReplay& replay)
{
    return hasBattleResults(replay) || isPartialBattle(replay);
}

} // namespace ReplayContent
