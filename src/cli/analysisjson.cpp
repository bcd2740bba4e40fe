/*
 * Builds QVariantMap trees for JSON output from a parsed replay, its battle figures and its
 * behaviour assessment. Most score sections come from constant tables of Field entries, each
 * pairing a key with a pointer to a double member, so one loop writes a whole section. Entries
 * without a member, and figures the replay does not give, are written as null rather than left
 * out. Each public function returns one independent part, and behavior() gathers all behaviour
 * sections into one map.
 */
#include "cli/analysisjson.h"

#include "analysis/behavior/behaviordescription.h"
#include "analysis/metrics/battleratios.h"
#include "analysis/metrics/replayidentity.h"
#include "gamedata/arenagrid.h"
#include "gamewords/gradenames.h"
#include "replay/battleclock.h"
#include "replay/replaykeys.h"
#include "report/behaviortexts.h"
#include "report/numbertext.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace AnalysisJson {

namespace {

// Shared by metrics() and recordedMetrics(), so both name the vehicle with the same keys. The
// class goes out as its tag, and the match kind as its name.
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

// Chooses the writer for a field's double: Percent uses ReportText::percent, Whole uses
// ReportText::whole.
enum class TextForm
{
    Percent,
    Whole
};

// One leaf of a section: a score of a record, or a score that no formula gives (written as null).
template <typename Record> struct Field
{
    QStringView key;
    // A null pointer marks a key with no formula, which insertFields() writes as null. The default
    // form is Percent, so only entries naming a third member, such as damagePerShot, are written
    // whole.
    const double Record::*value = nullptr;
    TextForm form = TextForm::Percent;
};

// Gives the key with a null member pointer, leaving the form at its Percent default, which is
// never read for such an entry.
template <typename Record> constexpr Field<Record> noFormula(QStringView key)
{
    return {key, nullptr};
}

// Table order sets only insertion order. QVariantMap is sorted by key, so the output lists keys
// alphabetically whatever the order here.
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

// behavior() inserts these into a map already holding combatFields, so advancedCombatEfficiency
// carries both sets.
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

// Every entry lacks a formula, so teamInteraction is always a map of four nulls. synergyFields
// repeats those keys beside the measured ones.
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
    // Writes into an existing map, and QMap::insert replaces a key already there, so later tables
    // win on shared keys.
    for (const Field<Record>& field : fields) {
        if (!field.value) {
            section.insert(field.key.toString(), QVariant());
            continue;
        }
        const double value = record.*field.value;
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

// A figure nothing measures, or one the replay does not give (a battle without positions).
QVariant notMeasured()
{
    return QVariant();
}

// Improvement areas are derived from the primary weaknesses only. overallRating is null when the
// assessment carries none.
QVariantMap weaknessSection(const WeaknessAnalysis& weaknesses)
{
    return {
        {u"primaryWeaknesses"_s, BehaviorTexts::weaknessTexts(weaknesses.primaryWeaknesses)},
        {u"secondaryWeaknesses"_s, BehaviorTexts::weaknessTexts(weaknesses.secondaryWeaknesses)},
        {u"improvementAreas"_s, BehaviorTexts::improvementAreas(weaknesses.primaryWeaknesses)},
        {u"strengths"_s, BehaviorTexts::strengthTexts(weaknesses.strengths)},
        {u"overallRating"_s,
         weaknesses.overallRating ? QVariant(ReportText::percent(*weaknesses.overallRating)) : notMeasured()},
    };
}

QVariant squareOrNull(const std::optional<GridSquare>& square)
{
    return square ? QVariant(ArenaGrid::squareName(*square)) : notMeasured();
}

QVariant metresOrNull(const std::optional<double>& metres)
{
    return metres ? QVariant(ReportText::twoDecimals(*metres)) : notMeasured();
}

QVariantMap mapSection(const QString& mapName, const QString& mapType,
                       const std::optional<PositionalFigures>& positions)
{
    // effectiveness is always null. The two squares are null without positions, or when the figure
    // holds no square.
    return {
        {u"mapName"_s, mapName},
        {u"mapType"_s, mapType},
        {u"effectiveness"_s, notMeasured()},
        {u"preferredZone"_s, positions ? squareOrNull(positions->preferredZone) : notMeasured()},
        {u"averagePosition"_s, positions ? squareOrNull(positions->averagePosition.square) : notMeasured()},
    };
}

// Where he was destroyed: the square and the world metres; nothing when he survived.
QVariant destructionOf(const std::optional<ArenaPlace>& place)
{
    // Null when he survived. Otherwise x and z are written even when the square itself is null.
    if (!place)
        return notMeasured();
    return QVariantMap{
        {u"square"_s, squareOrNull(place->square)},
        {u"x"_s, ReportText::twoDecimals(place->x)},
        {u"z"_s, ReportText::twoDecimals(place->z)},
    };
}

// The average position's x and z are world metres east and north, y its height.
void insertPositions(QVariantMap& section, const PositionalFigures& positions)
{
    // The output's y is the average position's height, not a ground coordinate.
    section.insert(u"x"_s, ReportText::twoDecimals(positions.averagePosition.x));
    section.insert(u"y"_s, ReportText::twoDecimals(positions.averagePosition.height));
    section.insert(u"z"_s, ReportText::twoDecimals(positions.averagePosition.z));
    section.insert(u"distanceToEnemies"_s, metresOrNull(positions.distanceToEnemies));
    section.insert(u"distanceToAllies"_s, metresOrNull(positions.distanceToAllies));
    section.insert(u"zone"_s, squareOrNull(positions.preferredZone));
    section.insert(u"distanceDriven"_s, ReportText::whole(positions.distanceDriven));
    section.insert(u"averageSpeed"_s, ReportText::oneDecimal(positions.averageSpeed));
    section.insert(u"nearOwnBase"_s, ReportText::percent(positions.nearOwnBase));
    section.insert(u"destroyedAt"_s, destructionOf(positions.destroyedAt));
    // Without thirds, the four shares keep the nulls set by positioningSection().
    if (const std::optional<MapThirds>& thirds = positions.thirds) {
        section.insert(u"mapPosition"_s, ReportText::percent(thirds->enemy));
        section.insert(u"ownThird"_s, ReportText::percent(thirds->own));
        section.insert(u"middleThird"_s, ReportText::percent(thirds->middle));
        section.insert(u"enemyThird"_s, ReportText::percent(thirds->enemy));
    }
}

// Every key is present; what the battle does not measure is null. "mapPosition" is the share of his time in the
// enemy's third.
QVariantMap positioningSection(const std::optional<PositionalFigures>& positions)
{
    QVariantMap section;
    // Every key is first set to null, so insertPositions() overwrites only what it measures.
    // coverUsage and mobility are never written there and so stay null.
    for (const QString& key : {u"x"_s, u"y"_s, u"z"_s, u"distanceToEnemies"_s, u"distanceToAllies"_s, u"mapPosition"_s,
                               u"zone"_s, u"coverUsage"_s, u"mobility"_s, u"distanceDriven"_s, u"averageSpeed"_s,
                               u"nearOwnBase"_s, u"ownThird"_s, u"middleThird"_s, u"enemyThird"_s, u"destroyedAt"_s})
        section.insert(key, notMeasured());
    if (positions)
        insertPositions(section, *positions);
    return section;
}

QVariant percentOrNull(const std::optional<double>& value)
{
    return value ? QVariant(ReportText::percent(*value)) : QVariant();
}

// The phases' shares of the damage dealt, with their bounds in seconds of the battle's clock.
QVariantMap phaseSection(const BehaviorAssessment& assessment)
{
    // clutchFactor comes from phaseFields. The three shares are null when damagePhases is absent,
    // while the two bounds are constants and always written.
    QVariantMap section = sectionOf(assessment.phases, phaseFields);
    const std::optional<DamagePhases>& phases = assessment.damagePhases;
    section.insert(u"earlyGame"_s, percentOrNull(phases ? std::optional(phases->earlyGame) : std::nullopt));
    section.insert(u"midGame"_s, percentOrNull(phases ? std::optional(phases->midGame) : std::nullopt));
    section.insert(u"lateGame"_s, percentOrNull(phases ? std::optional(phases->lateGame) : std::nullopt));
    section.insert(u"earlyGameEndSeconds"_s, DamagePhases::earlyGameEnd);
    section.insert(u"lateGameStartSeconds"_s, DamagePhases::lateGameStart);
    return section;
}

// No model of the battle's outcome has been fitted and measured on real battles: nothing to claim.
QVariantMap machineLearningSection()
{
    return {
        {u"predictionAccuracy"_s, notMeasured()},
        {u"importantFeatures"_s, QStringList()},
    };
}

QString basisCode(HistoricalComparison::Basis basis)
{
    return basis == HistoricalComparison::Basis::OwnBattles ? u"ownBattles"_s : u"vehicleAverage"_s;
}

QVariantMap historyRecommendations(const WeaknessAnalysis& weaknesses)
{
    const QStringList areas = BehaviorTexts::improvementAreas(weaknesses.primaryWeaknesses);
    const QStringList keys{u"primary"_s, u"secondary"_s, u"tertiary"_s};
    QVariantMap recommendations;
    // Writes at most three keys and stops at the shorter list. Two areas give primary and
    // secondary only, and none give an empty map.
    for (qsizetype i = 0; i < keys.size() && i < areas.size(); ++i)
        recommendations.insert(keys[i], areas[i]);
    return recommendations;
}

// The battle's damage against the player's own battles in the vehicle, else the vehicle's average player; the grade
// is the battle's own.
QVariantMap historySection(const BehaviorAssessment& assessment)
{
    QVariantMap section{
        {u"performanceGrade"_s, gradeText(assessment.grade)},
        {u"recommendations"_s, historyRecommendations(assessment.weaknesses)},
        {u"damageDeviation"_s, notMeasured()},
        {u"vsAverageDamage"_s, notMeasured()},
        {u"basis"_s, notMeasured()},
    };
    // The three preset nulls are replaced only when a comparison exists. battles and
    // standardDeviation are added only for OwnBattles and are absent, not null, for the vehicle
    // average.
    if (const std::optional<HistoricalComparison>& history = assessment.history) {
        section.insert(u"damageDeviation"_s, ReportText::percent(history->damageDeviation));
        section.insert(u"vsAverageDamage"_s, ReportText::whole(history->averageDamage));
        section.insert(u"basis"_s, basisCode(history->basis));
        if (history->basis == HistoricalComparison::Basis::OwnBattles) {
            section.insert(u"battles"_s, history->battles);
            section.insert(u"standardDeviation"_s, ReportText::whole(history->standardDeviation));
        }
    }
    return section;
}

// The chance of victory and what follows from it are null: no model of it has been fitted and measured on real
// battles. The player's own part in his team's battle stands beside them in "teamContribution".
QVariantMap predictionSection(const BehaviorAssessment& assessment)
{
    // Only expectedDamage can carry a value, written whole when the assessment has one.
    return {
        {u"winProbability"_s, notMeasured()},
        {u"winProbabilityAccuracy"_s, notMeasured()},
        {u"expectedDamage"_s,
         assessment.expectedDamage ? QVariant(ReportText::whole(*assessment.expectedDamage)) : notMeasured()},
        {u"riskLevel"_s, notMeasured()},
        {u"recommendedStrategy"_s, notMeasured()},
    };
}

QVariant averageWn8Of(const TeamTotals& totals)
{
    // Rounded to a whole number with qRound64.
    return totals.averageWn8 ? QVariant(qRound64(*totals.averageWn8)) : notMeasured();
}

QVariantMap teamTotals(const TeamTotals& totals)
{
    return {
        {u"team"_s, totals.team},
        {u"players"_s, totals.players},
        {u"damage"_s, qRound64(totals.damage)},
        {u"kills"_s, qRound64(totals.kills)},
        {u"averageWn8"_s, averageWn8Of(totals)},
    };
}

// Ranks count from 1, the best of the team; shares are percents with one decimal.
QVariant teamContributionSection(const std::optional<TeamContribution>& contribution)
{
    if (!contribution)
        return notMeasured();
    const TeamContribution& part = *contribution;
    return QVariantMap{
        {u"damageRank"_s, part.damageRank},
        {u"experienceRank"_s, part.experienceRank},
        {u"wn8Rank"_s, part.wn8Rank ? QVariant(*part.wn8Rank) : notMeasured()},
        {u"teamSize"_s, part.teamSize},
        {u"damageShare"_s, qRound(part.damageShare * 10) / 10.0},
        {u"killShare"_s, qRound(part.killShare * 10) / 10.0},
        {u"ownTeam"_s, teamTotals(part.own)},
        {u"enemyTeam"_s, teamTotals(part.enemy)},
    };
}

QVariantMap detailedReportSection(const ParsedReplay& replay, const BattleMetrics& metrics)
{
    // The timestamp is the moment of export, not of the battle. The player name falls back to
    // "Невідомо" when the replay's blocks lack it.
    return {
        {u"summary"_s, u"Детальний звіт про поведінку гравця"_s},
        {u"timestamp"_s, QDateTime::currentDateTime().toString(Qt::TextDate)},
        {u"playerName"_s, replay.blocks.value(ReplayKeys::playerName, u"Невідомо"_s)},
        {u"vehicleName"_s, metrics.vehicle.name},
    };
}

// The bands' codes, worst first, in the enums' order.
const QString wn8BandCodes[] = {u"veryBad"_s, u"bad"_s,      u"belowAverage"_s, u"average"_s, u"aboveAverage"_s,
                                u"good"_s,    u"veryGood"_s, u"great"_s,        u"unicum"_s,  u"superUnicum"_s};
const QString efficiencyBandCodes[] = {u"veryBad"_s, u"bad"_s, u"average"_s, u"good"_s, u"veryGood"_s, u"unicum"_s};

QVariant roundedOrNull(const std::optional<BattleRating>& rating, double BattleRating::*figure)
{
    // The member pointer picks wn8 or efficiency. The value is null when the player has no rating
    // and otherwise rounded to a whole number.
    return rating ? QVariant(qRound64((*rating).*figure)) : QVariant();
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
    json.insert(u"credits"_s, metrics.economy.credits);
    json.insert(u"spotted"_s, metrics.spotted);
    json.insert(u"shots"_s, metrics.shots);
    json.insert(u"hits"_s, metrics.hits);
    json.insert(u"piercings"_s, metrics.piercings);
    json.insert(u"potentialDamageReceived"_s, metrics.potential);
    json.insert(u"originalCredits"_s, metrics.economy.baseCredits);
    json.insert(u"originalXP"_s, metrics.originalXP);
    json.insert(u"freeXP"_s, metrics.freeXP);
    json.insert(u"team"_s, metrics.team);
    json.insert(u"health"_s, metrics.health);
    json.insert(u"deathReason"_s, metrics.deathReason);
    json.insert(u"markOfMastery"_s, metrics.markOfMastery);
    json.insert(u"marksOnGun"_s, metrics.marksOnGun);
    json.insert(u"isFirstBlood"_s, metrics.firstBlood);
    json.insert(u"achievementsCount"_s, metrics.achievements);
    // Accuracy and penetration are written as percent texts. avgDmgPerPen is cut toward zero by
    // int(), so 312.8 becomes 312.
    json.insert(u"accuracy"_s, BattleRatios::percentText(metrics.accuracy()));
    json.insert(u"penetrationRatio"_s, BattleRatios::percentText(metrics.penetration()));
    json.insert(u"avgDmgPerPen"_s, int(metrics.damagePerPenetration()));
    json.insert(u"combinedContribution"_s, metrics.combinedContribution());
    return json;
}

QVariantMap recordedMetrics(const RecordedBattle::Metrics& recorded)
{
    // Carries only the few figures a recorded battle keeps: vehicle, damage dealt and received,
    // kills and team.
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
    // advancedCombat starts as the combat section and gains the advanced fields. combatEfficiency
    // below is built again from combatFields alone.
    QVariantMap advancedCombat = sectionOf(assessment.combat, combatFields);
    insertFields(advancedCombat, assessment.combat, advancedCombatFields);
    return {
        {u"performanceGrade"_s, gradeText(assessment.grade)},
        {u"detailedBehavior"_s, BehaviorTexts::playStyleText(assessment.style)},
        {u"advancedTacticalPatterns"_s, sectionOf(assessment.profile, profileFields)},
        {u"roleEffectiveness"_s, sectionOf(assessment.roles, roleFields)},
        {u"timeBasedAnalysis"_s, phaseSection(assessment)},
        {u"combatEfficiency"_s, sectionOf(assessment.combat, combatFields)},
        {u"teamInteraction"_s, sectionOf(assessment.team, teamFields)},
        {u"weaknessAnalysis"_s, weaknessSection(assessment.weaknesses)},
        {u"advancedCombatEfficiency"_s, advancedCombat},
        {u"teamSynergy"_s, sectionOf(assessment.team, synergyFields)},
        {u"mapAnalysis"_s,
         mapSection(ReplayIdentity::mapName(replay, u"Unknown"_s), assessment.mapType, assessment.positions)},
        {u"positioning"_s, positioningSection(assessment.positions)},
        {u"machineLearning"_s, machineLearningSection()},
        {u"historicalComparison"_s, historySection(assessment)},
        {u"performancePrediction"_s, predictionSection(assessment)},
        {u"teamContribution"_s, teamContributionSection(assessment.teamContribution)},
        {u"detailedReport"_s, detailedReportSection(replay, metrics)},
    };
}

QVariantMap recordedBehavior(const ParsedReplay& replay, const std::optional<PositionalFigures>& positions)
{
    // The map name is looked up in the shown form, but the map type is derived from the English
    // name. Both fall back to "Unknown".
    const QString unknownMap = u"Unknown"_s;
    const QString mapName = ReplayIdentity::mapName(replay, unknownMap);
    const QString mapType = mapTypeOf(ReplayIdentity::englishMapName(replay, unknownMap));
    return {
        {u"mapAnalysis"_s, mapSection(mapName, mapType, positions)},
        {u"positioning"_s, positioningSection(positions)},
    };
}

QVariantMap benchmark(const BattleRating& rating)
{
    return {
        {u"wn8"_s, qRound64(rating.wn8)},
        {u"efficiency"_s, qRound64(rating.efficiency)},
        {u"band"_s, wn8BandCodes[static_cast<int>(rating.wn8Band())]},
        {u"efficiencyBand"_s, efficiencyBandCodes[static_cast<int>(rating.efficiencyBand())]},
        {u"expectedDamage"_s, rating.expected.damage},
        {u"expectedSpot"_s, rating.expected.spot},
        {u"expectedFrag"_s, rating.expected.frag},
        {u"expectedDef"_s, rating.expected.def},
        {u"expectedWinRate"_s, rating.expected.winRate},
        {u"fromClassAverage"_s, rating.fromClassAverage},
    };
}

QVariantMap economy(const BattleEconomy& economy)
{
    // A missing cost is null, and net is null whenever economy.net() gives no value.
    const auto numberOrNull = [](const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); };
    return {
        {u"credits"_s, economy.credits},
        {u"repairCost"_s, numberOrNull(economy.repairCost)},
        {u"ammunitionCost"_s, numberOrNull(economy.ammunitionCost)},
        {u"consumablesCost"_s, numberOrNull(economy.consumablesCost)},
        {u"net"_s, numberOrNull(economy.net())},
    };
}

QVariantMap battle(const ParsedReplay& replay)
{
    const QDateTime foughtAt = ReplayIdentity::foughtAt(replay);
    const std::optional<int> length = battleClock(replay).lengthSeconds;
    // The date is null when the replay's time is invalid and otherwise written in ISO form. The
    // length is null when the battle clock has none.
    return {
        {u"date"_s, foughtAt.isValid() ? QVariant(foughtAt.toString(Qt::ISODate)) : QVariant()},
        {u"mode"_s, ReplayIdentity::gameplay(replay)},
        {u"lengthSeconds"_s, length ? QVariant(*length) : QVariant()},
    };
}

QVariantList players(const QList<PlayerRating>& players)
{
    QVariantList list;
    list.reserve(players.size());
    // One map per player in the given order. wn8 and efficiency are null for a player without a
    // rating.
    for (const PlayerRating& player : players) {
        list.append(QVariantMap{
            {u"name"_s, player.name},
            {u"vehicle"_s, player.vehicle.name},
            {u"team"_s, player.team},
            {u"wn8"_s, roundedOrNull(player.rating, &BattleRating::wn8)},
            {u"efficiency"_s, roundedOrNull(player.rating, &BattleRating::efficiency)},
        });
    }
    return list;
}

} // namespace AnalysisJson
