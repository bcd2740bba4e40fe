#include "report/reportdocument.h"

#include "analysis/battle/battleanalysis.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/metrics/replayidentity.h"
#include "analysis/metrics/tiernumerals.h"
#include "analysis/rating/battlerating.h"
#include "gamewords/battletypenames.h"
#include "gamewords/gameplaynames.h"
#include "gamewords/gradenames.h"
#include "gamewords/mapnames.h"
#include "localformat/localformat.h"
#include "pictures/outcomecolours.h"
#include "replay/battleclock.h"
#include "report/averagecomparison.h"
#include "report/battlemapsection.h"
#include "report/battletimeline.h"
#include "report/behaviortexts.h"
#include "report/enemytable.h"
#include "report/reportfragments.h"
#include "report/reportlook.h"
#include "report/reporttable.h"
#include "report/scoreboard.h"
#include "report/teamcontributionsection.h"

#include <QCoreApplication>

#include <span>

namespace ReportDocument {

namespace {
// The figures a result card can show, from a battle with results or from a recording.
struct CardFigures
{
    double damage = 0;
    double kills = 0;
    double assisted = 0;
    double blocked = 0;
    double received = 0;
};

struct StatCard
{
    const char* label; // translated where the card is drawn
    double CardFigures::*figure;
    AccentColour colour;
};

const AccentColour damageColour{QStringLiteral("#ffd166"), QStringLiteral("#8a5d00")};
const AccentColour killsColour{QStringLiteral("#ff7b7b"), QStringLiteral("#b22222")};
const AccentColour assistanceColour{QStringLiteral("#7be495"), QStringLiteral("#1e7b34")};
const AccentColour blockedColour{QStringLiteral("#a0aaff"), QStringLiteral("#3949ab")};

const StatCard statCards[] = {
    {QT_TRANSLATE_NOOP("ReportDocument", "Нанесено шкоди"), &CardFigures::damage, damageColour},
    {QT_TRANSLATE_NOOP("ReportDocument", "Знищено"), &CardFigures::kills, killsColour},
    {QT_TRANSLATE_NOOP("ReportDocument", "Допомога команді"), &CardFigures::assisted, assistanceColour},
    {QT_TRANSLATE_NOOP("ReportDocument", "Заблоковано шкоди"), &CardFigures::blocked, blockedColour},
};

// A battle without results has only what the stream shows.
const StatCard partialStatCards[] = {
    {QT_TRANSLATE_NOOP("ReportDocument", "Нанесено шкоди"), &CardFigures::damage, damageColour},
    {QT_TRANSLATE_NOOP("ReportDocument", "Отримано шкоди"), &CardFigures::received, OutcomeColours::defeat},
    {QT_TRANSLATE_NOOP("ReportDocument", "Знищено"), &CardFigures::kills, killsColour},
};

// The sub-lists of the weakness block, each under its heading.
struct WeaknessList
{
    QStringList items;
    QString heading;
};

// Everything one report reads. A battle whose recorder has no metrics shows its figures at 0; one without a
// behavior assessment shows none.
struct Sources
{
    bool hasDataError() const { return behavior && isDataError(behavior->grade); }

    const ParsedReplay& replay;
    const BattleAnalysis& analysis;
    const VehicleIdentity& vehicle;
    int team;
    CardFigures cards;
    const BattleMetrics* metrics; // null without results for the recorder
    const BehaviorAssessment* behavior;
    const QList<Recommendation>& recommendations;
    ReportMedium medium;
    const ReportLook& look = reportLook(medium);
};

// Every figure of the report, whatever its size, in the tables' one number style: 1234.5 -> "1,235", 3 -> "3".
QString number(double value)
{
    return ReportTable::groupedNumber(value);
}

CardFigures cardsOf(const BattleMetrics& metrics)
{
    return {metrics.damage, metrics.kills, metrics.assisted, metrics.blocked, 0};
}

CardFigures cardsOf(const RecordedBattle::Figures& figures)
{
    return {double(figures.damageDealt), double(figures.kills), 0, 0, double(figures.damageReceived)};
}

// The replay's own text, escaped; `fallback` where the replay leaves it empty.
QString replayText(const QString& text, const QString& fallback = QString())
{
    return (text.isEmpty() ? fallback : text).toHtmlEscaped();
}

// "IS-7 (рівень X)"; a vehicle of unknown tier shows its name alone.
QString vehicleText(const VehicleIdentity& vehicle)
{
    return vehicle.tier > 0 ? ReportFragments::vehicleWithTier().arg(vehicle.name, tierNumeral(vehicle.tier))
                            : vehicle.name;
}

// The recorder's local date and time, in the language's conventions: "23.12.2022 00:20".
QString dateText(const ParsedReplay& replay)
{
    const QDateTime foughtAt = ReplayIdentity::foughtAt(replay);
    return foughtAt.isValid() ? LocalFormat::dateTime(foughtAt) : ReportFragments::notAvailable;
}

// "Стандартний бій (Випадковий бій)"; the arena's kind alone for a replay that names no kind of battle. The arena's
// kind of a file that wrote its own is escaped.
QString modeText(const ParsedReplay& replay)
{
    const QString mode = GameplayNames::name(ReplayIdentity::gameplay(replay)).toHtmlEscaped();
    const std::optional<int> battleType = ReplayIdentity::battleType(replay);
    return battleType ? ReportFragments::modeWithType().arg(mode, BattleTypeNames::name(*battleType)) : mode;
}

// "05:17", as the battle's clock reads at its end; "щонайменше 06:49" where the recording stopped in the battle.
QString lengthText(const BattleClock& clock)
{
    if (!clock.lengthSeconds)
        return ReportFragments::notAvailable;
    const QString length = BattleTimeline::formatEventTime(float(*clock.lengthSeconds));
    return clock.lengthSource == ClockSource::RecordingEnd ? ReportFragments::recordedLength().arg(length) : length;
}

void appendGeneral(QString& html, const Sources& sources)
{
    html += ReportFragments::generalHeading().arg(sources.look.generalHeading) + ReportFragments::generalListOpen;
    html += ReportFragments::playerLine().arg(replayText(sources.replay.playerName));
    html += ReportFragments::serverLine().arg(replayText(sources.replay.serverName, ReportFragments::notAvailable));
    html += ReportFragments::dateLine().arg(dateText(sources.replay));
    html += ReportFragments::mapLine().arg(
        MapNames::shownName(sources.replay.mapTag,
                            ReplayIdentity::mapName(sources.replay, ReportFragments::notAvailable))
            .toHtmlEscaped());
    html += ReportFragments::modeLine().arg(modeText(sources.replay));
    html += ReportFragments::lengthLine().arg(lengthText(battleClock(sources.replay)));
    html += ReportFragments::vehicleLine().arg(vehicleText(sources.vehicle).toHtmlEscaped());

    // A draw (winner 0) or an unknown team gives no result line.
    const int winnerTeam = sources.replay.results ? sources.replay.results->winnerTeam : 0;
    const int team = sources.team;
    if (winnerTeam != 0 && team != 0)
        html += ReportFragments::resultLine().arg(
            winnerTeam == team ? ReportFragments::victory().arg(OutcomeColours::victory.on(sources.medium))
                               : ReportFragments::defeat().arg(OutcomeColours::defeat.on(sources.medium)));
    html += ReportFragments::listClose;
}

void appendCards(QString& html, const Sources& sources, std::span<const StatCard> cards)
{
    html += ReportFragments::resultsHeading().arg(sources.look.resultsHeading) + sources.look.cardsOpen;
    for (const StatCard& card : cards)
        appendStatCard(html, QCoreApplication::translate("ReportDocument", card.label),
                       number(sources.cards.*card.figure), card.colour.on(sources.medium), sources.medium);
    html += sources.look.cardsClose;
}

QString clanText(const QString& clan)
{
    return clan.isEmpty() ? ReportFragments::noClan() : clan.toHtmlEscaped();
}

// "playerID", else the account of the recorder's entry, told by his name (one 1.0.2 file writes "playerID" 0); 0 when
// neither is known.
quint64 recorderAccount(const ParsedReplay& replay)
{
    if (replay.playerId.value_or(0) != 0)
        return *replay.playerId;
    const ReplayVehicle* recorder = ReplayIdentity::recorderEntry(replay);
    return recorder ? recorder->accountId.value_or(0) : 0;
}

// The first vehicle in key order that carries the player's name decides, even
// when its clan is empty and a later one is not. In a replay with battle results
// the merged "vehicles" are the results' own and carry no names; the results'
// "players" (keyed by account id, with "name" and "clanAbbrev") name the clan there.
QString clanOf(const Sources& sources)
{
    const ParsedReplay& replay = sources.replay;
    for (const ReplayVehicle& vehicle : replay.vehicles) {
        if (vehicle.name == replay.playerName)
            return clanText(vehicle.clanAbbrev);
    }
    // Looked up by account id: in battles with anonymised players "name" is the
    // shown alias and only "realName" matches the replay's player name.
    if (!replay.results)
        return ReportFragments::noClan();
    const auto player = replay.results->players.constFind(recorderAccount(replay));
    return player == replay.results->players.cend() ? ReportFragments::noClan() : clanText(player->clanAbbrev);
}

void appendClanAndTeam(QString& html, const Sources& sources)
{
    html += ReportFragments::clanTeamLine().arg(clanOf(sources), QString::number(sources.team));
}

QString achievementsText(const BattleMetrics& metrics)
{
    QString text;
    if (metrics.markOfMastery >= 1 && metrics.markOfMastery <= 3)
        text += ReportFragments::masteryPart().arg(metrics.markOfMastery);
    if (metrics.firstBlood)
        text += ReportFragments::firstBloodPart();
    if (metrics.marksOnGun > 0)
        text += ReportFragments::marksOnGunPart(metrics.marksOnGun);
    text += ReportFragments::otherAchievementsPart(metrics.achievements);
    return text;
}

void appendCombat(QString& html, const Sources& sources, const BattleMetrics& metrics)
{
    html += ReportFragments::combatHeading().arg(sources.look.sectionHeading) + ReportFragments::listOpen;
    html += ReportFragments::shotsLine().arg(number(metrics.shots), number(metrics.hits), number(metrics.piercings));
    html += ReportFragments::potentialDamageLine().arg(number(metrics.potential));
    html += ReportFragments::spottedLine().arg(number(metrics.spotted));
    html += ReportFragments::achievementsLine().arg(achievementsText(metrics));
    html += ReportFragments::listClose;
}

// A cost as it is taken off the credits earned: 16147 -> "-16,147", 0 -> "0".
QString costText(const std::optional<double>& cost)
{
    return cost ? number(-*cost) : ReportFragments::unknownCost();
}

// A battle that left nothing lost shows its net in the colour of a victory, a loss in that of a defeat.
QString netCreditsLine(const BattleEconomy& economy, ReportMedium medium)
{
    const std::optional<double> net = economy.net();
    if (!net)
        return ReportFragments::unknownNetCreditsLine();
    const AccentColour& colour = *net >= 0 ? OutcomeColours::victory : OutcomeColours::defeat;
    return ReportFragments::netCreditsLine().arg(colour.on(medium), number(*net));
}

void appendEconomy(QString& html, const Sources& sources, const BattleMetrics& metrics)
{
    const BattleEconomy& economy = metrics.economy;
    html += ReportFragments::economyHeading().arg(sources.look.sectionHeading) + ReportFragments::listOpen;
    html += ReportFragments::xpLine().arg(number(metrics.originalXP));
    html += ReportFragments::bonusXpLine().arg(number(metrics.xp));
    html += ReportFragments::freeXpLine().arg(number(metrics.freeXP));
    html += ReportFragments::baseCreditsLine().arg(number(economy.baseCredits));
    html += ReportFragments::earnedCreditsLine().arg(number(economy.credits));
    html += ReportFragments::repairCostLine().arg(costText(economy.repairCost));
    html += ReportFragments::ammunitionCostLine().arg(costText(economy.ammunitionCost));
    html += ReportFragments::consumablesCostLine().arg(costText(economy.consumablesCost));
    html += netCreditsLine(economy, sources.medium);
    html += ReportFragments::listClose;
}

void appendKeyMetrics(QString& html, const Sources& sources)
{
    html += ReportFragments::keyMetricsHeading().arg(sources.look.sectionHeading);
    if (!sources.metrics) {
        html += ReportFragments::noMetricsNotice().arg(sources.look.shortfallNotice);
        return;
    }
    const BattleMetrics& metrics = *sources.metrics;
    html += ReportFragments::listOpen;
    html += ReportFragments::accuracyLine().arg(LocalFormat::percent(metrics.accuracy(), 2));
    html += ReportFragments::penetrationLine().arg(LocalFormat::percent(metrics.penetration(), 2));
    html += ReportFragments::damagePerPenetrationLine().arg(number(metrics.damagePerPenetration()));
    html += ReportFragments::contributionLine().arg(number(metrics.combinedContribution()));
    html += ReportFragments::listClose;
}

// Left out where the battle has no results for the recorder or his vehicle no expected values.
void appendAverageComparison(QString& html, const Sources& sources)
{
    if (sources.metrics)
        html += AverageComparison::html(*sources.metrics, sources.analysis.rating, sources.medium);
}

void appendWeaknesses(QString& html, const WeaknessAnalysis& weaknesses, const ReportLook& look)
{
    html += ReportFragments::weaknessHeading().arg(look.subHeading) + ReportFragments::listOpen;
    if (weaknesses.overallRating)
        html += ReportFragments::overallRatingLine().arg(LocalFormat::percent(*weaknesses.overallRating));
    const WeaknessList lists[] = {
        {BehaviorTexts::strengthTexts(weaknesses.strengths), ReportFragments::strengthsHeading()},
        {BehaviorTexts::weaknessTexts(weaknesses.primaryWeaknesses), ReportFragments::primaryWeaknessesHeading()},
        {BehaviorTexts::weaknessTexts(weaknesses.secondaryWeaknesses), ReportFragments::secondaryWeaknessesHeading()},
        {BehaviorTexts::improvementAreas(weaknesses.primaryWeaknesses), ReportFragments::improvementAreasHeading()},
    };
    for (const WeaknessList& list : lists) {
        if (list.items.isEmpty())
            continue;
        html += list.heading + ReportFragments::nestedListOpen;
        for (const QString& item : list.items)
            html += ReportFragments::listItem.arg(item);
        html += ReportFragments::listClose;
    }
    html += ReportFragments::listClose;
}

void appendBehavior(QString& html, const Sources& sources)
{
    html += ReportFragments::behaviorHeading().arg(sources.look.sectionHeading);
    if (sources.hasDataError()) {
        html += ReportFragments::analysisFailedNotice().arg(sources.look.failureNotice);
        return;
    }
    if (!sources.behavior)
        return;
    const BehaviorAssessment& behavior = *sources.behavior;
    html += ReportFragments::overallHeading().arg(sources.look.subHeading) + ReportFragments::listOpen;
    html += ReportFragments::gradeLine().arg(translatedGradeText(behavior.grade));
    html += ReportFragments::behaviorLine().arg(BehaviorTexts::playStyleText(behavior.style));
    html += ReportFragments::listClose;
    appendWeaknesses(html, behavior.weaknesses, sources.look);
}

// A data error suppresses the list even when the recommender returned remarks.
void appendRecommendations(QString& html, const Sources& sources)
{
    html += ReportFragments::recommendationsHeading().arg(sources.look.sectionHeading);
    if (sources.recommendations.isEmpty() || sources.hasDataError()) {
        html += ReportFragments::noRecommendationsNotice().arg(sources.look.quietNotice);
        return;
    }
    html += ReportFragments::listOpen;
    for (const Recommendation recommendation : sources.recommendations)
        html += ReportFragments::recommendationItem.arg(BehaviorTexts::recommendationText(recommendation));
    html += ReportFragments::listClose;
}

void appendTimeline(QString& html, const Sources& sources)
{
    html += ReportFragments::timelineHeading().arg(sources.look.sectionHeading) +
            BattleTimeline::buildHtml(sources.replay, sources.medium);
}

// The medium's style sheet, the frame, the ReportFragments::title() and the panel that the sections go in.
QString documentOpen(const ReportLook& look)
{
    return look.styleSheet + ReportFragments::frameOpen.arg(look.frame) +
           ReportFragments::title().arg(look.titleRow, look.title) + ReportFragments::panelOpen.arg(look.panel);
}

} // namespace

void appendStatCard(QString& html, const QString& label, const QString& value, const QString& colour,
                    ReportMedium medium)
{
    const ReportLook& look = reportLook(medium);
    html += look.cardLabel.arg(label);
    html += look.cardValue.arg(colour, value);
}

namespace {

QString fullHtml(const ParsedReplay& replay, const BattleAnalysis& analysis, ReportMedium medium,
                 ReportImages* separate)
{
    const BattleMetrics shown = analysis.metrics.value_or(BattleMetrics());
    const std::optional<BehaviorAssessment>& behavior = analysis.behavior;
    const Sources sources{replay,
                          analysis,
                          shown.vehicle,
                          shown.team,
                          cardsOf(shown),
                          analysis.metrics ? &*analysis.metrics : nullptr,
                          behavior ? &*behavior : nullptr,
                          analysis.recommendations,
                          medium};
    QString html = documentOpen(sources.look);
    appendGeneral(html, sources);
    // The reader opens the report for his own battle: his results come first, the thirty players' tables after them.
    appendCards(html, sources, statCards);
    appendClanAndTeam(html, sources);
    appendCombat(html, sources, shown);
    appendEconomy(html, sources, shown);
    appendKeyMetrics(html, sources);
    appendAverageComparison(html, sources);
    if (sources.behavior)
        html += TeamContributionSection::html(sources.behavior->teamContribution, medium);
    // The teams before the map, which draws every one of their vehicles: the names are met before their tracks.
    html += Scoreboard::html(sources.replay, analysis.players, medium);
    html += EnemyTable::html(analysis.enemies, medium);
    html += BattleMapSection::html(sources.replay, analysis.tracks, medium, separate);
    appendBehavior(html, sources);
    appendRecommendations(html, sources);
    appendTimeline(html, sources);
    html += ReportFragments::divClose + ReportFragments::divClose;
    return html;
}

QString partialHtml(const ParsedReplay& replay, const BattleAnalysis& analysis, ReportMedium medium,
                    ReportImages* separate)
{
    const RecordedBattle::Metrics& recorded = *analysis.recorded;
    const Sources sources{replay,
                          analysis,
                          recorded.vehicle,
                          recorded.figures.team,
                          cardsOf(recorded.figures),
                          nullptr,
                          nullptr,
                          analysis.recommendations,
                          medium};
    QString html =
        documentOpen(sources.look) + ReportFragments::partialBattleNotice().arg(sources.look.partialBattleBanner);
    appendGeneral(html, sources);
    appendCards(html, sources, partialStatCards);
    appendClanAndTeam(html, sources);
    html += ReportFragments::partialSectionsNotice().arg(sources.look.quietNotice);
    html += BattleMapSection::html(sources.replay, analysis.tracks, medium, separate);
    appendTimeline(html, sources);
    html += ReportFragments::divClose + ReportFragments::divClose;
    return html;
}

} // namespace

QString buildHtml(const ParsedReplay& replay, const BattleAnalysis& analysis, ReportMedium medium)
{
    return analysis.recorded ? partialHtml(replay, analysis, medium, nullptr)
                             : fullHtml(replay, analysis, medium, nullptr);
}

QString buildHtml(const ParsedReplay& replay, const BattleAnalysis& analysis, ReportMedium medium,
                  ReportImages& separate)
{
    return analysis.recorded ? partialHtml(replay, analysis, medium, &separate)
                             : fullHtml(replay, analysis, medium, &separate);
}

} // namespace ReportDocument
