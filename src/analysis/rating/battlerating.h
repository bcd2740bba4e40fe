#pragma once

#include "analysis/metrics/battlemetrics.h"
#include "analysis/metrics/vehicleidentification.h"
#include "analysis/rating/wn8.h"
#include "gamedata/gamedatarecords.h"
#include "replay/parsedreplay.h"

#include <QList>
#include <QString>

#include <optional>

class ExpectedValuesTable;

// What one player did in a battle, as far as WN8 and the efficiency rating read it.
struct RatedFigures
{
    double damage = 0;
    double spots = 0;
    double frags = 0;
    double defence = 0; // capture points dropped
    double capture = 0; // capture points earned
};

// One battle set against what an average player achieves in the same vehicle.
struct BattleRating
{
    ExpectedValues expected;       // the vehicle's, per battle
    bool fromClassAverage = false; // the table has no row for the vehicle: its tier and class's average stands in
    double wn8 = 0;                // by the per-battle convention (battleWn8)
    double efficiency = 0;

    Wn8Band wn8Band() const { return ::wn8Band(wn8); }
    EfficiencyBand efficiencyBand() const { return ::efficiencyBand(efficiency); }
};

// The rating of one battle in the vehicle with this id and tier; nothing when the table knows neither the vehicle
// nor its tier and class.
std::optional<BattleRating> rateBattle(quint32 typeCompDescr, int tier, const RatedFigures& figures,
                                       const ExpectedValuesTable& table);

// The recorder's battle against the expected values of ExpectedValuesTable::instance().
std::optional<BattleRating> rateRecorder(const BattleMetrics& metrics);
// Its WN8 alone.
std::optional<double> battleWn8Of(const BattleMetrics& metrics);

// One player of the battle results and how his battle rates.
struct PlayerRating
{
    quint32 entityId = 0;
    quint64 accountId = 0;
    QString name; // the account's name, the real one where the battle hid it
    int team = 0;
    bool recorder = false;
    VehicleIdentity vehicle; // at the battle's version
    RatedFigures figures;
    double experience = 0; // the results' experience of his vehicle, before premium and bonuses
    std::optional<BattleRating> rating;
};

// Every player the battle results list among "vehicles", in their order, rated against `table`; empty for a
// replay without results.
QList<PlayerRating> playerRatings(const ParsedReplay& replay, const ExpectedValuesTable& table);
// The same against ExpectedValuesTable::instance().
QList<PlayerRating> playerRatings(const ParsedReplay& replay);
