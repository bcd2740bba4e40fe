#include "profile/playerprofile.h"

#include "gamedata/gamereferencedata.h"
#include "profile/profileaggregation.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace {

// Battles in date order, so that the recent-results window holds the latest battles; undated ones first.
QList<BattleSummary> inDateOrder(QList<BattleSummary> battles)
{
    std::stable_sort(battles.begin(), battles.end(), [](const BattleSummary& left, const BattleSummary& right) {
        return left.recordedAt < right.recordedAt;
    });
    return battles;
}

double rate(int count, int battles)
{
    return battles > 0 ? count * 100.0 / battles : 0.0;
}

double perBattle(double total, int battles)
{
    return battles > 0 ? total / battles : 0.0;
}

QString isoDate(const QDateTime& at)
{
    return at.isValid() ? at.toString(Qt::ISODate) : QString();
}

QJsonObject figuresJson(const PlayerStats& stats)
{
    return {
        {QStringLiteral("battles"), stats.battlesPlayed()},
        {QStringLiteral("battlesWithResults"), stats.battles},
        {QStringLiteral("partialBattles"), stats.partialBattles},
        {QStringLiteral("wins"), stats.wins},
        {QStringLiteral("winRate"), rate(stats.wins, stats.battles)},
        {QStringLiteral("averageDamage"), perBattle(stats.totalDamage, stats.battles)},
        {QStringLiteral("averageKills"), perBattle(stats.totalKills, stats.battles)},
        {QStringLiteral("averageAssisted"), perBattle(stats.totalAssisted, stats.battles)},
        {QStringLiteral("averageExperience"), perBattle(stats.totalExperience, stats.battles)},
        {QStringLiteral("survivalRate"), rate(stats.survived, stats.battles)},
        {QStringLiteral("maxDamage"), stats.maxDamage},
        {QStringLiteral("wn8"), stats.wn8()},
        {QStringLiteral("efficiency"), stats.efficiency()},
    };
}

QJsonArray classesJson(const PlayerStats& stats)
{
    QJsonArray classes;
    for (auto it = stats.battlesByClass.constBegin(); it != stats.battlesByClass.constEnd(); ++it) {
        classes.append(QJsonObject{
            {QStringLiteral("class"), it.key()},
            {QStringLiteral("battles"), it.value()},
            {QStringLiteral("winRate"), rate(stats.winsByClass.value(it.key()), it.value())},
            {QStringLiteral("averageDamage"), perBattle(stats.damageByClass.value(it.key()), it.value())},
        });
    }
    return classes;
}

QJsonArray vehiclesJson(const QList<ProfileBreakdown::VehicleRecord>& vehicles)
{
    QJsonArray rows;
    for (const ProfileBreakdown::VehicleRecord& vehicle : vehicles) {
        QJsonObject row = figuresJson(vehicle.stats);
        row.insert(QStringLiteral("vehicle"), vehicle.vehicleName);
        row.insert(QStringLiteral("tag"), vehicle.vehicleTag);
        row.insert(QStringLiteral("tier"), vehicle.tier);
        row.insert(QStringLiteral("class"), vehicle.vehicleClass);
        row.insert(QStringLiteral("lastBattle"), isoDate(vehicle.lastBattle));
        rows.append(row);
    }
    return rows;
}

QString markName(ProfileBreakdown::MapRecord::Mark mark)
{
    switch (mark) {
    case ProfileBreakdown::MapRecord::Mark::Best:
        return QStringLiteral("best");
    case ProfileBreakdown::MapRecord::Mark::Worst:
        return QStringLiteral("worst");
    case ProfileBreakdown::MapRecord::Mark::None:
        break;
    }
    return {};
}

// The name of the battles without a map in the JSON, as it was before maps were keyed by their tag.
const QString unknownMapName = QStringLiteral("Unknown");

QJsonArray mapsJson(const QList<ProfileBreakdown::MapRecord>& maps)
{
    QJsonArray rows;
    for (const ProfileBreakdown::MapRecord& map : maps) {
        QJsonObject row = figuresJson(map.stats);
        row.insert(QStringLiteral("mapTag"), map.mapTag);
        row.insert(QStringLiteral("map"),
                   map.mapTag.isEmpty() ? unknownMapName : GameReferenceData::instance().listedMapName(map.mapTag));
        if (map.mark != ProfileBreakdown::MapRecord::Mark::None)
            row.insert(QStringLiteral("mark"), markName(map.mark));
        rows.append(row);
    }
    return rows;
}

QJsonArray sessionsJson(const QList<PlaySession>& sessions)
{
    QJsonArray rows;
    for (const PlaySession& session : sessions) {
        QJsonObject row = figuresJson(session.stats);
        row.insert(QStringLiteral("start"), isoDate(session.start));
        row.insert(QStringLiteral("end"), isoDate(session.end));
        rows.append(row);
    }
    return rows;
}

} // namespace

PlayerProfile buildPlayerProfile(const QList<BattleSummary>& battles, const QString& playerName,
                                 const BattleFilter& filter, const QDateTime& now)
{
    PlayerProfile profile;
    profile.playerName = playerName;
    profile.overall.name = playerName;
    QList<BattleSummary> players;
    QSet<int> types;
    const QDateTime start = filter.start(now);
    for (const BattleSummary& battle : battles) {
        if (battle.playerName != playerName)
            continue;
        types.insert(battle.battleType);
        if (filter.acceptsFrom(battle, start))
            players.append(battle);
    }
    profile.battleTypes = QList<int>(types.cbegin(), types.cend());
    std::sort(profile.battleTypes.begin(), profile.battleTypes.end());

    const QList<BattleSummary> ordered = inDateOrder(players);
    for (const BattleSummary& battle : ordered)
        ProfileAggregation::addBattle(profile.overall, battle);
    profile.vehicles = ProfileBreakdown::vehicleRecords(ordered);
    profile.maps = ProfileBreakdown::mapRecords(ordered);
    profile.sessions = playSessions(ordered);
    profile.trends = ProfileTrends::trendPoints(ordered);
    return profile;
}

QStringList profilePlayers(const QList<BattleSummary>& battles)
{
    QHash<QString, int> counts;
    for (const BattleSummary& battle : battles) {
        if (!battle.playerName.isEmpty())
            ++counts[battle.playerName];
    }
    QStringList sorted = counts.keys();
    std::sort(sorted.begin(), sorted.end(), [&counts](const QString& left, const QString& right) {
        const int leftCount = counts.value(left);
        const int rightCount = counts.value(right);
        return leftCount != rightCount ? leftCount > rightCount : left < right;
    });
    return sorted;
}

QJsonObject profileJson(const PlayerProfile& profile)
{
    return {
        {QStringLiteral("player"), profile.playerName},
        {QStringLiteral("cards"), figuresJson(profile.overall)},
        {QStringLiteral("classes"), classesJson(profile.overall)},
        {QStringLiteral("vehicles"), vehiclesJson(profile.vehicles)},
        {QStringLiteral("maps"), mapsJson(profile.maps)},
        {QStringLiteral("sessions"), sessionsJson(profile.sessions)},
    };
}
