#include "report/replayreport.h"

#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/recommender/recommendersystem.h"
#include "replay/replaycontent.h"
#include "report/reportdocument.h"

namespace ReplayReport {

QString buildHtml(const QVariantMap& replay, const MetricsCalculator& metricsCalculator,
                  const BehaviorAnalyzer& behaviourAnalyzer, const RecommenderSystem& recommender, ReportMedium medium)
{
    if (ReplayContent::isPartialBattle(replay))
        return ReportDocument::buildPartialHtml(replay, RecordedBattle::metrics(replay), medium);
    const QVariantMap metrics = metricsCalculator.calculateMetrics(replay);
    const QVariantMap behaviour = behaviourAnalyzer.analyzeBehavior(replay, metrics);
    const QStringList recommendations = recommender.generateRecommendations(replay, metrics, behaviour);
    return ReportDocument::buildHtml(replay, metrics, behaviour, recommendations, medium);
}

QString buildHtml(const QVariantMap& replay, ReportMedium medium)
{
    const MetricsCalculator metricsCalculator;
    const BehaviorAnalyzer behaviourAnalyzer;
    const RecommenderSystem recommender;
    return buildHtml(replay, metricsCalculator, behaviourAnalyzer, recommender, medium);
}

} // namespace ReplayReport
