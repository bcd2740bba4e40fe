#include "analysis/recommender/recommendersystem.h"

#include "analysis/behavior/battlefigures.h"
#include "analysis/recommender/recommendationrules.h"

using namespace Qt::StringLiterals;

namespace {

RecommendationInputs readInputs(const QVariantMap& metrics, const QVariantMap& behaviour)
{
    RecommendationInputs inputs;
    inputs.grade = gradeFromText(behaviour.value(u"performanceGrade"_s).toString());
    inputs.accuracy = readPercent(metrics, u"accuracy"_s);
    inputs.penetration = readPercent(metrics, u"penetrationRatio"_s);
    inputs.damage = metrics.value(u"totalDamageDealt"_s, 0).toDouble();
    inputs.blocked = metrics.value(u"damageBlockedByArmor"_s, 0).toDouble();
    inputs.assisted = metrics.value(u"damageAssisted"_s, 0).toDouble();
    inputs.spotted = metrics.value(u"spotted"_s, 0).toInt();
    inputs.kills = metrics.value(u"kills"_s, 0).toInt();
    inputs.vehicleType = metrics.value(u"vehicleType"_s).toString();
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
