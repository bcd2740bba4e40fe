#pragma once

#include "analysis/metrics/battlemetrics.h"
#include "analysis/rating/battlerating.h"
#include "pictures/reportmedium.h"

#include <QString>

#include <optional>

// The recorder's battle beside what an average player does in the same vehicle: damage, spots, kills and defence,
// each with the vehicle's expected value, their ratio and a bar, then the battle's WN8 and efficiency rating on the
// colours of their bands, with the bands' names.
namespace AverageComparison {

// The section for `metrics` rated as `rating`; empty without a rating (a vehicle that neither the table nor its
// tier and class know). Where the expected values are its tier and class's average, one line says so.
QString html(const BattleMetrics& metrics, const std::optional<BattleRating>& rating,
             ReportMedium medium = ReportMedium::Screen);

} // namespace AverageComparison
