#pragma once

#include "analysis/metrics/battlemetrics.h"

#include <optional>

// The WN8 of the recorder's battle by the per-battle convention (battleWn8), against the expected values of his
// vehicle (ExpectedValuesTable::instance(), its tier and class's average where the table has no row); nothing when
// neither knows the vehicle.
std::optional<double> battleWn8Of(const BattleMetrics& metrics);
