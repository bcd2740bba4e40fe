#pragma once

#include "profile/playerstats.h"

#include <QMap>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// Turns stored replay records into one PlayerStats per player. Pure: the battle
// metrics come from the function the caller hands in, so no window or store is needed.
namespace ProfileAggregation {

// Parsed replay map -> battle metrics map (MetricsCalculator::calculateMetrics in the page).
using MetricsFunction = std::function<QVariantMap(const QVariantMap&)>;

// A battle is won only when the replay names a winning team and it is the player's:
// winnerTeam 0 (a draw, or a replay without results) never counts, even for team 0.
bool isWin(int playerTeam, int winnerTeam);

// Adds one battle to stats. replay is the parsed replay map (map name, winning team),
// metrics its battle metrics map; an empty metrics map counts as a survived battle
// with zero figures and no class or tier.
void addBattle(PlayerStats& stats, const QVariantMap& replay, const QVariantMap& metrics);

// Groups store records ({"filePath", "analysisData"}) by "playerName" in list order.
// Records without "analysisData" or without a player name are skipped. A record marked
// "partial" (a battle without results) counts in partialBattles and battlesByVehicle only. Keys are the
// names as written: "Zed" sorts before "alpha", and "Alpha" and "alpha" are two players.
QMap<QString, PlayerStats> aggregatePlayers(const QVariantList& records, const MetricsFunction& metricsOf);

} // namespace ProfileAggregation
