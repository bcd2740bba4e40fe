#pragma once

#include "analysis/positions/storedpath.h"
#include "analysis/summary/battlesummary.h"
#include "replay/parsedreplay.h"

#include <QString>

#include <functional>
#include <optional>

// What the store keeps of one battle, as its caller made it: the figures the battle list and the profile read (their
// file path names the battle, with the file's size and time), the replay as read, and the recorder's way where the
// stream was read. The store only keeps what it is given: the analysis that makes the figures is its caller's.
struct StoredBattle
{
    BattleSummary summary;
    ParsedReplay replay;
    std::optional<StoredPath> path; // nothing when the replay's stream was not read
};

// The figures of a stored battle's replay, as the analysis of this version makes them.
using SummarizeReplay = std::function<BattleSummary(const ParsedReplay& replay)>;
// The battle of a replay read from a file at the path given.
using MakeStoredBattle = std::function<StoredBattle(const QString& filePath, const ParsedReplay& replay)>;
