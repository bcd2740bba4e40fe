#pragma once

#include "analysis/summary/summarizebattle.h"
#include "profile/playerprofile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

// The battles the tests of the profile page and its tabs are made of.
namespace ProfileTestData {

inline constexpr quint64 playerId = 7;

// One stored battle as the replay reader produces it; the vehicle is its tag, as the replay gives it.
struct Battle
{
    QString vehicle = "ussr-R45_IS-7";
    double damage = 0.0;
    double experience = 0.0;
    bool won = false;
    bool survived = true;
    QString map = "Himmelsdorf";
    QDateTime at;          // none: the replay has no date
    int battleType = 1;    // random
    quint32 vehicleId = 0; // the results' vehicle id; 0: the results name none
};

// The battle results' id of the IS-7, which the expected values behind WN8 are kept under.
inline constexpr quint32 isSevenId = 7169;

inline QVariantMap replayOf(const QString& player, const Battle& battle)
{
    QVariantMap result{
        {"accountDBID", playerId}, {"damageDealt", battle.damage}, {"originalXP", battle.experience}, {"team", 1}};
    if (!battle.survived)
        result.insert("deathReason", 1);
    if (battle.vehicleId != 0)
        result.insert("typeCompDescr", battle.vehicleId);
    QVariantMap replay{{"playerName", player},
                       {"playerID", playerId},
                       {"playerVehicle", battle.vehicle},
                       {"mapName", battle.map},
                       {"battleType", battle.battleType},
                       {"personal", QVariantMap{{"avatar", QVariantMap()}, {"12345", result}}},
                       {"common", QVariantMap{{"winnerTeam", battle.won ? 1 : 2}}}};
    if (battle.at.isValid())
        replay.insert("dateTime", battle.at.toString("dd.MM.yyyy HH:mm:ss"));
    return replay;
}

// Where the n-th battle of a player is stored: "/replays/Tester-1.wotreplay".
inline QString replayPath(const QString& player, qsizetype index)
{
    return QString("/replays/%1-%2.wotreplay").arg(player).arg(index);
}

inline Battle withDamage(double damage, const QString& vehicle = "ussr-R45_IS-7")
{
    Battle battle;
    battle.damage = damage;
    battle.vehicle = vehicle;
    return battle;
}

inline Battle dated(const QString& vehicle, const QString& map, const QDateTime& at, int battleType = 1)
{
    Battle battle = withDamage(1000, vehicle);
    battle.map = map;
    battle.at = at;
    battle.battleType = battleType;
    return battle;
}

inline QDateTime todayAt(int seconds)
{
    return QDateTime(QDate::currentDate(), QTime(0, 0)).addSecs(seconds);
}

// Five battles of one player: two today in one sitting (IS-7 heavy X on Himmelsdorf, won; T-54 medium IX on Mines),
// a ranked one on a T-100 LT (light X) 5 days ago on Erlenberg, a T-54 on Himmelsdorf 20 days ago and an Object 268
// (tank destroyer X) on Prokhorovka 60 days ago: each its own sitting.
inline QList<Battle> fiveBattles()
{
    const QDateTime now = QDateTime::currentDateTime();
    Battle heavyWin = dated("ussr-R45_IS-7", "Himmelsdorf", todayAt(0));
    heavyWin.won = true;
    heavyWin.damage = 3000;
    return {heavyWin, dated("ussr-R40_T-54", "Mines", todayAt(1)),
            dated("ussr-R132_VNII_100LT", "Erlenberg", now.addDays(-5), 22),
            dated("ussr-R40_T-54", "Himmelsdorf", now.addDays(-20)),
            dated("ussr-R88_Object268", "Prokhorovka", now.addDays(-60))};
}

// The player's battles as the store sums them up, under the paths replayPath gives.
inline QList<BattleSummary> summaries(const QString& player, const QList<Battle>& battles)
{
    QList<BattleSummary> summaries;
    for (const Battle& battle : battles) {
        BattleSummary summary = summarizeBattle(ParsedReplay::fromJson(replayOf(player, battle)));
        summary.filePath = replayPath(player, summaries.size());
        summaries.append(summary);
    }
    return summaries;
}

// The profile the page would compute for the player "Tester" without a filter.
inline PlayerProfile profileOf(const QList<Battle>& battles)
{
    return buildPlayerProfile(summaries("Tester", battles), "Tester", BattleFilter(), QDateTime::currentDateTime());
}

} // namespace ProfileTestData
