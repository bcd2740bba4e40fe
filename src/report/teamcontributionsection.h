#pragma once

#include "analysis/rating/teamcontribution.h"
#include "pictures/reportmedium.h"

#include <QString>

#include <optional>

// The recorder's part in his team's battle: his place in the team by damage, base experience and the battle's WN8, his
// shares of the team's damage and kills, and both teams side by side.
namespace TeamContributionSection {

// Empty without a contribution (a battle without results, a recorder the results do not list).
QString html(const std::optional<TeamContribution>& contribution, ReportMedium medium = ReportMedium::Screen);

} // namespace TeamContributionSection
