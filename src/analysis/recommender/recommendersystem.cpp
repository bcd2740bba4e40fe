#include "analysis/recommender/recommendersystem.h"

#include "analysis/recommender/recommendationrules.h"

namespace {

RecommendationInputs inputsOf(const BattleMetrics& metrics, const BehaviorAssessment& behavior)
{
    RecommendationInputs inputs;
    inputs.grade = behavior.grade;
    inputs.accuracy = metrics.accuracy();
    inputs.penetration = metrics.penetration();
    inputs.damage = metrics.damage;
    inputs.expectedDamage = behavior.expectedDamage;
    inputs.blocked = metrics.blocked;
    inputs.assisted = metrics.assisted;
    inputs.spotted = static_cast<int>(metrics.spotted);
    inputs.kills = static_cast<int>(metrics.kills);
    inputs.vehicleClass = metrics.vehicle.vehicleClass;
    if (behavior.positions)
        inputs.thirds = behavior.positions->thirds;
    inputs.firstDamageTakenAt = behavior.firstDamageTakenAt;
    return inputs;
}

} // namespace

RecommenderSystem::RecommenderSystem(QObject* parent)
    : QObject(parent)
{}

QList<Recommendation> RecommenderSystem::generateRecommendations(const BattleMetrics& metrics,
                                                                 const BehaviorAssessment& behavior) const
{
    const RecommendationInputs inputs = inputsOf(metrics, behavior);
    if (inputs.grade && isDataError(*inputs.grade))
        return {Recommendation::DataError};

    QList<Recommendation> remarks;
    for (const RecommendationRule& rule : recommendationRules()) {
        if (rule.holds(inputs))
            remarks.append(rule.remark);
    }
    if (remarks.isEmpty())
        remarks.append(generalRemark(inputs.grade));
    return remarks;
}
