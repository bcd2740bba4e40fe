#pragma once

#include "analysis/rating/battlerating.h"
#include "pictures/reportmedium.h"
#include "replay/parsedreplay.h"

#include <QList>
#include <QString>

#include <optional>

// Both teams of a battle as the battle results give them: every player's end-of-battle figures.
namespace Scoreboard {

struct Row
{
    QString player;
    QString clan;
    QString vehicle; // short name
    int tier = 0;
    double damage = 0;
    double assisted = 0;
    double kills = 0;
    double blocked = 0;
    double xp = 0;
    std::optional<double> wn8; // the battle's, against the vehicle's expected values; none for a vehicle without them
    bool survived = false;
    bool recorder = false;
};

struct Team
{
    int number = 0;
    bool won = false;
    QList<Row> rows; // most experience first
};

// The teams of the results' "vehicles" and "players": the winning team first (in a draw, the recorder's), each
// sorted by XP. Empty when the replay carries no battle results.
QList<Team> teams(const ParsedReplay& replay);
// The same with the players' ratings worked out already.
QList<Team> teams(const ParsedReplay& replay, const QList<PlayerRating>& players);

// The scoreboard section of the report; empty when there is nothing to show. Names and clans are escaped.
QString html(const ParsedReplay& replay, ReportMedium medium = ReportMedium::Screen);
QString html(const ParsedReplay& replay, const QList<PlayerRating>& players, ReportMedium medium);

} // namespace Scoreboard
