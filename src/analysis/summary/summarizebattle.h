#pragma once

#include "analysis/summary/battlesummary.h"
#include "replay/parsedreplay.h"

struct BattleAnalysis;

// The summary of a parsed replay: the recording player's figures from the battle results, or from the recording for a
// battle without results (result Partial, figures that the stream does not show at 0). The file's size and time are
// left for the caller, who has the file.
BattleSummary summarizeBattle(const ParsedReplay& replay, const BattleAnalysis& analysis);
// The same, analysing the replay first.
BattleSummary summarizeBattle(const ParsedReplay& replay);
