#pragma once

#include "analysis/battle/analysisversion.h"
#include "analysis/behavior/behaviorassessment.h"
#include "analysis/metrics/battlemetrics.h"
#include "analysis/metrics/enemyresults.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/positions/battletracks.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/rating/battlerating.h"
#include "analysis/recommender/recommendation.h"
#include "analysis/summary/damagehistory.h"
#include "replay/battleclock.h"
#include "replay/parsedreplay.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the analysis of one battle may read beyond its replay.
struct AnalysisContext
{
    // The recording player's stored battles in the battle's vehicle, this battle left out; the damage is set against
    // them where they are given.
    std::optional<DamageHistory> history;
};

// Who fought where and when, as the replay tells it.
struct BattleFacts
{
    QString filePath;
    QString playerName;
    quint64 playerId = 0; // 0 when the replay does not tell it
    QString server;
    QString mapTag;
    QString gameplay;              // the arena's kind of battle: "ctf", "domination", …
    std::optional<int> battleType; // the game's number of the kind of battle (1 random, 22 ranked, …)
    QDateTime recordedAt;          // the recorder's clock, as the replay gives it
    QDateTime foughtAt;            // the battle's start as a moment, where the replay tells it
    BattleClock clock;
};

// Everything the program works out about one battle, once: the report, the command line and the store's figures all
// read this record. A battle with results has metrics (when its recorder is found) and, with them, the judgement of
// his behavior and the coaching remarks; a battle whose recording ended before the results has only what the
// recording shows.
struct BattleAnalysis
{
    static constexpr int version = analysisVersion;

    BattleFacts facts;
    std::optional<RecordedBattle::Metrics> recorded; // a battle without results
    std::optional<BattleMetrics> metrics;            // the recorder's, from the results
    std::optional<BattleRating> rating;              // the recorder's, against his vehicle's average player
    std::optional<BehaviorAssessment> behavior;      // with metrics
    QList<Recommendation> recommendations;           // with metrics
    QList<PlayerRating> players;                     // every player of the results, rated
    QList<EnemyEncounter> enemies;                   // the recorder's dealings with each enemy
    std::optional<PositionalFigures> positions;      // where the recorder went, when the replay has positions
    // Every vehicle's track on the arena: worked out here once for the figures above, the report's battle map and
    // the window's replay tab alike, the longest step of a battle with positions.
    BattleTracks tracks;
};

// The whole analysis of one replay.
BattleAnalysis analyzeBattle(const ParsedReplay& replay, const AnalysisContext& context = {});
