#include "report/scoreboard.h"

#include "analysis/metrics/replayidentity.h"
#include "analysis/metrics/tiernumerals.h"
#include "replay/replaykeys.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Scoreboard {

namespace {

// A vehicle that lived to the end has no death reason.
constexpr int survivedDeathReason = -1;

const QString heading = u"<h2 style='margin-top:14px; font-size:16px; color:#9fc4ff;'>Склад команд</h2>"_s;
const QString teamHeading = u"<h3 style='margin:10px 0 4px 0; font-size:14px; color:%1;'>Команда %2: %3</h3>"_s;
const QString tableOpen = u"<table style='width:100%; border-collapse:collapse; font-size:12px;'><thead><tr>"
                          "<th style='text-align:left;'>Гравець</th><th style='text-align:left;'>Клан</th>"
                          "<th style='text-align:left;'>Техніка</th><th style='text-align:right;'>Шкода</th>"
                          "<th style='text-align:right;'>Допомога</th><th style='text-align:right;'>Знищено</th>"
                          "<th style='text-align:right;'>Заблоковано</th><th style='text-align:right;'>Досвід</th>"
                          "<th style='text-align:center;'>Вижив</th></tr></thead><tbody>"_s;
const QString tableClose = u"</tbody></table>"_s;
const QString rowTemplate = u"<tr%1><td>%2</td><td>%3</td><td>%4</td><td style='text-align:right;'>%5</td>"
                            "<td style='text-align:right;'>%6</td><td style='text-align:right;'>%7</td>"
                            "<td style='text-align:right;'>%8</td><td style='text-align:right;'>%9</td>"
                            "<td style='text-align:center;'>%10</td></tr>"_s;
const QString recorderRowStyle = u" style='background-color:#2c3b55; font-weight:600;'"_s;
const QString vehicleWithTier = u"%1 (%2)"_s;
const QString survivedMark = u"✔"_s;
const QString destroyedMark = u"✘"_s;

struct Outcome
{
    QString text;
    QString colour;
};
const Outcome victoryOutcome{u"перемога"_s, u"#88ff88"_s};
const Outcome defeatOutcome{u"поразка"_s, u"#ff8888"_s};
const Outcome drawOutcome{u"нічия"_s, u"#c0cbdc"_s};

QString playerNameOf(const QVariantMap& player)
{
    const QString realName = player.value(ReplayKeys::realName).toString();
    return realName.isEmpty() ? player.value(ReplayKeys::name).toString() : realName;
}

Row rowOf(const QVariantMap& entry, const QVariantMap& players, const VehicleIdentity& vehicle, quint64 recorderId)
{
    const quint64 accountId = entry.value(ReplayKeys::accountDBID).toULongLong();
    const QVariantMap player = players.value(QString::number(accountId)).toMap();
    Row row;
    row.player = playerNameOf(player);
    row.clan = player.value(ReplayKeys::clanAbbrev).toString();
    row.vehicle = vehicle.name;
    row.tier = vehicle.tier;
    row.damage = entry.value(u"damageDealt"_s).toDouble();
    row.assisted = entry.value(u"damageAssistedRadio"_s).toDouble() + entry.value(u"damageAssistedTrack"_s).toDouble();
    row.kills = entry.value(u"kills"_s).toDouble();
    row.blocked = entry.value(u"damageBlockedByArmor"_s).toDouble();
    row.xp = entry.value(u"xp"_s).toDouble();
    row.survived = entry.value(u"deathReason"_s, survivedDeathReason).toInt() == survivedDeathReason;
    row.recorder = accountId != 0 && accountId == recorderId;
    return row;
}

QString rowHtml(const Row& row, const QLocale& english)
{
    const QString vehicle = row.tier > 0 ? vehicleWithTier.arg(row.vehicle, tierNumeral(row.tier)) : row.vehicle;
    return rowTemplate.arg(row.recorder ? recorderRowStyle : QString(), row.player.toHtmlEscaped(),
                           row.clan.toHtmlEscaped(), vehicle.toHtmlEscaped(), english.toString(qRound64(row.damage)),
                           english.toString(qRound64(row.assisted)), QString::number(qRound64(row.kills)),
                           english.toString(qRound64(row.blocked)), english.toString(qRound64(row.xp)),
                           row.survived ? survivedMark : destroyedMark);
}

const Outcome& outcomeOf(const Team& team, int winnerTeam)
{
    if (winnerTeam == 0)
        return drawOutcome;
    return team.won ? victoryOutcome : defeatOutcome;
}

} // namespace

QList<Team> teams(const QVariantMap& replay)
{
    const QVariantMap players = replay.value(ReplayKeys::players).toMap();
    if (players.isEmpty())
        return {};
    const int winnerTeam = replay.value(ReplayKeys::common).toMap().value(ReplayKeys::winnerTeam).toInt();
    const quint64 recorderId = replay.value(ReplayKeys::playerID).toULongLong();
    const QHash<quint32, VehicleIdentity> vehicles = ReplayIdentity::battleVehicles(replay);
    const QVariantMap entries = replay.value(ReplayKeys::vehicles).toMap();

    QMap<int, Team> byNumber;
    int recorderTeam = 0;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QVariantMap entry = ReplayIdentity::vehicleResults(it.value());
        const int number = entry.value(ReplayKeys::team).toInt();
        if (number == 0 || !entry.contains(ReplayKeys::accountDBID))
            continue;
        Team& team = byNumber[number];
        team.number = number;
        team.won = number == winnerTeam;
        team.rows.append(rowOf(entry, players, vehicles.value(it.key().toUInt()), recorderId));
        if (team.rows.constLast().recorder)
            recorderTeam = number;
    }
    QList<Team> result = byNumber.values();
    for (Team& team : result)
        std::stable_sort(team.rows.begin(), team.rows.end(), [](const Row& a, const Row& b) { return a.xp > b.xp; });
    const int firstTeam = winnerTeam != 0 ? winnerTeam : recorderTeam;
    std::stable_partition(result.begin(), result.end(),
                          [firstTeam](const Team& team) { return team.number == firstTeam; });
    return result;
}

QString html(const QVariantMap& replay)
{
    const QList<Team> battleTeams = teams(replay);
    if (battleTeams.isEmpty())
        return {};
    const int winnerTeam = replay.value(ReplayKeys::common).toMap().value(ReplayKeys::winnerTeam).toInt();
    const QLocale english(QLocale::English);
    QString text = heading;
    for (const Team& team : battleTeams) {
        const Outcome& outcome = outcomeOf(team, winnerTeam);
        text += teamHeading.arg(outcome.colour, QString::number(team.number), outcome.text);
        text += tableOpen;
        for (const Row& row : team.rows)
            text += rowHtml(row, english);
        text += tableClose;
    }
    return text;
}

} // namespace Scoreboard
