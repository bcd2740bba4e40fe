/*
 * Runs every replay in the replays folder through parsing, metrics, behaviour assessment and
 * recommendations, then checks that the judgements built on them agree with each other and with
 * the raw results. initTestCase fills m_battles once through judgedBattles, and every slot only
 * reads that list, so each slot relies on it having run first. spokenVerdicts gathers each figure
 * a battle's words praise or fault. gradeOfWn8 and countByHand recompute the grade and the team
 * ranks on their own, for comparison with the assessment.
 */
#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/recommender/recommendationrules.h"
#include "analysis/recommender/recommendersystem.h"
#include "analysis/summary/summarizebattle.h"
#include "profile/profileaggregation.h"
#include "profile/profileinsights.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One replay kept beside what each stage made of it, so a failed check can name its file and later
// slots reuse the parsed replay without parsing again.
struct JudgedBattle
{
    QString file;
    ParsedReplay replay;
    BattleMetrics metrics;
    BehaviorAssessment assessment;
    QList<Recommendation> remarks;
};

// Every real battle with results, judged as the report judges it.
QList<JudgedBattle> judgedBattles()
{
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    QList<JudgedBattle> battles;
    for (const QString& file : folder.entryList({u"*.wotreplay"_s}, QDir::Files, QDir::Name)) {
        const std::optional<ParsedReplay> replay = ReplayParser().parseReplay(folder.filePath(file));
        // A replay that does not parse, or yields no metrics, is dropped without notice; the size
        // check in initTestCase keeps such drops from emptying the run.
        if (!replay)
            continue;
        const std::optional<BattleMetrics> metrics = calculateMetrics(*replay);
        if (!metrics)
            continue;
        // Remarks start empty and are filled next, because recommend reads the metrics and
        // assessment already stored in the battle.
        JudgedBattle battle{file, *replay, *metrics, assessBehavior(*replay, *metrics), {}};
        battle.remarks = recommend(battle.metrics, battle.assessment);
        battles.append(battle);
    }
    return battles;
}

// Each verdict a battle's words give a figure: its strengths and weaknesses, its play style's praise and the verdicts
// each of its remarks speaks of.
QList<NamedVerdict> spokenVerdicts(const JudgedBattle& battle)
{
    const WeaknessAnalysis& weaknesses = battle.assessment.weaknesses;
    QList<NamedVerdict> spoken;
    for (const JudgedFigure figure : weaknesses.primaryWeaknesses + weaknesses.secondaryWeaknesses)
        spoken.append({figure, Verdict::Weak});
    for (const JudgedFigure figure : weaknesses.strengths)
        spoken.append({figure, Verdict::Strong});
    // A style that uses cover and armour, or supports the team, praises those figures as surely as
    // a listed strength, so a weakness on the same figure still counts as a contradiction.
    if (battle.assessment.style.usesCoverAndArmour)
        spoken.append({JudgedFigure::Armour, Verdict::Strong});
    if (battle.assessment.style.supportsTeam)
        spoken.append({JudgedFigure::TeamSupport, Verdict::Strong});
    // Only rules whose remark was actually given speak; within a rule, empty entries carry no
    // verdict.
    for (const FigureRemark& rule : figureRemarks()) {
        if (!battle.remarks.contains(rule.remark))
            continue;
        for (const std::optional<NamedVerdict>& named : rule.verdicts) {
            if (named)
                spoken.append(*named);
        }
    }
    return spoken;
}

// The published WN8 bands on the eight grades, best first.
PerformanceGrade gradeOfWn8(double wn8)
{
    // Floors run from highest to lowest, so the first one the rating reaches wins: 2450 is
    // Reference, 1599 misses 1600 and lands on Decent at 1200, and anything under 450 falls
    // through to Terrible.
    const std::pair<double, PerformanceGrade> floors[] = {
        {2450, PerformanceGrade::Reference}, {2000, PerformanceGrade::VeryGood}, {1600, PerformanceGrade::Good},
        {1200, PerformanceGrade::Decent},    {900, PerformanceGrade::Average},   {650, PerformanceGrade::BelowAverage},
        {450, PerformanceGrade::Poor},
    };
    for (const auto& [floor, grade] : floors) {
        if (wn8 >= floor)
            return grade;
    }
    return PerformanceGrade::Terrible;
}

// Ranks and shares counted straight from the results' vehicles.
struct HandCounted
{
    // Ranks start at 1 and each teammate strictly ahead adds one, so a tie with the recorder does
    // not push it down.
    int teamSize = 0;
    int damageRank = 1;
    int experienceRank = 1;
    double damageShare = 0;
    double killShare = 0;
};

std::optional<HandCounted> countByHand(const ParsedReplay& replay)
{
    // The recorder is the vehicle whose account matches the replay's player; when either id is
    // missing there is no recorder, and the assessment is then expected to have no team part
    // either.
    const auto recorder = std::find_if(replay.vehicles.cbegin(), replay.vehicles.cend(), [&](const ReplayVehicle& v) {
        return v.accountId && replay.playerId && *v.accountId == *replay.playerId;
    });
    if (recorder == replay.vehicles.cend())
        return std::nullopt;
    HandCounted counted;
    double teamDamage = 0;
    double teamKills = 0;
    for (const ReplayVehicle& vehicle : replay.vehicles) {
        // Only vehicles with an account on the recorder's team count; the recorder itself is
        // summed but never ranks ahead of itself.
        if (!vehicle.accountId || vehicle.team != recorder->team)
            continue;
        ++counted.teamSize;
        teamDamage += vehicle.damageDealt;
        teamKills += vehicle.kills;
        counted.damageRank += vehicle.damageDealt > recorder->damageDealt ? 1 : 0;
        counted.experienceRank += vehicle.xp > recorder->xp ? 1 : 0;
    }
    // Shares are percentages of the team's totals, so 1500 of 6000 damage is 25, and a team with
    // nothing dealt or killed gives 0 rather than dividing by zero.
    counted.damageShare = teamDamage > 0 ? 100 * recorder->damageDealt / teamDamage : 0;
    counted.killShare = teamKills > 0 ? 100 * recorder->kills / teamKills : 0;
    return counted;
}

void verifyApart(const ProfileInsights::Extremes& extremes, const char* ranking, const QString& player)
{
    // The message is built whether the check holds or not: it must not read a best that is not there.
    const QString best = extremes.best.value_or(QString());
    // Passes when either end is missing; fails only when both exist and name the same key.
    QVERIFY2(!extremes.best || !extremes.weakest || best != *extremes.weakest,
             qPrintable(player + u": "_s + QLatin1String(ranking) + u" best and weakest "_s + best));
}

} // namespace

// A report loses the reader's trust when it praises and condemns the same thing: on every real battle and every
// profile built from them, no figure is called both good and weak, the grade agrees with the battle's WN8 and the
// overall rating with the grade.
class TestJudgementsAgree final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noFigureIsBothGoodAndWeak();
    void theGradeIsTheBandOfTheBattlesWn8();
    void theTeamPartIsCountedFromTheResults();
    void profilesNameNoKeyBothBestAndWeakest();

private:
    QList<JudgedBattle> m_battles;
};

void TestJudgementsAgree::initTestCase()
{
    m_battles = judgedBattles();
    // At least five judged battles must remain, so the checks below cannot pass on an empty or
    // unreadable folder.
    QVERIFY(m_battles.size() >= 5);
}

void TestJudgementsAgree::noFigureIsBothGoodAndWeak()
{
    for (const JudgedBattle& battle : std::as_const(m_battles)) {
        QSet<int> weak;
        QSet<int> strong;
        for (const NamedVerdict& spoken : spokenVerdicts(battle)) {
            if (spoken.verdict == Verdict::Weak)
                weak.insert(int(spoken.figure));
            else if (spoken.verdict == Verdict::Strong)
                strong.insert(int(spoken.figure));
        }
        QVERIFY2(!weak.intersects(strong), qPrintable(battle.file));
        const bool topGrade = battle.assessment.grade == PerformanceGrade::Reference ||
                              battle.assessment.grade == PerformanceGrade::VeryGood;
        // A battle graded in the top two bands must not call its damage weak.
        QVERIFY2(!(topGrade && weak.contains(int(JudgedFigure::Damage))), qPrintable(battle.file));
    }
}

void TestJudgementsAgree::theGradeIsTheBandOfTheBattlesWn8()
{
    for (const JudgedBattle& battle : std::as_const(m_battles)) {
        QVERIFY2(battle.assessment.rating, qPrintable(battle.file));
        const double wn8 = battle.assessment.rating->wn8;
        QCOMPARE(battle.assessment.grade, gradeOfWn8(wn8));
        const std::optional<double> overall = battle.assessment.weaknesses.overallRating;
        QVERIFY(overall);
        const double eighth = 100.0 / 8;
        // With g the grade's integer value, the overall rating must lie from 12.5 × (7 − g) to
        // 12.5 more: value 0 means 87.5 to 100 and value 7 means 0 to 12.5, both edges included.
        const double floor = eighth * (7 - static_cast<int>(battle.assessment.grade));
        QVERIFY2(*overall >= floor && *overall <= floor + eighth, qPrintable(battle.file));
    }
}

void TestJudgementsAgree::theTeamPartIsCountedFromTheResults()
{
    for (const JudgedBattle& battle : std::as_const(m_battles)) {
        const std::optional<HandCounted> counted = countByHand(battle.replay);
        const std::optional<TeamContribution>& part = battle.assessment.teamContribution;
        // The assessment and the hand count must agree on whether the recorder was found at all.
        QCOMPARE(part.has_value(), counted.has_value());
        if (!part)
            continue;
        QCOMPARE(part->teamSize, counted->teamSize);
        QCOMPARE(part->damageRank, counted->damageRank);
        QCOMPARE(part->experienceRank, counted->experienceRank);
        QVERIFY(qAbs(part->damageShare - counted->damageShare) < 1e-9);
        QVERIFY(qAbs(part->killShare - counted->killShare) < 1e-9);
        // The WN8 rank is not counted by hand; it only has to exist and lie between 1 and the team
        // size.
        QVERIFY(part->wn8Rank && *part->wn8Rank >= 1 && *part->wn8Rank <= part->teamSize);
    }
}

void TestJudgementsAgree::profilesNameNoKeyBothBestAndWeakest()
{
    QList<BattleSummary> summaries;
    // A profile of every battle whoever played it, so the extremes are also checked on the widest
    // mix of battles.
    PlayerStats everyone;
    everyone.name = u"everyone"_s;
    for (const JudgedBattle& battle : std::as_const(m_battles)) {
        summaries.append(summarizeBattle(battle.replay));
        ProfileAggregation::addBattle(everyone, summaries.last());
    }
    QMap<QString, PlayerStats> profiles = ProfileAggregation::aggregatePlayers(summaries);
    profiles.insert(everyone.name, everyone);
    for (const PlayerStats& stats : std::as_const(profiles)) {
        verifyApart(ProfileInsights::classesByDamage(stats), "classes", stats.name);
        verifyApart(ProfileInsights::tiersByDamage(stats), "tiers", stats.name);
        verifyApart(ProfileInsights::mapsByWinRate(stats), "maps by wins", stats.name);
        verifyApart(ProfileInsights::mapsByDamage(stats), "maps by damage", stats.name);
        // Praising survival needs at least 60 percent of battles survived: 6 of 10 passes, 5 of 10
        // would fail.
        if (ProfileInsights::praisesSurvival(stats))
            QVERIFY(stats.survived * 100.0 / stats.battles >= 60);
    }
}

QTEST_GUILESS_MAIN(TestJudgementsAgree)
#include "tst_judgementsagree.moc"
