#include "report/reportdocument.h"

#include "analysis/behavior/behaviorkeys.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/metrics/metrickeys.h"
#include "analysis/metrics/replayidentity.h"
#include "analysis/metrics/tiernumerals.h"
#include "replay/replaykeys.h"
#include "report/battletimeline.h"
#include "report/enemytable.h"
#include "report/reportfragments.h"
#include "report/reportlook.h"
#include "report/scoreboard.h"

#include <QLocale>

#include <span>

namespace ReportDocument {

namespace {

using namespace ReportFragments;

enum class NumberForm
{
    Grouped, // 12,345
    Plain,   // 12345
};

struct StatCard
{
    QString label;
    const QString& metricsKey;
    NumberForm form;
    AccentColour colour;
};

const AccentColour damageColour{QStringLiteral("#ffd166"), QStringLiteral("#8a5d00")};
const AccentColour killsColour{QStringLiteral("#ff7b7b"), QStringLiteral("#b22222")};
const AccentColour assistanceColour{QStringLiteral("#7be495"), QStringLiteral("#1e7b34")};
const AccentColour blockedColour{QStringLiteral("#a0aaff"), QStringLiteral("#3949ab")};

const StatCard statCards[] = {
    {QStringLiteral("Нанесено шкоди"), MetricKeys::totalDamageDealt, NumberForm::Grouped, damageColour},
    {QStringLiteral("Знищено"), MetricKeys::kills, NumberForm::Plain, killsColour},
    {QStringLiteral("Допомога команді"), MetricKeys::damageAssisted, NumberForm::Grouped, assistanceColour},
    {QStringLiteral("Заблоковано шкоди"), MetricKeys::damageBlockedByArmor, NumberForm::Grouped, blockedColour},
};

// A battle without results has only what the stream shows.
const StatCard partialStatCards[] = {
    {QStringLiteral("Нанесено шкоди"), MetricKeys::totalDamageDealt, NumberForm::Grouped, damageColour},
    {QStringLiteral("Отримано шкоди"), MetricKeys::damageReceived, NumberForm::Grouped, OutcomeColours::defeat},
    {QStringLiteral("Знищено"), MetricKeys::kills, NumberForm::Plain, killsColour},
};

// A map entry shown through a fragment: the sub-lists of the weakness block, the lines of the prediction.
struct KeyedFragment
{
    const QString& key;
    const QString& fragment;
};

const KeyedFragment weaknessLists[] = {
    {BehaviorKeys::primaryWeaknesses, primaryWeaknessesHeading},
    {BehaviorKeys::secondaryWeaknesses, secondaryWeaknessesHeading},
    {BehaviorKeys::improvementAreas, improvementAreasHeading},
};

const KeyedFragment predictionLines[] = {
    {BehaviorKeys::winProbability, winProbabilityLine},
    {BehaviorKeys::expectedDamage, expectedDamageLine},
    {BehaviorKeys::riskLevel, riskLevelLine},
    {BehaviorKeys::recommendedStrategy, strategyLine},
};

QVariant valueOf(const QVariantMap& map, const QString& key)
{
    return map.value(key);
}

QString textOf(const QVariantMap& map, const QString& key)
{
    return valueOf(map, key).toString();
}

// Everything one report reads, with the two number forms of its figures.
struct Sources
{
    QString figure(const QString& key, NumberForm form) const
    {
        const int value = valueOf(metrics, key).toInt();
        return form == NumberForm::Grouped ? english.toString(value) : QString::number(value);
    }
    QString grouped(const QString& key) const { return figure(key, NumberForm::Grouped); }
    QString plain(const QString& key) const { return figure(key, NumberForm::Plain); }

    QString grade() const { return textOf(behaviour, BehaviorKeys::performanceGrade); }
    bool hasDataError() const
    {
        const std::optional<PerformanceGrade> known = gradeFromText(grade());
        return known && isDataError(*known);
    }

    const QVariantMap& replay;
    const QVariantMap& metrics;
    const QVariantMap& behaviour;
    const QStringList& recommendations;
    ReportMedium medium;
    const ReportLook& look = reportLook(medium);
    const QLocale english{QLocale::English};
};

QString replayText(const Sources& sources, const QString& key, const QString& fallback = QString())
{
    return sources.replay.value(key, fallback).toString().toHtmlEscaped();
}

// "IS-7 (рівень X)"; a vehicle of unknown tier shows its name alone.
QString vehicleText(const QVariantMap& metrics)
{
    const QString name = textOf(metrics, MetricKeys::cleanVehicleName);
    const int tier = valueOf(metrics, MetricKeys::vehicleTier).toInt();
    return tier > 0 ? vehicleWithTier.arg(name, tierNumeral(tier)) : name;
}

void appendGeneral(QString& html, const Sources& sources)
{
    html += generalHeading.arg(sources.look.generalHeading) + generalListOpen;
    html += playerLine.arg(replayText(sources, ReplayKeys::playerName));
    html += serverLine.arg(replayText(sources, ReplayKeys::serverName, notAvailable));
    html += mapLine.arg(ReplayIdentity::mapName(sources.replay, notAvailable).toHtmlEscaped());
    html += vehicleLine.arg(vehicleText(sources.metrics).toHtmlEscaped());

    // A draw (winner 0) or an unknown team gives no result line.
    const int winnerTeam = valueOf(valueOf(sources.replay, ReplayKeys::common).toMap(), ReplayKeys::winnerTeam).toInt();
    const int team = valueOf(sources.metrics, MetricKeys::team).toInt();
    if (winnerTeam != 0 && team != 0)
        html += resultLine.arg(winnerTeam == team ? victory.arg(OutcomeColours::victory.on(sources.medium))
                                                  : defeat.arg(OutcomeColours::defeat.on(sources.medium)));
    html += listClose;
}

void appendCards(QString& html, const Sources& sources, std::span<const StatCard> cards)
{
    html += resultsHeading.arg(sources.look.resultsHeading) + sources.look.cardsOpen;
    for (const StatCard& card : cards)
        appendStatCard(html, card.label, sources.figure(card.metricsKey, card.form), card.colour.on(sources.medium),
                       sources.medium);
    html += sources.look.cardsClose;
}

QString clanText(const QVariantMap& entry)
{
    const QString clan = textOf(entry, ReplayKeys::clanAbbrev);
    return clan.isEmpty() ? noClan : clan.toHtmlEscaped();
}

// The first vehicle in key order that carries the player's name decides, even
// when its clan is empty and a later one is not. In a replay with battle results
// the merged "vehicles" are the results' own and carry no names; the results'
// "players" (keyed by account id, with "name" and "clanAbbrev") name the clan there.
QString clanOf(const Sources& sources)
{
    const QString playerName = textOf(sources.replay, ReplayKeys::playerName);
    const QVariantMap vehicles = valueOf(sources.replay, ReplayKeys::vehicles).toMap();
    for (const QVariant& vehicle : vehicles) {
        const QVariantMap entry = vehicle.toMap();
        if (textOf(entry, ReplayKeys::name) == playerName)
            return clanText(entry);
    }
    // Looked up by account id: in battles with anonymised players "name" is the
    // shown alias and only "realName" matches the replay's player name.
    const QVariantMap players = valueOf(sources.replay, ReplayKeys::players).toMap();
    const QString accountId = QString::number(valueOf(sources.replay, ReplayKeys::playerID).toULongLong());
    const auto player = players.constFind(accountId);
    return player == players.cend() ? noClan : clanText(player->toMap());
}

void appendClanAndTeam(QString& html, const Sources& sources)
{
    html += clanTeamLine.arg(clanOf(sources), sources.plain(MetricKeys::team));
}

QString achievementsText(const Sources& sources)
{
    QString text;
    const int mastery = valueOf(sources.metrics, MetricKeys::markOfMastery).toInt();
    if (mastery >= 1 && mastery <= 3)
        text += masteryPart.arg(mastery);
    if (valueOf(sources.metrics, MetricKeys::isFirstBlood).toBool())
        text += firstBloodPart;
    const int marksOnGun = valueOf(sources.metrics, MetricKeys::marksOnGun).toInt();
    if (marksOnGun > 0)
        text += marksOnGunPart.arg(marksOnGun);
    text += otherAchievementsPart.arg(sources.plain(MetricKeys::achievementsCount));
    return text;
}

void appendCombat(QString& html, const Sources& sources)
{
    html += combatHeading.arg(sources.look.sectionHeading) + listOpen;
    html += shotsLine.arg(sources.plain(MetricKeys::shots), sources.plain(MetricKeys::hits),
                          sources.plain(MetricKeys::piercings));
    html += potentialDamageLine.arg(sources.grouped(MetricKeys::potentialDamageReceived));
    html += spottedLine.arg(sources.plain(MetricKeys::spotted));
    html += achievementsLine.arg(achievementsText(sources));
    html += listClose;
}

void appendEconomy(QString& html, const Sources& sources)
{
    html += economyHeading.arg(sources.look.sectionHeading) + listOpen;
    html += xpLine.arg(sources.grouped(MetricKeys::xp), sources.grouped(MetricKeys::originalXP));
    html += creditsLine.arg(sources.grouped(MetricKeys::credits), sources.grouped(MetricKeys::originalCredits));
    html += freeXpLine.arg(sources.grouped(MetricKeys::freeXP));
    html += listClose;
}

void appendKeyMetrics(QString& html, const Sources& sources)
{
    html += keyMetricsHeading.arg(sources.look.sectionHeading);
    if (sources.metrics.isEmpty()) {
        html += noMetricsNotice.arg(sources.look.shortfallNotice);
        return;
    }
    html += listOpen;
    html += accuracyLine.arg(textOf(sources.metrics, MetricKeys::accuracy));
    html += penetrationLine.arg(textOf(sources.metrics, MetricKeys::penetrationRatio));
    html += damagePerPenetrationLine.arg(sources.plain(MetricKeys::avgDmgPerPen));
    html += contributionLine.arg(sources.plain(MetricKeys::combinedContribution));
    html += listClose;
}

void appendWeaknesses(QString& html, const QVariantMap& weaknesses, const ReportLook& look)
{
    html += weaknessHeading.arg(look.subHeading) + listOpen;
    html += overallRatingLine.arg(textOf(weaknesses, BehaviorKeys::overallRating));
    for (const KeyedFragment& list : weaknessLists) {
        const QStringList items = valueOf(weaknesses, list.key).toStringList();
        if (items.isEmpty())
            continue;
        html += list.fragment + nestedListOpen;
        for (const QString& item : items)
            html += listItem.arg(item);
        html += listClose;
    }
    html += listClose;
}

void appendMapAnalysis(QString& html, const QVariantMap& mapAnalysis, const ReportLook& look)
{
    html += mapHeading.arg(look.subHeading) + listOpen;
    // The map name is the replay's own text, passed through by the behaviour analysis.
    html += mapNameLine.arg(textOf(mapAnalysis, BehaviorKeys::mapName).toHtmlEscaped());
    html += mapTypeLine.arg(textOf(mapAnalysis, BehaviorKeys::mapType));
    html += listClose;
}

void appendPrediction(QString& html, const QVariantMap& prediction, const ReportLook& look)
{
    html += predictionHeading.arg(look.subHeading) + listOpen;
    for (const KeyedFragment& line : predictionLines)
        html += line.fragment.arg(textOf(prediction, line.key));
    html += listClose;
}

void appendBehaviour(QString& html, const Sources& sources)
{
    html += behaviourHeading.arg(sources.look.sectionHeading);
    if (sources.hasDataError()) {
        html += analysisFailedNotice.arg(sources.look.failureNotice);
        return;
    }
    const QVariantMap& behaviour = sources.behaviour;
    if (behaviour.isEmpty())
        return;

    html += overallHeading.arg(sources.look.subHeading) + listOpen;
    html += gradeLine.arg(sources.grade());
    html += behaviourLine.arg(textOf(behaviour, BehaviorKeys::detailedBehavior));
    html += listClose;
    if (behaviour.contains(BehaviorKeys::weaknessAnalysis))
        appendWeaknesses(html, valueOf(behaviour, BehaviorKeys::weaknessAnalysis).toMap(), sources.look);
    if (behaviour.contains(BehaviorKeys::mapAnalysis))
        appendMapAnalysis(html, valueOf(behaviour, BehaviorKeys::mapAnalysis).toMap(), sources.look);
    if (behaviour.contains(BehaviorKeys::performancePrediction))
        appendPrediction(html, valueOf(behaviour, BehaviorKeys::performancePrediction).toMap(), sources.look);
}

// A data error suppresses the list even when the recommender returned remarks.
void appendRecommendations(QString& html, const Sources& sources)
{
    html += recommendationsHeading.arg(sources.look.sectionHeading);
    if (sources.recommendations.isEmpty() || sources.hasDataError()) {
        html += noRecommendationsNotice.arg(sources.look.quietNotice);
        return;
    }
    html += listOpen;
    for (const QString& recommendation : sources.recommendations)
        html += recommendationItem.arg(recommendation);
    html += listClose;
}

void appendTimeline(QString& html, const Sources& sources)
{
    html +=
        timelineHeading.arg(sources.look.sectionHeading) + BattleTimeline::buildHtml(sources.replay, sources.medium);
}

// The medium's style sheet, the frame, the title and the panel that the sections go in.
QString documentOpen(const ReportLook& look)
{
    return look.styleSheet + frameOpen.arg(look.frame) + title.arg(look.titleRow, look.title) +
           panelOpen.arg(look.panel);
}

} // namespace

void appendStatCard(QString& html, const QString& label, const QString& value, const QString& colour,
                    ReportMedium medium)
{
    const ReportLook& look = reportLook(medium);
    html += look.cardLabel.arg(label);
    html += look.cardValue.arg(colour, value);
}

QString buildHtml(const QVariantMap& replay, const QVariantMap& metrics, const QVariantMap& behaviour,
                  const QStringList& recommendations, ReportMedium medium)
{
    const Sources sources{replay, metrics, behaviour, recommendations, medium};
    QString html = documentOpen(sources.look);
    appendGeneral(html, sources);
    html += Scoreboard::html(sources.replay, medium);
    html += EnemyTable::html(sources.replay, medium);
    appendCards(html, sources, statCards);
    appendClanAndTeam(html, sources);
    appendCombat(html, sources);
    appendEconomy(html, sources);
    appendKeyMetrics(html, sources);
    appendBehaviour(html, sources);
    appendRecommendations(html, sources);
    appendTimeline(html, sources);
    html += divClose + divClose;
    return html;
}

QString buildPartialHtml(const QVariantMap& replay, const QVariantMap& metrics, ReportMedium medium)
{
    const QVariantMap noBehaviour;
    const QStringList noRecommendations;
    const Sources sources{replay, metrics, noBehaviour, noRecommendations, medium};
    QString html = documentOpen(sources.look) + partialBattleNotice.arg(sources.look.partialBattleBanner);
    appendGeneral(html, sources);
    appendCards(html, sources, partialStatCards);
    appendClanAndTeam(html, sources);
    html += partialSectionsNotice.arg(sources.look.quietNotice);
    appendTimeline(html, sources);
    html += divClose + divClose;
    return html;
}

} // namespace ReportDocument
