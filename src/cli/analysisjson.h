#pragma once

#include "analysis/behavior/behaviorassessment.h"
#include "analysis/metrics/battlemetrics.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/rating/battlerating.h"

#include <QVariantMap>

// The JSON objects that varnholt-cli prints for one battle. Their keys and texts are the command line's interface
// to scripts: they stay as they are when the records behind them change.
namespace AnalysisJson {

// The 32 keys of "metrics": the vehicle ("cleanVehicleName", "vehicleTier", "vehicleType", …), the recorder's
// figures under the results' names ("totalDamageDealt", "damageAssisted", …) and four derived values, "accuracy"
// and "penetrationRatio" as texts such as "77.78%".
QVariantMap metrics(const BattleMetrics& metrics);

// "metrics" of a battle without results: the vehicle keys, "totalDamageDealt", "damageReceived", "kills", "team".
QVariantMap recordedMetrics(const RecordedBattle::Metrics& recorded);

// "behaviour": sixteen sections, every leaf as text ("57.5%", "346"). A figure that no formula gives or the replay
// does not hold is null; "detailedReport" carries the time of the call.
QVariantMap behavior(const ParsedReplay& replay, const BattleMetrics& metrics, const BehaviorAssessment& assessment);

// "behaviour" of a battle without results: only what its recording tells, "mapAnalysis" and "positioning", as
// behavior() writes them.
QVariantMap recordedBehavior(const ParsedReplay& replay, const std::optional<PositionalFigures>& positions);

// "benchmark": the battle's WN8 and efficiency (whole numbers), their bands' codes, and the vehicle's expected values
// per battle ("expectedDamage", "expectedSpot", "expectedFrag", "expectedDef", "expectedWinRate"), with
// "fromClassAverage" when they are its tier and class's average.
QVariantMap benchmark(const BattleRating& rating);

// "economy": the credits the battle earned ("credits"), what it cost ("repairCost", "ammunitionCost",
// "consumablesCost") and what was left ("net"), as numbers; a cost the results do not give is null, and so is the net
// then.
QVariantMap economy(const BattleEconomy& economy);
// "battle": when the battle was fought ("date", ISO 8601: the recorder's local time, with his offset from UTC where the
// results tell it, "2022-12-23T00:20:18-08:00", else without one; null for a replay without its date), its kind of
// battle ("mode", the arena's code: "ctf", "domination", …) and its length ("lengthSeconds", whole seconds of the
// battle's clock; for a recording that stopped before the battle's end, the part it holds; null when unknown).
QVariantMap battle(const ParsedReplay& replay);

// "players": per player of the results, "name", "vehicle", "team", "wn8" and "efficiency" (null for a vehicle the
// expected values do not know).
QVariantList players(const QList<PlayerRating>& players);

} // namespace AnalysisJson
