/*
 * Rates a battle against the expected values of the vehicle played, as WN8 and an efficiency
 * figure. rateBattle does the work: it finds the vehicle's expected values in the table, sums the
 * one battle in Wn8Sums to get its WN8, and passes the raw figures with the tier to efficiency.
 * rateRecorder and battleWn8Of feed it the recorder's BattleMetrics and the shared
 * ExpectedValuesTable::instance(). playerRatings walks the result entries, and playerOf rates each
 * one.
 */
#include "analysis/rating/battlerating.h"

#include "analysis/metrics/replayidentity.h"
#include "gamedata/expectedvaluestable.h"

namespace {

// The braces fill RatedFigures in field order: damage, spots, frags, defence, then capture.
// Dropped capture points go to defence.
RatedFigures figuresOf(const BattleMetrics& metrics)
{
    return {metrics.damage, metrics.spotted, metrics.kills, metrics.droppedCapturePoints, metrics.capturePoints};
}

RatedFigures figuresOf(const ReplayVehicle& entry)
{
    return {entry.damageDealt, entry.spotted, entry.kills, entry.droppedCapturePoints, entry.capturePoints};
}

PlayerRating playerOf(const ReplayVehicle& entry, const ParsedReplay& replay, const VehicleIdentity& vehicle,
                      const ExpectedValuesTable& table)
{
    PlayerRating player;
    player.entityId = entry.entityId;
    // playerRatings only passes entries that have an account id, so the 0 fallback is not reached
    // from it.
    player.accountId = entry.accountId.value_or(0);
    player.name = ReplayIdentity::playerNameOf(entry, replay);
    player.team = entry.team;
    player.recorder = ReplayIdentity::isRecorder(entry, replay);
    player.vehicle = vehicle;
    player.figures = figuresOf(entry);
    player.experience = entry.xp;
    // The results' own id first: the vehicle list may have answered through the tag, with no id.
    const quint32 typeCompDescr = entry.typeCompDescr != 0 ? entry.typeCompDescr : vehicle.typeCompDescr;
    player.rating = rateBattle(typeCompDescr, vehicle.tier, player.figures, table);
    return player;
}

} // namespace

std::optional<BattleRating> rateBattle(quint32 typeCompDescr, int tier, const RatedFigures& figures,
                                       const ExpectedValuesTable& table)
{
    // An id of zero names no vehicle, so the table is never asked.
    if (typeCompDescr == 0)
        return std::nullopt;
    const std::optional<ExpectedValuesLookup> expected = table.lookup(typeCompDescr);
    if (!expected)
        return std::nullopt;
    Wn8Sums battle;
    // The win itself does not count in one battle's figure.
    battle.addBattle(figures.damage, figures.spots, figures.frags, figures.defence, false, expected->values);
    BattleRating rating;
    rating.expected = expected->values;
    rating.fromClassAverage = expected->fromClassAverage;
    rating.wn8 = battleWn8(battle);
    // efficiency takes capture before defence and the tier last, unlike RatedFigures' order.
    rating.efficiency = efficiency(
        {figures.damage, figures.frags, figures.spots, figures.capture, figures.defence, static_cast<double>(tier)});
    return rating;
}

std::optional<BattleRating> rateRecorder(const BattleMetrics& metrics)
{
    return rateBattle(metrics.vehicle.typeCompDescr, metrics.vehicle.tier, figuresOf(metrics),
                      ExpectedValuesTable::instance());
}

std::optional<double> battleWn8Of(const BattleMetrics& metrics)
{
    const std::optional<BattleRating> rating = rateRecorder(metrics);
    return rating ? std::optional(rating->wn8) : std::nullopt;
}

QList<PlayerRating> playerRatings(const ParsedReplay& replay, const ExpectedValuesTable& table)
{
    QList<PlayerRating> players;
    if (!replay.results)
        return players;
    // A player missing from this hash gets a default-constructed VehicleIdentity from value().
    const QHash<quint32, VehicleIdentity> vehicles = ReplayIdentity::battleVehicles(replay);
    for (const ReplayVehicle& entry : replay.vehicles) {
        // Entries without an account id are left out of the list.
        if (entry.accountId)
            players.append(playerOf(entry, replay, vehicles.value(entry.entityId), table));
    }
    return players;
}

QList<PlayerRating> playerRatings(const ParsedReplay& replay)
{
    return playerRatings(replay, ExpectedValuesTable::instance());
}
