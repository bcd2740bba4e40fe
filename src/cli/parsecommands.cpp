#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/recommender/recommendersystem.h"
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "replay/replaykeys.h"

int runParseCommand(const QStringList& arguments)
{
    return CliOutput::forEachReplay(arguments, [](const QVariantMap& replay) { CliOutput::printJsonLine(replay); });
}

int runMetricsCommand(const QStringList& arguments)
{
    const MetricsCalculator calculator;
    return CliOutput::forEachReplay(arguments, [&](const QVariantMap& replay) {
        CliOutput::printJsonLine({{QStringLiteral("filePath"), replay.value(ReplayKeys::filePath)},
                                  {QStringLiteral("metrics"), calculator.calculateMetrics(replay)}});
    });
}

int runAnalyzeCommand(const QStringList& arguments)
{
    const MetricsCalculator calculator;
    const BehaviorAnalyzer analyzer;
    const RecommenderSystem recommender;
    return CliOutput::forEachReplay(arguments, [&](const QVariantMap& replay) {
        const QVariantMap metrics = calculator.calculateMetrics(replay);
        const QVariantMap behaviour = analyzer.analyzeBehavior(replay, metrics);
        const QStringList recommendations = recommender.generateRecommendations(replay, metrics, behaviour);
        CliOutput::printJsonLine({{QStringLiteral("filePath"), replay.value(ReplayKeys::filePath)},
                                  {QStringLiteral("metrics"), metrics},
                                  {QStringLiteral("behaviour"), behaviour},
                                  {QStringLiteral("recommendations"), recommendations}});
    });
}
