/*
 * Classifies a parsed replay map by its keys alone: results count as present when "personal" is
 * there, and a map is usable with results or as a partial battle.
 */
#include "replay/replaycontent.h"

#include "replay/replaykeys.h"

namespace ReplayContent {

bool hasBattleResults(const QVariantMap& replay)
{
    return replay.contains(ReplayKeys::personal);
}

bool isPartialBattle(const QVariantMap& replay)
{
    // All four tests must pass; only the presence of "shot_events" is checked, so an empty event
    // list still counts.
    return !hasBattleResults(replay) && !replay.value(ReplayKeys::playerName).toString().isEmpty() &&
           !replay.value(ReplayKeys::vehicles).toMap().isEmpty() && replay.contains(ReplayKeys::shotEvents);
}

bool isUsable(const QVariantMap& replay)
{
    return hasBattleResults(replay) || isPartialBattle(replay);
}

} // namespace ReplayContent
