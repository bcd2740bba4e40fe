#include "analysis/behavior/behavioranalyzer.h"

#include "analysis/behavior/behaviordescription.h"
#include "analysis/behavior/behaviorscores.h"
#include "analysis/behavior/weaknessanalysis.h"
#include "analysis/metrics/replayidentity.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/rating/battlerating.h"

using namespace Qt::StringLiterals;

namespace {

PredictionModel predictionModelOf(const BattleMetrics& metrics)
{
    PredictionModel model;
    model.features = WinPrediction::featureVector(metrics);
    model.featureImportance = WinPrediction::featureImportance();
    model.importantFeatures = WinPrediction::mostImportant(model.featureImportance);
    return model;
}

} // namespace

BehaviorAnalyzer::BehaviorAnalyzer(QObject* parent)
    : QObject(parent)
{}

BehaviorAssessment BehaviorAnalyzer::analyzeBehavior(const ParsedReplay& replay, const BattleMetrics& metrics,
                                                     const std::optional<DamageHistory>& history) const
{
    BehaviorAssessment assessment;
    assessment.rating = rateRecorder(metrics);
    assessment.grade =
        gradePerformance(metrics.damage, metrics.assisted, metrics.vehicle.vehicleClass, metrics.vehicle.tier,
                         assessment.rating ? std::optional(assessment.rating->wn8) : std::nullopt);
    assessment.profile = BehaviorScores::behaviorProfile(metrics);
    assessment.roles = BehaviorScores::roleEffectiveness(metrics);
    assessment.combat = BehaviorScores::combatEfficiency(metrics);
    assessment.team = BehaviorScores::teamInteraction(metrics);
    assessment.phases = BehaviorScores::timeBasedAnalysis(metrics);
    assessment.damagePhases = damagePhases(replay);
    assessment.firstDamageTakenAt = firstDamageTakenAt(replay);
    assessment.positions = positionalFigures(battleTracks(replay));
    assessment.style = describeProfile(assessment.profile);
    assessment.weaknesses = assessWeaknesses(assessment.profile, assessment.roles, assessment.combat);
    assessment.model = predictionModelOf(metrics);
    assessment.winProbability = WinPrediction::predict(WinPrediction::featureVector(metrics));
    assessment.risk = WinPrediction::riskLevelFor(assessment.winProbability);
    if (assessment.rating)
        assessment.expectedDamage = assessment.rating->expected.damage;
    assessment.history = compareDamage(metrics.damage, history, assessment.rating);
    // The shown name is Ukrainian; the map's kind is read from words of its English name.
    assessment.mapName = ReplayIdentity::mapName(replay, u"Unknown"_s);
    assessment.mapType = mapTypeOf(ReplayIdentity::englishMapName(replay, u"Unknown"_s));
    return assessment;
}
