#include "analysis/positions/teamstarts.h"

namespace {

// A team's bases and spawn points as the arena list gives them; empty for a team that is neither 1 nor 2.
QList<QPointF> listedStarts(const std::optional<ArenaGeometry>& arena, int team)
{
    if (!arena || (team != 1 && team != 2))
        return {};
    const std::size_t index = team - 1;
    return arena->bases[index] + arena->spawns[index];
}

// Where the recorder and each of his allies first stood, if the recording saw him in its opening seconds.
QList<QPointF> openingPlaces(const BattleTracks& tracks, float openingEnd)
{
    const int team = tracks.recorderTeam();
    QList<QPointF> places;
    for (const VehicleTrack& track : tracks.vehicles) {
        const bool ownSide = track.recorder || (team != 0 && track.team == team);
        if (ownSide && !track.samples.isEmpty() && track.samples.first().clock <= openingEnd)
            places.append({track.samples.first().x, track.samples.first().z});
    }
    return places;
}

QPointF centroid(const QList<QPointF>& points)
{
    QPointF sum;
    for (const QPointF& point : points)
        sum += point;
    return sum / points.size();
}

QPointF centreOf(const ArenaBox& box)
{
    return {(box.minX + box.maxX) / 2, (box.minZ + box.maxZ) / 2};
}

} // namespace

TeamStarts teamStarts(const BattleTracks& tracks)
{
    const VehicleTrack* recorder = tracks.recorder();
    const int team = tracks.recorderTeam();
    const int enemyTeam = team == 1 ? 2 : team == 2 ? 1 : 0;
    TeamStarts starts{listedStarts(tracks.arena, team), listedStarts(tracks.arena, enemyTeam)};
    if (!recorder || recorder->samples.isEmpty() || (!starts.own.isEmpty() && !starts.enemy.isEmpty()))
        return starts;
    const float openingEnd = recorder->samples.first().clock + float(TeamStartLimits::openingSeconds);
    if (starts.own.isEmpty())
        starts.own = openingPlaces(tracks, openingEnd);
    if (starts.enemy.isEmpty() && tracks.arena)
        starts.enemy = {2 * centreOf(tracks.arena->box) - centroid(starts.own)};
    return starts;
}
