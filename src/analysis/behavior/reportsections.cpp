#include "analysis/behavior/reportsections.h"

#include "analysis/behavior/behaviorkeys.h"
#include "analysis/behavior/reporttext.h"
#include "analysis/metrics/metrickeys.h"
#include "replay/replaykeys.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

enum class TextForm
{
    Percent,
    Whole
};

template <typename Record> struct Field
{
    QStringView key;
    double Record::*value;
    TextForm form = TextForm::Percent;
};

constexpr Field<BehaviorProfile> profileFields[] = {
    {u"aggressiveness", &BehaviorProfile::aggressiveness},
    {u"defensiveness", &BehaviorProfile::defensiveness},
    {u"supportiveness", &BehaviorProfile::supportiveness},
    {u"positioning", &BehaviorProfile::positioning},
    {u"mapControl", &BehaviorProfile::mapControl},
    {u"initiative", &BehaviorProfile::initiative},
    {u"adaptability", &BehaviorProfile::adaptability},
    {u"riskTaking", &BehaviorProfile::riskTaking},
    {u"patience", &BehaviorProfile::patience},
    {u"decisionMaking", &BehaviorProfile::decisionMaking},
    {u"resourceManagement", &BehaviorProfile::resourceManagement},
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
    {u"earlyGame", &TimeBasedAnalysis::earlyGame},
    {u"midGame", &TimeBasedAnalysis::midGame},
    {u"lateGame", &TimeBasedAnalysis::lateGame},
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
    {u"criticalHitRate", &CombatEfficiency::criticalHitRate},
    {u"moduleDamage", &CombatEfficiency::moduleDamage},
    {u"crewDamage", &CombatEfficiency::crewDamage},
    {u"fireRate", &CombatEfficiency::fireRate},
    {u"reloadEfficiency", &CombatEfficiency::reloadEfficiency},
};

constexpr Field<TeamInteraction> teamFields[] = {
    {u"communication", &TeamInteraction::communication},
    {u"coordination", &TeamInteraction::coordination},
    {u"leadership", &TeamInteraction::leadership},
    {u"adaptability", &TeamInteraction::adaptability},
};

constexpr Field<TeamInteraction> synergyFields[] = {
    {u"coordination", &TeamInteraction::coordination},
    {u"communication", &TeamInteraction::communication},
    {u"leadership", &TeamInteraction::leadership},
    {u"adaptability", &TeamInteraction::adaptability},
    {u"roleFlexibility", &TeamInteraction::roleFlexibility},
    {u"supportReadiness", &TeamInteraction::supportReadiness},
    {u"initiative", &TeamInteraction::initiative},
    {u"conflictResolution", &TeamInteraction::conflictResolution},
    {u"resourceSharing", &TeamInteraction::resourceSharing},
    {u"tacticalAwareness", &TeamInteraction::tacticalAwareness},
};

QString formatted(double value, TextForm form)
{
    return form == TextForm::Whole ? ReportText::whole(value) : ReportText::percent(value);
}

template <typename Record, std::size_t N>
void insertFields(QVariantMap& section, const Record& record, const Field<Record> (&fields)[N])
{
    for (const Field<Record>& field : fields)
        section.insert(field.key.toString(), formatted(record.*field.value, field.form));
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

} // namespace

namespace ReportSections {

QVariantMap tacticalPatterns(const BehaviorProfile& profile)
{
    return sectionOf(profile, profileFields);
}

QVariantMap roleEffectiveness(const RoleEffectiveness& roles)
{
    return sectionOf(roles, roleFields);
}

QVariantMap timeBasedAnalysis(const TimeBasedAnalysis& phases)
{
    return sectionOf(phases, phaseFields);
}

QVariantMap combatEfficiency(const CombatEfficiency& combat)
{
    return sectionOf(combat, combatFields);
}

QVariantMap advancedCombatEfficiency(const CombatEfficiency& combat)
{
    QVariantMap section = sectionOf(combat, combatFields);
    insertFields(section, combat, advancedCombatFields);
    return section;
}

QVariantMap teamInteraction(const TeamInteraction& team)
{
    return sectionOf(team, teamFields);
}

QVariantMap teamSynergy(const TeamInteraction& team)
{
    return sectionOf(team, synergyFields);
}

QVariantMap weaknessAnalysis(const WeaknessAnalysis& weaknesses)
{
    return {
        {BehaviorKeys::primaryWeaknesses, weaknesses.primaryWeaknesses},
        {BehaviorKeys::secondaryWeaknesses, weaknesses.secondaryWeaknesses},
        {BehaviorKeys::improvementAreas, weaknesses.improvementAreas},
        {BehaviorKeys::overallRating, ReportText::percent(weaknesses.overallRating)},
    };
}

QVariantMap mapAnalysis(const QString& mapName, const QString& mapType)
{
    return {
        {BehaviorKeys::mapName, mapName},
        {BehaviorKeys::mapType, mapType},
        {u"effectiveness"_s, ReportText::percent(0)},
        {u"preferredZone"_s, unknownText()},
        {u"averagePosition"_s, ReportText::oneDecimal(0)},
    };
}

QVariantMap positioning()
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

QVariantMap machineLearning(const PredictionModel& model)
{
    return {
        {u"predictionAccuracy"_s, ReportText::percent(model.predictionAccuracy)},
        {u"importantFeatures"_s, model.importantFeatures},
    };
}

QVariantMap detailedReport(const QVariantMap& replay, const QVariantMap& metrics)
{
    const QVariant unknownName = u"Невідомо"_s;
    return {
        {u"summary"_s, u"Детальний звіт про поведінку гравця"_s},
        {u"timestamp"_s, QDateTime::currentDateTime().toString(Qt::TextDate)},
        {u"playerName"_s, replay.value(ReplayKeys::playerName, unknownName)},
        {u"vehicleName"_s, metrics.value(MetricKeys::cleanVehicleName, unknownName)},
    };
}

} // namespace ReportSections
