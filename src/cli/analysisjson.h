#pragma once

#include "analysis/behavior/behaviorassessment.h"
#include "analysis/metrics/battlemetrics.h"
#include "analysis/metrics/recordedbattle.h"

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

// "behaviour": sixteen sections, every leaf as text ("57.5%", "346"). Scores that no formula gives are written as
// 0; "detailedReport" carries the time of the call.
QVariantMap behavior(const ParsedReplay& replay, const BattleMetrics& metrics, const BehaviorAssessment& assessment);

} // namespace AnalysisJson
