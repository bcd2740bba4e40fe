#include "analysis/behavior/behavioranalyzer.h"

#include "analysis/behavior/battlefigures.h"
#include "analysis/behavior/behaviordescription.h"
#include "analysis/behavior/behaviorscores.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/behavior/reportsections.h"
#include "analysis/behavior/reporttext.h"
#include "analysis/behavior/weaknessanalysis.h"
#include "analysis/behavior/winprediction.h"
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
    return metrics.value(u"totalDamageDealt"_s, 0).toDouble();
}

} // namespace

BehaviorAnalyzer::BehaviorAnalyzer(QObject* parent)
    : QObject(parent)
{}

QVariantMap BehaviorAnalyzer::analyzeBehavior(const QVariantMap& replay, const QVariantMap& metrics) const
{
    if (metrics.isEmpty())
        return {};

    const BehaviorProfile profile = calculateBehaviorProfile(metrics);
    const CombatEfficiency combat = calculateCombatEfficiency(metrics);
    const TeamInteraction team = calculateTeamInteraction(metrics);
    // The shown name is Ukrainian; the map's kind is read from words of its English name.
    const QString mapName = ReplayIdentity::mapName(replay, u"Unknown"_s);
    const QString mapType = classifyMapType(ReplayIdentity::englishMapName(replay, u"Unknown"_s));
    const QString grade = determinePerformanceGrade(damageOf(metrics), metrics.value(u"damageAssisted"_s, 0).toDouble(),
                                                    metrics.value(u"vehicleType"_s).toString(),
                                                    metrics.value(u"vehicleTier"_s, 0).toInt());

    QVariantMap report;
    report.insert(u"performanceGrade"_s, grade);
    report.insert(u"detailedBehavior"_s, describeBehavior(profile));
    report.insert(u"advancedTacticalPatterns"_s, ReportSections::tacticalPatterns(profile));
    report.insert(u"roleEffectiveness"_s, ReportSections::roleEffectiveness(calculateRoleEffectiveness(metrics)));
    report.insert(u"timeBasedAnalysis"_s, ReportSections::timeBasedAnalysis(calculateTimeBasedAnalysis(metrics)));
    report.insert(u"combatEfficiency"_s, ReportSections::combatEfficiency(combat));
    report.insert(u"teamInteraction"_s, ReportSections::teamInteraction(team));
    report.insert(u"weaknessAnalysis"_s, ReportSections::weaknessAnalysis(analyzeWeaknesses(replay, metrics)));
    report.insert(u"advancedCombatEfficiency"_s, ReportSections::advancedCombatEfficiency(combat));
    report.insert(u"teamSynergy"_s, ReportSections::teamSynergy(team));
    report.insert(u"mapAnalysis"_s, ReportSections::mapAnalysis(mapName, mapType));
    report.insert(u"positioning"_s, ReportSections::positioning());
    report.insert(u"machineLearning"_s, ReportSections::machineLearning(buildPredictionModel(replay, metrics)));
    report.insert(u"historicalComparison"_s, compareWithHistory(replay, metrics));
    report.insert(u"performancePrediction"_s, predictPerformance(replay, metrics));
    report.insert(u"detailedReport"_s, ReportSections::detailedReport(replay, metrics));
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
    const BattleFigures figures = figuresOf(metrics);
    return assessWeaknesses(BehaviorScores::behaviorProfile(figures), BehaviorScores::roleEffectiveness(figures),
                            BehaviorScores::combatEfficiency(figures), BehaviorScores::teamInteraction(figures));
}

PredictionModel BehaviorAnalyzer::buildPredictionModel(const QVariantMap& replay, const QVariantMap& metrics) const
{
    Q_UNUSED(replay);
    PredictionModel model;
    model.features = buildFeatureVector(metrics);
    model.featureImportance = WinPrediction::featureImportance();
    model.predictionAccuracy =
        model.features.size() >= WinPrediction::featureCount ? 100 * predict(model.features) : 50;
    model.importantFeatures = selectImportantFeatures(model.featureImportance);
    return model;
}

QVariantMap BehaviorAnalyzer::predictPerformance(const QVariantMap& replay, const QVariantMap& metrics) const
{
    Q_UNUSED(replay);
    const double probability = predict(buildFeatureVector(metrics));
    const WinPrediction::Outlook outlook = WinPrediction::outlookFor(probability);
    return {
        {u"winProbability"_s, ReportText::percent(100 * probability)},
        {u"expectedDamage"_s, ReportText::whole(damageOf(metrics) * expectedDamageFactor)},
        {u"riskLevel"_s, outlook.riskLevel},
        {u"recommendedStrategy"_s, outlook.strategy},
    };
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
        {u"performanceGrade"_s, gradeText(PerformanceGrade::BelowAverage)},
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
