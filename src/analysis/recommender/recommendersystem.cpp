#include "analysis/recommender/recommendersystem.h"

#include "analysis/recommender/recommendationrules.h"

namespace {

RecommendationInputs inputsOf(const BattleMetrics& metrics, const BehaviorAssessment& behavior)
{
    RecommendationInputs inputs;
    inputs.grade = behavior.grade;
    inputs.verdicts = behavior.verdicts;
    inputs.vehicleClass = metrics.vehicle.vehicleClass;
    if (behavior.positions)
        inputs.thirds = behavior.positions->thirds;
    inputs.firstDamageTakenAt = behavior.firstDamageTakenAt;
    return inputs;
}

} // namespace

QList<Recommendation> recommend(const BattleMetrics& metrics, const BehaviorAssessment& behavior)
{
    const RecommendationInputs inputs = inputsOf(metrics, behavior);
    if (inputs.grade && isDataError(*inputs.grade))
        return {Recommendation::DataError};

    QList<Recommendation> remarks;
    for (const FigureRemark& rule : figureRemarks()) {
        if (remarkHolds(rule, inputs))
            remarks.append(rule.remark);
    }
    for (const RecommendationRule& rule : positionalRules()) {
        if (rule.holds(inputs))
            remarks.append(rule.remark);
    }
    if (remarks.isEmpty())
        remarks.append(generalRemark(inputs.grade));
    return remarks;
}
