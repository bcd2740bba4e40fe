#include "cli/analysisjson.h"

#include "analysis/metrics/battleratios.h"
#include "replay/replaykeys.h"
#include "report/behaviortexts.h"
#include "report/numbertext.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace AnalysisJson {

namespace {

void insertVehicle(QVariantMap& json, const VehicleIdentity& vehicle)
{
    json.insert(u"cleanVehicleName"_s, vehicle.name);
    json.insert(u"vehicleTier"_s, vehicle.tier);
    json.insert(u"vehicleType"_s, vehicleClassTag(vehicle.vehicleClass));
    json.insert(u"vehicleTag"_s, vehicle.tag);
    json.insert(u"vehicleFullName"_s, vehicle.fullName);
    json.insert(u"vehiclePremium"_s, vehicle.premium);
    json.insert(u"vehicleIdentifiedBy"_s, vehicleMatchName(vehicle.match));
}

enum class TextForm
{
    Percent,
    Whole
};

// One leaf of a section: a score of a record, or a score that no formula gives (written as 0).
template <typename Record> struct Field
{
    QStringView key;
    const double Record::*value = nullptr;
    TextForm form = TextForm::Percent;
};

template <typename Record> constexpr Field<Record> noFormula(QStringView key)
{
    return {key, nullptr};
}

constexpr Field<BehaviorProfile> profileFields[] = {
    {u"aggressiveness", &BehaviorProfile::aggressiveness},
    {u"defensiveness", &BehaviorProfile::defensiveness},
    {u"supportiveness", &BehaviorProfile::supportiveness},
    {u"positioning", &BehaviorProfile::positioning},
    {u"mapControl", &BehaviorProfile::mapControl},
    {u"initiative", &BehaviorProfile::initiative},
    noFormula<BehaviorProfile>(u"adaptability"),
    {u"riskTaking", &BehaviorProfile::riskTaking},
    noFormula<BehaviorProfile>(u"patience"),
    {u"decisionMaking", &BehaviorProfile::decisionMaking},
    noFormula<BehaviorProfile>(u"resourceManagement"),
    {u"situationalAwareness", &BehaviorProfile::situationalAwareness},
};

constexpr Field<RoleEffectiveness> roleFields[] = {
    {u"damageDealer", &RoleEffectiveness::damageDealer},
    {u"scout", &RoleEffectiveness::scout},
    {u"support", &RoleEffectiveness::support},
    {u"tank", &RoleEffectiveness::tank},
    {u"sniper", &RoleEffectiveness::sniper},
    {u"brawler", &RoleEffectiveness::brawler},
};

constexpr Field<TimeBasedAnalysis> phaseFields[] = {
    noFormula<TimeBasedAnalysis>(u"earlyGame"),
    noFormula<TimeBasedAnalysis>(u"midGame"),
    noFormula<TimeBasedAnalysis>(u"lateGame"),
    {u"clutchFactor", &TimeBasedAnalysis::clutchFactor},
};

constexpr Field<CombatEfficiency> combatFields[] = {
    {u"accuracy", &CombatEfficiency::accuracy},
    {u"penetrationRate", &CombatEfficiency::penetrationRate},
    {u"damagePerShot", &CombatEfficiency::damagePerShot, TextForm::Whole},
    {u"survivalRate", &CombatEfficiency::survivalRate},
    {u"killEfficiency", &CombatEfficiency::killEfficiency},
    {u"assistEfficiency", &CombatEfficiency::assistEfficiency},
};

constexpr Field<CombatEfficiency> advancedCombatFields[] = {
    {u"targetSelection", &CombatEfficiency::targetSelection},
    {u"timing", &CombatEfficiency::timing},
    {u"ammoEfficiency", &CombatEfficiency::ammoEfficiency},
    noFormula<CombatEfficiency>(u"criticalHitRate"),
    noFormula<CombatEfficiency>(u"moduleDamage"),
    noFormula<CombatEfficiency>(u"crewDamage"),
    {u"fireRate", &CombatEfficiency::fireRate},
    noFormula<CombatEfficiency>(u"reloadEfficiency"),
};

constexpr Field<TeamInteraction> teamFields[] = {
    noFormula<TeamInteraction>(u"communication"),
    noFormula<TeamInteraction>(u"coordination"),
    noFormula<TeamInteraction>(u"leadership"),
    noFormula<TeamInteraction>(u"adaptability"),
};

constexpr Field<TeamInteraction> synergyFields[] = {
    noFormula<TeamInteraction>(u"coordination"),
    noFormula<TeamInteraction>(u"communication"),
    noFormula<TeamInteraction>(u"leadership"),
    noFormula<TeamInteraction>(u"adaptability"),
    {u"roleFlexibility", &TeamInteraction::roleFlexibility},
    {u"supportReadiness", &TeamInteraction::supportReadiness},
    {u"initiative", &TeamInteraction::initiative},
    noFormula<TeamInteraction>(u"conflictResolution"),
    {u"resourceSharing", &TeamInteraction::resourceSharing},
    {u"tacticalAwareness", &TeamInteraction::tacticalAwareness},
};

template <typename Record, std::size_t N>
void insertFields(QVariantMap& section, const Record& record, const Field<Record> (&fields)[N])
{
    for (const Field<Record>& field : fields) {
        const double value = field.value ? record.*field.value : 0;
        section.insert(field.key.toString(),
                       field.form == TextForm::Whole ? ReportText::whole(value) : ReportText::percent(value));
    }
}

template <typename Record, std::size_t N> QVariantMap sectionOf(const Record& record, const Field<Record> (&fields)[N])
{
    QVariantMap section;
    insertFields(section, record, fields);
    return section;
}

QString unknownText()
{
    return u"unknown"_s;
}

QVariantMap weaknessSection(const WeaknessAnalysis& weaknesses)
{
    return {
        {u"primaryWeaknesses"_s, BehaviorTexts::weaknessTexts(weaknesses.primaryWeaknesses)},
        {u"secondaryWeaknesses"_s, BehaviorTexts::weaknessTexts(weaknesses.secondaryWeaknesses)},
        {u"improvementAreas"_s, BehaviorTexts::improvementAreas(weaknesses.primaryWeaknesses)},
        {u"overallRating"_s, ReportText::percent(weaknesses.overallRating)},
    };
}

QVariantMap mapSection(const BehaviorAssessment& assessment)
{
    return {
        {u"mapName"_s, assessment.mapName},
        {u"mapType"_s, assessment.mapType},
        {u"effectiveness"_s, ReportText::percent(0)},
        {u"preferredZone"_s, unknownText()},
        {u"averagePosition"_s, ReportText::oneDecimal(0)},
    };
}

// No positions are read yet: every entry is at its origin.
QVariantMap positioningSection()
{
    const QString origin = ReportText::twoDecimals(0);
    const QString none = ReportText::percent(0);
    return {
        {u"x"_s, origin},
        {u"y"_s, origin},
        {u"z"_s, origin},
        {u"distanceToEnemies"_s, origin},
        {u"distanceToAllies"_s, origin},
        {u"mapPosition"_s, none},
        {u"zone"_s, unknownText()},
        {u"coverUsage"_s, none},
        {u"mobility"_s, none},
    };
}

QVariantMap machineLearningSection(const PredictionModel& model)
{
    return {
        {u"predictionAccuracy"_s, ReportText::percent(model.predictionAccuracy)},
        {u"importantFeatures"_s, model.importantFeatures},
    };
}

// No history is kept, so the battle is compared with an average of 0.
QVariantMap historySection(const BattleMetrics& metrics)
{
    const QVariantMap recommendations = {
        {u"primary"_s, u"Покращте точність стрільби"_s},
        {u"secondary"_s, u"Збільшіть активність в розвідці"_s},
        {u"tertiary"_s, u"Практикуйте позиціонування"_s},
    };
    return {
        {u"damageDeviation"_s, ReportText::percent(0)},
        {u"vsAverageDamage"_s, ReportText::whole(metrics.damage)},
        {u"performanceGrade"_s, gradeText(PerformanceGrade::BelowAverage)},
        {u"recommendations"_s, recommendations},
    };
}

QVariantMap predictionSection(const BehaviorAssessment& assessment)
{
    return {
        {u"winProbability"_s, ReportText::percent(100 * assessment.winProbability)},
        {u"expectedDamage"_s, ReportText::whole(assessment.expectedDamage)},
        {u"riskLevel"_s, BehaviorTexts::riskLevelText(assessment.risk)},
        {u"recommendedStrategy"_s, BehaviorTexts::strategyText(assessment.risk)},
    };
}

QVariantMap detailedReportSection(const ParsedReplay& replay, const BattleMetrics& metrics)
{
    return {
        {u"summary"_s, u"Детальний звіт про поведінку гравця"_s},
        {u"timestamp"_s, QDateTime::currentDateTime().toString(Qt::TextDate)},
        {u"playerName"_s, replay.blocks.value(ReplayKeys::playerName, u"Невідомо"_s)},
        {u"vehicleName"_s, metrics.vehicle.name},
    };
}

} // namespace

QVariantMap metrics(const BattleMetrics& metrics)
{
    QVariantMap json;
    insertVehicle(json, metrics.vehicle);
    json.insert(u"totalDamageDealt"_s, metrics.damage);
    json.insert(u"damageAssisted"_s, metrics.assisted);
    json.insert(u"damageBlockedByArmor"_s, metrics.blocked);
    json.insert(u"kills"_s, metrics.kills);
    json.insert(u"xp"_s, metrics.xp);
    json.insert(u"credits"_s, metrics.credits);
    json.insert(u"spotted"_s, metrics.spotted);
    json.insert(u"shots"_s, metrics.shots);
    json.insert(u"hits"_s, metrics.hits);
    json.insert(u"piercings"_s, metrics.piercings);
    json.insert(u"potentialDamageReceived"_s, metrics.potential);
    json.insert(u"originalCredits"_s, metrics.originalCredits);
    json.insert(u"originalXP"_s, metrics.originalXP);
    json.insert(u"freeXP"_s, metrics.freeXP);
    json.insert(u"team"_s, metrics.team);
    json.insert(u"health"_s, metrics.health);
    json.insert(u"deathReason"_s, metrics.deathReason);
    json.insert(u"markOfMastery"_s, metrics.markOfMastery);
    json.insert(u"marksOnGun"_s, metrics.marksOnGun);
    json.insert(u"isFirstBlood"_s, metrics.firstBlood);
    json.insert(u"achievementsCount"_s, metrics.achievements);
    json.insert(u"accuracy"_s, BattleRatios::percentText(metrics.accuracy()));
    json.insert(u"penetrationRatio"_s, BattleRatios::percentText(metrics.penetration()));
    json.insert(u"avgDmgPerPen"_s, int(metrics.damagePerPenetration()));
    json.insert(u"combinedContribution"_s, metrics.combinedContribution());
    return json;
}

QVariantMap recordedMetrics(const RecordedBattle::Metrics& recorded)
{
    QVariantMap json;
    insertVehicle(json, recorded.vehicle);
    json.insert(u"totalDamageDealt"_s, recorded.figures.damageDealt);
    json.insert(u"damageReceived"_s, recorded.figures.damageReceived);
    json.insert(u"kills"_s, recorded.figures.kills);
    json.insert(u"team"_s, recorded.figures.team);
    return json;
}

QVariantMap behavior(const ParsedReplay& replay, const BattleMetrics& metrics, const BehaviorAssessment& assessment)
{
    QVariantMap advancedCombat = sectionOf(assessment.combat, combatFields);
    insertFields(advancedCombat, assessment.combat, advancedCombatFields);
    return {
        {u"performanceGrade"_s, gradeText(assessment.grade)},
        {u"detailedBehavior"_s, BehaviorTexts::playStyleText(assessment.style)},
        {u"advancedTacticalPatterns"_s, sectionOf(assessment.profile, profileFields)},
        {u"roleEffectiveness"_s, sectionOf(assessment.roles, roleFields)},
        {u"timeBasedAnalysis"_s, sectionOf(assessment.phases, phaseFields)},
        {u"combatEfficiency"_s, sectionOf(assessment.combat, combatFields)},
        {u"teamInteraction"_s, sectionOf(assessment.team, teamFields)},
        {u"weaknessAnalysis"_s, weaknessSection(assessment.weaknesses)},
        {u"advancedCombatEfficiency"_s, advancedCombat},
        {u"teamSynergy"_s, sectionOf(assessment.team, synergyFields)},
        {u"mapAnalysis"_s, mapSection(assessment)},
        {u"positioning"_s, positioningSection()},
        {u"machineLearning"_s, machineLearningSection(assessment.model)},
        {u"historicalComparison"_s, historySection(metrics)},
        {u"performancePrediction"_s, predictionSection(assessment)},
        {u"detailedReport"_s, detailedReportSection(replay, metrics)},
    };
}

} // namespace AnalysisJson
