#pragma once

#include "analysis/behavior/behaviorassessment.h"
#include "analysis/metrics/battlemetrics.h"
#include "replay/parsedreplay.h"

#include <QObject>

// Judges how the recording player fought one battle with results: scores of play style, roles, combat, team play
// and battle phases, the performance grade, weaknesses and a win-probability estimate. Stateless.
class BehaviorAnalyzer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BehaviorAnalyzer)

public:
    explicit BehaviorAnalyzer(QObject* parent = nullptr);

    // From the replay only the map is read; it is named in Ukrainian where the game's map list can.
    BehaviorAssessment analyzeBehavior(const ParsedReplay& replay, const BattleMetrics& metrics) const;
};
