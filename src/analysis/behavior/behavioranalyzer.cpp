#include "analysis/behavior/behavioranalyzer.h"

#include "analysis/behavior/behaviordescription.h"
#include "analysis/behavior/behaviorscores.h"
#include "analysis/behavior/weaknessanalysis.h"
#include "analysis/metrics/replayidentity.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/rating/battlerating.h"

using namespace Qt::StringLiterals;

BehaviorAnalyzer::BehaviorAnalyzer(QObject* parent)
    : QObject(parent)
{}

BehaviorAssessment BehaviorAnalyzer::analyzeBehavior(const ParsedReplay& replay, const BattleMetrics& metrics,
                                                     const std::optional<DamageHistory>& history) const
{
    BehaviorAssessment assessment;
    assessment.rating = rateRecorder(metrics);
    const std::optional<double> battleWn8 = assessment.rating ? std::optional(assessment.rating->wn8) : std::nullopt;
    assessment.grade = gradePerformance(metrics.vehicle.vehicleClass, metrics.vehicle.tier, battleWn8);
    assessment.profile = BehaviorScores::behaviorProfile(metrics);
    assessment.roles = BehaviorScores::roleEffectiveness(metrics);
    assessment.combat = BehaviorScores::combatEfficiency(metrics);
    assessment.team = BehaviorScores::teamInteraction(metrics);
    assessment.phases = BehaviorScores::timeBasedAnalysis(metrics);
    assessment.damagePhases = damagePhases(replay);
    assessment.firstDamageTakenAt = firstDamageTakenAt(replay);
    assessment.positions = positionalFigures(battleTracks(replay));
    assessment.verdicts = FigureJudgements::judgeBattle(metrics, assessment.rating);
    assessment.style = describeProfile(assessment.profile, assessment.verdicts);
    assessment.weaknesses = assessWeaknesses(assessment.verdicts, battleWn8);
    assessment.teamContribution = teamContribution(playerRatings(replay));
    if (assessment.rating)
        assessment.expectedDamage = assessment.rating->expected.damage;
    assessment.history = compareDamage(metrics.damage, history, assessment.rating);
    // The map's kind is read from words of its English name.
    assessment.mapType = mapTypeOf(ReplayIdentity::englishMapName(replay, u"Unknown"_s));
    return assessment;
}
