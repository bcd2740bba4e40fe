#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/recommender/recommendersystem.h"
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "replay/replaycontent.h"
#include "replay/replaykeys.h"

int runParseCommand(const QStringList& arguments)
{
    return CliOutput::forEachReplay(arguments, [](const QVariantMap& replay) { CliOutput::printJsonLine(replay); });
}

namespace {

const QString filePathKey = QStringLiteral("filePath");
const QString metricsKey = QStringLiteral("metrics");
const QString partialKey = QStringLiteral("partial");

// A battle without results is told by what its recording shows, and says so.
QVariantMap partialBattleLine(const QVariantMap& replay)
{
    return {{filePathKey, replay.value(ReplayKeys::filePath)},
            {partialKey, true},
            {metricsKey, RecordedBattle::metrics(replay)}};
}

} // namespace

int runMetricsCommand(const QStringList& arguments)
{
    const MetricsCalculator calculator;
    return CliOutput::forEachReplay(arguments, [&](const QVariantMap& replay) {
        if (ReplayContent::isPartialBattle(replay)) {
            CliOutput::printJsonLine(partialBattleLine(replay));
            return;
        }
        CliOutput::printJsonLine(
            {{filePathKey, replay.value(ReplayKeys::filePath)}, {metricsKey, calculator.calculateMetrics(replay)}});
    });
}

int runAnalyzeCommand(const QStringList& arguments)
{
    const MetricsCalculator calculator;
    const BehaviorAnalyzer analyzer;
    const RecommenderSystem recommender;
    return CliOutput::forEachReplay(arguments, [&](const QVariantMap& replay) {
        if (ReplayContent::isPartialBattle(replay)) {
            // No behaviour or advice: both need the results.
            QVariantMap line = partialBattleLine(replay);
            line.insert(QStringLiteral("behaviour"), QVariantMap());
            line.insert(QStringLiteral("recommendations"), QStringList());
            CliOutput::printJsonLine(line);
            return;
        }
        const QVariantMap metrics = calculator.calculateMetrics(replay);
        const QVariantMap behaviour = analyzer.analyzeBehavior(replay, metrics);
        const QStringList recommendations = recommender.generateRecommendations(replay, metrics, behaviour);
        CliOutput::printJsonLine({{filePathKey, replay.value(ReplayKeys::filePath)},
                                  {metricsKey, metrics},
                                  {QStringLiteral("behaviour"), behaviour},
                                  {QStringLiteral("recommendations"), recommendations}});
    });
}
