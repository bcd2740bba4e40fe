#pragma once

#include "analysis/behavior/behaviorassessment.h"
#include "analysis/metrics/battlemetrics.h"
#include "analysis/summary/damagehistory.h"
#include "replay/parsedreplay.h"

#include <QObject>

// Judges how the recording player fought one battle with results: scores of play style, roles, combat, team play
// and battle phases, the performance grade, weaknesses and his part in his team's battle. Stateless.
class BehaviorAnalyzer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BehaviorAnalyzer)

public:
    explicit BehaviorAnalyzer(QObject* parent = nullptr);

    // From the replay the map, the damage events and the vehicles' positions are read; the map is named in Ukrainian
    // where the game's map list can. `history` is the player's stored battles in the vehicle, this one left out.
    BehaviorAssessment analyzeBehavior(const ParsedReplay& replay, const BattleMetrics& metrics,
                                       const std::optional<DamageHistory>& history = std::nullopt) const;
};
