#include "analysis/recommender/recommendersystem.h"

#include "analysis/behavior/behaviorkeys.h"
#include "analysis/metrics/battleratios.h"
#include "analysis/metrics/metrickeys.h"
#include "analysis/recommender/recommendationrules.h"

using namespace Qt::StringLiterals;

namespace {

RecommendationInputs readInputs(const QVariantMap& metrics, const QVariantMap& behaviour)
{
    RecommendationInputs inputs;
    inputs.grade = gradeFromText(behaviour.value(BehaviorKeys::performanceGrade).toString());
    const double shots = metrics.value(MetricKeys::shots, 0).toDouble();
    const double hits = metrics.value(MetricKeys::hits, 0).toDouble();
    const double piercings = metrics.value(MetricKeys::piercings, 0).toDouble();
    inputs.accuracy = BattleRatios::accuracyPercent(hits, shots);
    inputs.penetration = BattleRatios::penetrationPercent(piercings, hits);
    inputs.damage = metrics.value(MetricKeys::totalDamageDealt, 0).toDouble();
    inputs.blocked = metrics.value(MetricKeys::damageBlockedByArmor, 0).toDouble();
    inputs.assisted = metrics.value(MetricKeys::damageAssisted, 0).toDouble();
    inputs.spotted = metrics.value(MetricKeys::spotted, 0).toInt();
    inputs.kills = metrics.value(MetricKeys::kills, 0).toInt();
    inputs.vehicleType = metrics.value(MetricKeys::vehicleType).toString();
    return inputs;
}

} // namespace

RecommenderSystem::RecommenderSystem(QObject* parent)
    : QObject(parent)
{}

QStringList RecommenderSystem::generateRecommendations(const QVariantMap& replay, const QVariantMap& metrics,
                                                       const QVariantMap& behaviour) const
{
    Q_UNUSED(replay);
    const RecommendationInputs inputs = readInputs(metrics, behaviour);
    if (inputs.grade && isDataError(*inputs.grade))
        return {dataErrorRemark()};

    QStringList remarks;
    for (const RecommendationRule& rule : recommendationRules()) {
        if (rule.holds(inputs))
            remarks.append(rule.text.toString());
    }
    if (remarks.isEmpty())
        remarks.append(generalRemark(inputs.grade));
    return remarks;
}
