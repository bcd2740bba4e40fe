#pragma once

#include "analysis/metrics/battlemetrics.h"
#include "replay/parsedreplay.h"

#include <optional>

// The recording player's battle metrics: his result figures and the vehicle he fought in, from the replay's
// "personal" results only. Nothing when the replay has no battle results or no "playerID". A player missing from the
// results still gets metrics, with the vehicle filled and every figure at its default. The vehicle is told with the
// game's lists at the battle's version.
std::optional<BattleMetrics> calculateMetrics(const ParsedReplay& replay);
