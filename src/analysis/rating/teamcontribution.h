#pragma once

#include "analysis/rating/battlerating.h"

#include <QList>

#include <optional>

// One team's battle as the results give it.
struct TeamTotals
{
    int team = 0;
    int players = 0;
    double damage = 0;
    double kills = 0;
    std::optional<double> averageWn8; // over the players whose battle could be rated; nothing when none could
};

// The recording player's part in his team's battle: where he stands among his team mates and what share of the team's
// damage and kills was his, with both teams side by side. Ranks count from 1, the best of the team; equal figures
// share the better rank.
struct TeamContribution
{
    int teamSize = 0;
    int damageRank = 0;
    int experienceRank = 0;
    std::optional<int> wn8Rank; // nothing when his own battle could not be rated
    double damageShare = 0;     // percent of his team's damage; 0 when the team dealt none
    double killShare = 0;       // percent of his team's kills; 0 when the team destroyed nobody
    TeamTotals own;
    TeamTotals enemy;
};

// From every player's figures of the battle results (playerRatings); nothing when the recorder is not among them.
std::optional<TeamContribution> teamContribution(const QList<PlayerRating>& players);
