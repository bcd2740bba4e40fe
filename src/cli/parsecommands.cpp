#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/rating/battlerating.h"
#include "analysis/recommender/recommendersystem.h"
#include "analysis/summary/damagehistory.h"
#include "cli/analysisjson.h"
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/replayinput.h"
#include "report/behaviortexts.h"
#include "storage/databasemanager.h"
#include "storage/shoteventwords.h"

#include <QFile>

int runParseCommand(const QStringList& arguments)
{
    return ReplayInput::forEach(arguments, ReplayInput::Need::Blocks, [](const ParsedReplay& replay) {
        CliOutput::printJsonLine(ShotEventWords::worded(replay.toJson()));
    });
}

namespace {

const QString filePathKey = QStringLiteral("filePath");
const QString metricsKey = QStringLiteral("metrics");
const QString partialKey = QStringLiteral("partial");

// A battle without results is told by what its recording shows, and says so.
QVariantMap partialBattleLine(const ParsedReplay& replay, const RecordedBattle::Metrics& recorded)
{
    return {{filePathKey, replay.filePath}, {partialKey, true}, {metricsKey, AnalysisJson::recordedMetrics(recorded)}};
}

// A replay with results whose recorder has no metrics (no "playerID") prints an empty object.
QVariantMap metricsOf(const std::optional<BattleMetrics>& metrics)
{
    return metrics ? AnalysisJson::metrics(*metrics) : QVariantMap();
}

// The player's battles in the user's store, read once, when there is a store: analysing never creates one.
class StoredHistory
{
public:
    StoredHistory()
    {
        if (QFile::exists(DatabaseManager::defaultStorePath())) {
            // Only reads, so it leaves checking the file to the commands that keep the store.
            const DatabaseManager store(DatabaseManager::Connection::Worker);
            if (store.isAvailable())
                m_battles = store.battleSummaries();
        }
    }

    std::optional<DamageHistory> of(const ParsedReplay& replay, const BattleMetrics& metrics) const
    {
        const quint64 arenaId = replay.results ? replay.results->arenaUniqueId : 0;
        return damageHistory(m_battles, replay.playerName, metrics.vehicle.tag, arenaId);
    }

private:
    QList<BattleSummary> m_battles;
};

} // namespace

int runMetricsCommand(const QStringList& arguments)
{
    const MetricsCalculator calculator;
    return ReplayInput::forEach(arguments, ReplayInput::Need::Battle, [&](const ParsedReplay& replay) {
        if (const std::optional<RecordedBattle::Metrics> recorded = RecordedBattle::metrics(replay)) {
            CliOutput::printJsonLine(partialBattleLine(replay, *recorded));
            return;
        }
        CliOutput::printJsonLine(
            {{filePathKey, replay.filePath}, {metricsKey, metricsOf(calculator.calculateMetrics(replay))}});
    });
}

int runAnalyzeCommand(const QStringList& arguments)
{
    const MetricsCalculator calculator;
    const BehaviorAnalyzer analyzer;
    const RecommenderSystem recommender;
    const StoredHistory history;
    return ReplayInput::forEach(arguments, ReplayInput::Need::Battle, [&](const ParsedReplay& replay) {
        // Without the results' metrics there is no advice, and of the behavior only what the recording tells.
        QVariantMap line;
        const std::optional<RecordedBattle::Metrics> recorded = RecordedBattle::metrics(replay);
        const std::optional<BattleMetrics> metrics = recorded ? std::nullopt : calculator.calculateMetrics(replay);
        QVariantMap behavior;
        if (recorded) {
            line = partialBattleLine(replay, *recorded);
            behavior = AnalysisJson::recordedBehavior(replay, positionalFigures(battleTracks(replay)));
        } else {
            line = {{filePathKey, replay.filePath}, {metricsKey, metricsOf(metrics)}};
        }
        QStringList recommendations;
        QVariant benchmark;
        QVariant economy;
        if (metrics) {
            economy = AnalysisJson::economy(metrics->economy);
            const BehaviorAssessment assessment =
                analyzer.analyzeBehavior(replay, *metrics, history.of(replay, *metrics));
            behavior = AnalysisJson::behavior(replay, *metrics, assessment);
            recommendations =
                BehaviorTexts::recommendationTexts(recommender.generateRecommendations(*metrics, assessment));
            if (assessment.rating)
                benchmark = AnalysisJson::benchmark(*assessment.rating);
        }
        line.insert(QStringLiteral("battle"), AnalysisJson::battle(replay));
        line.insert(QStringLiteral("behaviour"), behavior);
        line.insert(QStringLiteral("recommendations"), recommendations);
        line.insert(QStringLiteral("benchmark"), benchmark);
        line.insert(QStringLiteral("economy"), economy);
        line.insert(QStringLiteral("players"), AnalysisJson::players(playerRatings(replay)));
        CliOutput::printJsonLine(line);
    });
}
