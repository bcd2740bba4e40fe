#include "analysis/recommender/recommendersystem.h"

#include "analysis/recommender/recommendationrules.h"

using namespace Qt::StringLiterals;

namespace {

RecommendationInputs inputsOf(const BattleMetrics& metrics, const BehaviorAssessment& behavior)
{
    RecommendationInputs inputs;
    inputs.grade = behavior.grade;
    inputs.accuracy = metrics.accuracy();
    inputs.penetration = metrics.penetration();
    inputs.damage = metrics.damage;
    inputs.blocked = metrics.blocked;
    inputs.assisted = metrics.assisted;
    inputs.spotted = static_cast<int>(metrics.spotted);
    inputs.kills = static_cast<int>(metrics.kills);
    inputs.vehicleClass = metrics.vehicle.vehicleClass;
    return inputs;
}

} // namespace

RecommenderSystem::RecommenderSystem(QObject* parent)
    : QObject(parent)
{}

QStringList RecommenderSystem::generateRecommendations(const BattleMetrics& metrics,
                                                       const BehaviorAssessment& behavior) const
{
    const RecommendationInputs inputs = inputsOf(metrics, behavior);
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
