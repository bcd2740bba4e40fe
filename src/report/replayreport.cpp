#include "report/replayreport.h"

#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/recommender/recommendersystem.h"
#include "replay/replaycontent.h"
#include "report/reportdocument.h"

namespace ReplayReport {

bool isUsable(const QVariantMap& parsedReplay)
{
    return ReplayContent::hasBattleResults(parsedReplay) || ReplayContent::isPartialBattle(parsedReplay);
}

QString buildHtml(const QVariantMap& replay, const MetricsCalculator& metricsCalculator,
                  const BehaviorAnalyzer& behaviourAnalyzer, const RecommenderSystem& recommender)
{
    if (ReplayContent::isPartialBattle(replay))
        return ReportDocument::buildPartialHtml(replay, RecordedBattle::metrics(replay));
    const QVariantMap metrics = metricsCalculator.calculateMetrics(replay);
    const QVariantMap behaviour = behaviourAnalyzer.analyzeBehavior(replay, metrics);
    const QStringList recommendations = recommender.generateRecommendations(replay, metrics, behaviour);
    return ReportDocument::buildHtml(replay, metrics, behaviour, recommendations);
}

QString buildHtml(const QVariantMap& replay)
{
    const MetricsCalculator metricsCalculator;
    const BehaviorAnalyzer behaviourAnalyzer;
    const RecommenderSystem recommender;
    return buildHtml(replay, metricsCalculator, behaviourAnalyzer, recommender);
}

} // namespace ReplayReport
