#pragma once

#include "analysis/metrics/enemyresults.h"
#include "pictures/reportmedium.h"
#include "replay/parsedreplay.h"

#include <QList>
#include <QString>

// The recording player's battle against each enemy (enemyResults): damage dealt and received, hits, assistance,
// kills, one row an enemy; then, when the stream has some, the damage of other causes than shots (ramming, fire)
// between the player and each enemy.
namespace EnemyTable {

// The section of the report; empty when the replay has no battle results or no enemy the player dealt with. Names
// from the replay are escaped.
QString html(const ParsedReplay& replay, ReportMedium medium = ReportMedium::Screen);
// The same from the encounters worked out already.
QString html(const QList<EnemyEncounter>& enemies, ReportMedium medium);

} // namespace EnemyTable
