#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/recommender/recommendersystem.h"
#include "cli/analysisjson.h"
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "report/behaviortexts.h"

int runParseCommand(const QStringList& arguments)
{
    return CliOutput::forEachReplay(arguments,
                                    [](const ParsedReplay& replay) { CliOutput::printJsonLine(replay.toJson()); });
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

} // namespace

int runMetricsCommand(const QStringList& arguments)
{
    const MetricsCalculator calculator;
    return CliOutput::forEachReplay(arguments, [&](const ParsedReplay& replay) {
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
    return CliOutput::forEachReplay(arguments, [&](const ParsedReplay& replay) {
        // Without the results' metrics there is no behavior or advice.
        QVariantMap line;
        const std::optional<RecordedBattle::Metrics> recorded = RecordedBattle::metrics(replay);
        const std::optional<BattleMetrics> metrics = recorded ? std::nullopt : calculator.calculateMetrics(replay);
        if (recorded) {
            line = partialBattleLine(replay, *recorded);
        } else {
            line = {{filePathKey, replay.filePath}, {metricsKey, metricsOf(metrics)}};
        }
        QVariantMap behavior;
        QStringList recommendations;
        if (metrics) {
            const BehaviorAssessment assessment = analyzer.analyzeBehavior(replay, *metrics);
            behavior = AnalysisJson::behavior(replay, *metrics, assessment);
            recommendations =
                BehaviorTexts::recommendationTexts(recommender.generateRecommendations(*metrics, assessment));
        }
        line.insert(QStringLiteral("behaviour"), behavior);
        line.insert(QStringLiteral("recommendations"), recommendations);
        CliOutput::printJsonLine(line);
    });
}
