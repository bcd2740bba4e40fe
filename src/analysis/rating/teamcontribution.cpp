#include "analysis/rating/teamcontribution.h"

#include <algorithm>
#include <iterator>

namespace {

const PlayerRating* recorderOf(const QList<PlayerRating>& players)
{
    const auto found =
        std::find_if(players.cbegin(), players.cend(), [](const PlayerRating& player) { return player.recorder; });
    return found == players.cend() ? nullptr : &*found;
}

// 1 + the team mates whose figure beats his.
template <typename FigureOf> int rankIn(const QList<PlayerRating>& team, const PlayerRating& recorder, FigureOf figure)
{
    const double his = figure(recorder);
    return 1 + static_cast<int>(std::count_if(team.cbegin(), team.cend(),
                                              [&](const PlayerRating& mate) { return figure(mate) > his; }));
}

std::optional<double> wn8Of(const PlayerRating& player)
{
    return player.rating ? std::optional(player.rating->wn8) : std::nullopt;
}

TeamTotals totalsOf(const QList<PlayerRating>& players, int team)
{
    TeamTotals totals;
    totals.team = team;
    double wn8Sum = 0;
    int rated = 0;
    for (const PlayerRating& player : players) {
        if (player.team != team)
            continue;
        ++totals.players;
        totals.damage += player.figures.damage;
        totals.kills += player.figures.frags;
        if (const std::optional<double> wn8 = wn8Of(player)) {
            wn8Sum += *wn8;
            ++rated;
        }
    }
    if (rated > 0)
        totals.averageWn8 = wn8Sum / rated;
    return totals;
}

// The other team of the results; 0 when every player is on the recorder's.
int enemyTeamOf(const QList<PlayerRating>& players, int ownTeam)
{
    for (const PlayerRating& player : players) {
        if (player.team != ownTeam)
            return player.team;
    }
    return 0;
}

double percentOf(double part, double whole)
{
    return whole > 0 ? 100 * part / whole : 0;
}

} // namespace

std::optional<TeamContribution> teamContribution(const QList<PlayerRating>& players)
{
    const PlayerRating* recorder = recorderOf(players);
    if (!recorder)
        return std::nullopt;
    QList<PlayerRating> team;
    std::copy_if(players.cbegin(), players.cend(), std::back_inserter(team),
                 [recorder](const PlayerRating& player) { return player.team == recorder->team; });

    TeamContribution contribution;
    contribution.own = totalsOf(players, recorder->team);
    contribution.enemy = totalsOf(players, enemyTeamOf(players, recorder->team));
    contribution.teamSize = static_cast<int>(team.size());
    contribution.damageRank = rankIn(team, *recorder, [](const PlayerRating& p) { return p.figures.damage; });
    contribution.experienceRank = rankIn(team, *recorder, [](const PlayerRating& p) { return p.experience; });
    if (recorder->rating) {
        // An unrated team mate ranks below every rated one.
        contribution.wn8Rank =
            rankIn(team, *recorder, [](const PlayerRating& p) { return p.rating ? p.rating->wn8 : -1.0; });
    }
    contribution.damageShare = percentOf(recorder->figures.damage, contribution.own.damage);
    contribution.killShare = percentOf(recorder->figures.frags, contribution.own.kills);
    return contribution;
}
