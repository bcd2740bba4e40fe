#pragma once

#include "replay/parsedreplay.h"

// What a parsed replay holds: a battle recorded to its end carries the battle results; one whose recorder left
// early carries only the first block and the battle stream.
namespace ReplayContent {

// The battle results are there: the recording player's "personal" figures.
bool hasBattleResults(const ParsedReplay& replay);

// No battle results, but the battle as far as the recorder saw it: the player's name, the battle's vehicles and the
// damage events read from the stream (possibly none).
bool isPartialBattle(const ParsedReplay& replay);

// A battle to report and to store: one with its results, or a partial battle. Anything else (a replay of no battle)
// is refused by the window, the import and the command line alike.
bool isUsable(const ParsedReplay& replay);

} // namespace ReplayContent
