#include "analysis/behavior/behavioranalyzer.h"

#include "analysis/behavior/battlefigures.h"
#include "analysis/behavior/behaviordescription.h"
#include "analysis/behavior/behaviorkeys.h"
#include "analysis/behavior/behaviorscores.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/behavior/reportsections.h"
#include "analysis/behavior/reporttext.h"
#include "analysis/behavior/weaknessanalysis.h"
#include "analysis/behavior/winprediction.h"
#include "analysis/metrics/metrickeys.h"
#include "analysis/metrics/replayidentity.h"

using namespace Qt::StringLiterals;

namespace {

// With no stored history the player's average damage and its deviation are 0.
constexpr double historicalAverageDamage = 0;
constexpr double historicalDamageDeviation = 0;
constexpr double expectedDamageFactor = 1.1;

BattleFigures figuresOf(const QVariantMap& metrics)
{
    return BattleFigures::fromMetrics(metrics);
}

double damageOf(const QVariantMap& metrics)
{
    return metrics.value(MetricKeys::totalDamageDealt, 0).toDouble();
}

WeaknessAnalysis weaknessesOf(const BattleFigures& figures)
{
    return assessWeaknesses(BehaviorScores::behaviorProfile(figures), BehaviorScores::roleEffectiveness(figures),
                            BehaviorScores::combatEfficiency(figures), BehaviorScores::teamInteraction(figures));
}

PredictionModel predictionModelOf(const BattleFigures& figures)
{
    PredictionModel model;
    model.features = WinPrediction::featureVector(figures);
    model.featureImportance = WinPrediction::featureImportance();
    model.predictionAccuracy =
        model.features.size() >= WinPrediction::featureCount ? 100 * WinPrediction::predict(model.features) : 50;
    model.importantFeatures = WinPrediction::mostImportant(model.featureImportance);
    return model;
}

QVariantMap performancePredictionOf(const BattleFigures& figures)
{
    const double probability = WinPrediction::predict(WinPrediction::featureVector(figures));
    const WinPrediction::Outlook outlook = WinPrediction::outlookFor(probability);
    return {
        {BehaviorKeys::winProbability, ReportText::percent(100 * probability)},
        {BehaviorKeys::expectedDamage, ReportText::whole(figures.damage * expectedDamageFactor)},
        {BehaviorKeys::riskLevel, outlook.riskLevel},
        {BehaviorKeys::recommendedStrategy, outlook.strategy},
    };
}

} // namespace

BehaviorAnalyzer::BehaviorAnalyzer(QObject* parent)
    : QObject(parent)
{}

QVariantMap BehaviorAnalyzer::analyzeBehavior(const QVariantMap& replay, const QVariantMap& metrics) const
{
    if (metrics.isEmpty())
        return {};

    // Every section reads the same figures: they are taken from the map once.
    const BattleFigures figures = figuresOf(metrics);
    const BehaviorProfile profile = BehaviorScores::behaviorProfile(figures);
    const CombatEfficiency combat = BehaviorScores::combatEfficiency(figures);
    const TeamInteraction team = BehaviorScores::teamInteraction(figures);
    // The shown name is Ukrainian; the map's kind is read from words of its English name.
    const QString mapName = ReplayIdentity::mapName(replay, u"Unknown"_s);
    const QString mapType = classifyMapType(ReplayIdentity::englishMapName(replay, u"Unknown"_s));
    const QString grade = determinePerformanceGrade(
        damageOf(metrics), metrics.value(MetricKeys::damageAssisted, 0).toDouble(),
        metrics.value(MetricKeys::vehicleType).toString(), metrics.value(MetricKeys::vehicleTier, 0).toInt());

    QVariantMap report;
    report.insert(BehaviorKeys::performanceGrade, grade);
    report.insert(BehaviorKeys::detailedBehavior, describeBehavior(profile));
    report.insert(BehaviorKeys::advancedTacticalPatterns, ReportSections::tacticalPatterns(profile));
    report.insert(BehaviorKeys::roleEffectiveness,
                  ReportSections::roleEffectiveness(BehaviorScores::roleEffectiveness(figures)));
    report.insert(BehaviorKeys::timeBasedAnalysis,
                  ReportSections::timeBasedAnalysis(BehaviorScores::timeBasedAnalysis(figures)));
    report.insert(BehaviorKeys::combatEfficiency, ReportSections::combatEfficiency(combat));
    report.insert(BehaviorKeys::teamInteraction, ReportSections::teamInteraction(team));
    report.insert(BehaviorKeys::weaknessAnalysis, ReportSections::weaknessAnalysis(weaknessesOf(figures)));
    report.insert(BehaviorKeys::advancedCombatEfficiency, ReportSections::advancedCombatEfficiency(combat));
    report.insert(BehaviorKeys::teamSynergy, ReportSections::teamSynergy(team));
    report.insert(BehaviorKeys::mapAnalysis, ReportSections::mapAnalysis(mapName, mapType));
    report.insert(BehaviorKeys::positioning, ReportSections::positioning());
    report.insert(BehaviorKeys::machineLearning, ReportSections::machineLearning(predictionModelOf(figures)));
    report.insert(BehaviorKeys::historicalComparison, compareWithHistory(replay, metrics));
    report.insert(BehaviorKeys::performancePrediction, performancePredictionOf(figures));
    report.insert(BehaviorKeys::detailedReport, ReportSections::detailedReport(replay, metrics));
    return report;
}

BehaviorProfile BehaviorAnalyzer::calculateBehaviorProfile(const QVariantMap& metrics) const
{
    return BehaviorScores::behaviorProfile(figuresOf(metrics));
}

RoleEffectiveness BehaviorAnalyzer::calculateRoleEffectiveness(const QVariantMap& metrics) const
{
    return BehaviorScores::roleEffectiveness(figuresOf(metrics));
}

CombatEfficiency BehaviorAnalyzer::calculateCombatEfficiency(const QVariantMap& metrics) const
{
    return BehaviorScores::combatEfficiency(figuresOf(metrics));
}

TeamInteraction BehaviorAnalyzer::calculateTeamInteraction(const QVariantMap& metrics) const
{
    return BehaviorScores::teamInteraction(figuresOf(metrics));
}

TimeBasedAnalysis BehaviorAnalyzer::calculateTimeBasedAnalysis(const QVariantMap& metrics) const
{
    return BehaviorScores::timeBasedAnalysis(figuresOf(metrics));
}

double BehaviorAnalyzer::calculateAggressiveness(const QVariantMap& metrics) const
{
    return BehaviorScores::aggressiveness(figuresOf(metrics));
}

double BehaviorAnalyzer::calculateDefensiveness(const QVariantMap& metrics) const
{
    return BehaviorScores::defensiveness(figuresOf(metrics));
}

double BehaviorAnalyzer::calculateSupportiveness(const QVariantMap& metrics) const
{
    return BehaviorScores::supportiveness(figuresOf(metrics));
}

double BehaviorAnalyzer::calculatePositioning(const QVariantMap& metrics) const
{
    return BehaviorScores::positioning(figuresOf(metrics));
}

QString BehaviorAnalyzer::determinePerformanceGrade(double damage, double assisted, const QString& vehicleType,
                                                    int tier) const
{
    return gradeText(gradePerformance(damage, assisted, vehicleType, tier));
}

QString BehaviorAnalyzer::describeBehavior(const BehaviorProfile& profile) const
{
    return describeProfile(profile);
}

QString BehaviorAnalyzer::classifyMapType(const QString& mapName) const
{
    return mapTypeOf(mapName);
}

WeaknessAnalysis BehaviorAnalyzer::analyzeWeaknesses(const QVariantMap& replay, const QVariantMap& metrics) const
{
    Q_UNUSED(replay);
    return weaknessesOf(figuresOf(metrics));
}

PredictionModel BehaviorAnalyzer::buildPredictionModel(const QVariantMap& replay, const QVariantMap& metrics) const
{
    Q_UNUSED(replay);
    return predictionModelOf(figuresOf(metrics));
}

QVariantMap BehaviorAnalyzer::predictPerformance(const QVariantMap& replay, const QVariantMap& metrics) const
{
    Q_UNUSED(replay);
    return performancePredictionOf(figuresOf(metrics));
}

QVariantMap BehaviorAnalyzer::compareWithHistory(const QVariantMap& replay, const QVariantMap& metrics) const
{
    Q_UNUSED(replay);
    const QVariantMap recommendations = {
        {u"primary"_s, u"Покращте точність стрільби"_s},
        {u"secondary"_s, u"Збільшіть активність в розвідці"_s},
        {u"tertiary"_s, u"Практикуйте позиціонування"_s},
    };
    return {
        {u"damageDeviation"_s, ReportText::percent(historicalDamageDeviation)},
        {u"vsAverageDamage"_s, ReportText::whole(damageOf(metrics) - historicalAverageDamage)},
        {BehaviorKeys::performanceGrade, gradeText(PerformanceGrade::BelowAverage)},
        {u"recommendations"_s, recommendations},
    };
}

QList<double> BehaviorAnalyzer::buildFeatureVector(const QVariantMap& metrics) const
{
    return WinPrediction::featureVector(figuresOf(metrics));
}

double BehaviorAnalyzer::predict(const QList<double>& features) const
{
    return WinPrediction::predict(features);
}

QStringList BehaviorAnalyzer::selectImportantFeatures(const QMap<QString, double>& importance) const
{
    return WinPrediction::mostImportant(importance);
}
