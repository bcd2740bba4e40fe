#include "report/replayreport.h"

#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/recommender/recommendersystem.h"
#include "replay/replaycontent.h"
#include "report/reportdocument.h"

namespace ReplayReport {

QString buildHtml(const ParsedReplay& replay, const MetricsCalculator& metricsCalculator,
                  const BehaviorAnalyzer& behaviorAnalyzer, const RecommenderSystem& recommender, ReportMedium medium)
{
    if (const std::optional<RecordedBattle::Metrics> recorded = RecordedBattle::metrics(replay))
        return ReportDocument::buildPartialHtml(replay, *recorded, medium);
    const std::optional<BattleMetrics> metrics = metricsCalculator.calculateMetrics(replay);
    if (!metrics)
        return ReportDocument::buildHtml(replay, std::nullopt, std::nullopt, {}, medium);
    const BehaviorAssessment behavior = behaviorAnalyzer.analyzeBehavior(replay, *metrics);
    const QList<Recommendation> recommendations = recommender.generateRecommendations(*metrics, behavior);
    return ReportDocument::buildHtml(replay, metrics, behavior, recommendations, medium);
}

QString buildHtml(const ParsedReplay& replay, ReportMedium medium)
{
    const MetricsCalculator metricsCalculator;
    const BehaviorAnalyzer behaviorAnalyzer;
    const RecommenderSystem recommender;
    return buildHtml(replay, metricsCalculator, behaviorAnalyzer, recommender, medium);
}

} // namespace ReplayReport
