#pragma once

#include "analysis/summary/battlesummary.h"
#include "profile/playerstats.h"

#include <QList>
#include <QMap>
#include <QString>

// Turns stored battle summaries into one PlayerStats per player. Pure: no window or store is needed.
namespace ProfileAggregation {

// Adds one battle to stats. A Partial battle (the recording ended before the results) counts in partialBattles and
// battlesByVehicle only. Any other battle counts everywhere and is won only when its result is Win: a Draw is played,
// not won. A class that is empty or "unknown", a tier 0 and an empty vehicle name are left out of their groups; an
// empty map name is grouped as "Unknown". Tiers are keyed by their number as text ("10"). WN8 counts the battle only
// when its vehicle has expected values (expectedValuesOf).
void addBattle(PlayerStats& stats, const BattleSummary& battle);

// Groups the battles by playerName in list order, skipping those without a player name. Keys are the names as
// written: "Zed" sorts before "alpha", and "Alpha" and "alpha" are two players.
QMap<QString, PlayerStats> aggregatePlayers(const QList<BattleSummary>& battles);

} // namespace ProfileAggregation
