/*
 * Builds the recording player's behavior assessment from his metrics, the replay and the evidence
 * around them. The two-argument form first gathers evidence from the replay alone, without
 * history, and hands it to the three-argument form. That form fills the assessment field by field:
 * the verdicts are judged before the style and weaknesses that read them. The rating's WN8, when
 * there is one, feeds both the grade and the weaknesses.
 */
#include "analysis/behavior/behavioranalyzer.h"

#include "analysis/behavior/behaviordescription.h"
#include "analysis/behavior/behaviorscores.h"
#include "analysis/behavior/weaknessanalysis.h"
#include "analysis/metrics/replayidentity.h"
#include "analysis/positions/battletracks.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/rating/battlerating.h"

using namespace Qt::StringLiterals;

BehaviorEvidence behaviorEvidence(const ParsedReplay& replay, const BattleMetrics& metrics)
{
    // Works out the tracks and ratings afresh and leaves the history empty, so the damage is
    // compared without the player's stored battles.
    return {playerRatings(replay), positionalFigures(battleTracks(replay)), std::nullopt, rateRecorder(metrics)};
}

BehaviorAssessment assessBehavior(const ParsedReplay& replay, const BattleMetrics& metrics)
{
    return assessBehavior(replay, metrics, behaviorEvidence(replay, metrics));
}

BehaviorAssessment assessBehavior(const ParsedReplay& replay, const BattleMetrics& metrics,
                                  const BehaviorEvidence& evidence)
{
    BehaviorAssessment assessment;
    assessment.rating = evidence.rating;
    // Empty when the battle could not be rated, so the grade and the weaknesses then get no WN8.
    const std::optional<double> battleWn8 = assessment.rating ? std::optional(assessment.rating->wn8) : std::nullopt;
    assessment.grade = gradePerformance(metrics.vehicle.vehicleClass, metrics.vehicle.tier, battleWn8);
    assessment.profile = BehaviorScores::behaviorProfile(metrics);
    assessment.roles = BehaviorScores::roleEffectiveness(metrics);
    assessment.combat = BehaviorScores::combatEfficiency(metrics);
    assessment.team = BehaviorScores::teamInteraction(metrics);
    assessment.phases = BehaviorScores::timeBasedAnalysis(metrics);
    assessment.damagePhases = damagePhases(replay);
    assessment.firstDamageTakenAt = firstDamageTakenAt(replay);
    assessment.positions = evidence.positions;
    // Must come before describeProfile and assessWeaknesses below, which read these verdicts.
    assessment.verdicts = FigureJudgements::judgeBattle(metrics, assessment.rating);
    assessment.style = describeProfile(assessment.profile, assessment.verdicts);
    assessment.weaknesses = assessWeaknesses(assessment.verdicts, battleWn8);
    assessment.teamContribution = teamContribution(evidence.players);
    if (assessment.rating)
        assessment.expectedDamage = assessment.rating->expected.damage;
    assessment.history = compareDamage(metrics.damage, evidence.history, assessment.rating);
    // The map's kind is read from words of its English name.
    assessment.mapType = mapTypeOf(ReplayIdentity::englishMapName(replay, u"Unknown"_s));
    return assessment;
}
