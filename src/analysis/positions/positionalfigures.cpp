#include "analysis/positions/positionalfigures.h"

#include "analysis/positions/teamstarts.h"

#include <QHash>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double secondsPerHour = 3600;
constexpr double metresPerKilometre = 1000;

// A sample with the seconds of the battle it stands for.
struct WeightedSample
{
    PositionSample sample;
    double seconds = 0;
};

// The recorder's samples while he was alive, each with the time until the next one (the last: until his
// destruction, or none when he survived).
QList<WeightedSample> aliveTimeline(const VehicleTrack& track)
{
    const bool destroyed = track.destroyedClock >= 0;
    QList<WeightedSample> timeline;
    for (const PositionSample& sample : track.samples) {
        if (destroyed && sample.clock > track.destroyedClock)
            break;
        if (!timeline.isEmpty())
            timeline.last().seconds = sample.clock - timeline.last().sample.clock;
        timeline.append({sample, 0});
    }
    if (destroyed && !timeline.isEmpty())
        timeline.last().seconds = track.destroyedClock - timeline.last().sample.clock;
    return timeline;
}

double aliveSecondsOf(const QList<WeightedSample>& timeline)
{
    double seconds = 0;
    for (const WeightedSample& step : timeline)
        seconds += step.seconds;
    return seconds;
}

double groundDistance(const PositionSample& from, const PositionSample& to)
{
    return std::hypot(to.x - from.x, to.z - from.z);
}

// Steps faster than driving are left out: 300 m in 1 s is a jump, not a drive.
double distanceDriven(const QList<WeightedSample>& timeline)
{
    double metres = 0;
    for (qsizetype i = 1; i < timeline.size(); ++i) {
        const PositionSample& from = timeline[i - 1].sample;
        const PositionSample& to = timeline[i].sample;
        const double step = groundDistance(from, to);
        if (step <= PositionalLimits::fastestDriving * (to.clock - from.clock))
            metres += step;
    }
    return metres;
}

double percentOf(double part, double whole)
{
    return whole > 0 ? 100 * part / whole : 0;
}

QPointF pointOf(const PositionSample& sample)
{
    return {sample.x, sample.z};
}

std::optional<QPointF> centroid(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return std::nullopt;
    QPointF sum;
    for (const QPointF& point : points)
        sum += point;
    return sum / points.size();
}

bool isNear(const QList<QPointF>& places, const QPointF& point, double radius)
{
    return std::any_of(places.cbegin(), places.cend(),
                       [&](const QPointF& place) { return QLineF(place, point).length() <= radius; });
}

// Where a point lies on the way from one start to the other: 0 at his own, 1 at the enemy's.
class StartAxis final
{
public:
    StartAxis(QPointF own, QPointF enemy)
        : m_origin(own)
        , m_direction(enemy - own)
    {}

    bool isValid() const { return QPointF::dotProduct(m_direction, m_direction) > 0; }
    double progress(const QPointF& point) const
    {
        return QPointF::dotProduct(point - m_origin, m_direction) / QPointF::dotProduct(m_direction, m_direction);
    }

private:
    QPointF m_origin;
    QPointF m_direction;
};

std::optional<StartAxis> startAxis(const TeamStarts& starts)
{
    const std::optional<QPointF> own = centroid(starts.own);
    const std::optional<QPointF> enemy = centroid(starts.enemy);
    if (!own || !enemy)
        return std::nullopt;
    const StartAxis axis(*own, *enemy);
    return axis.isValid() ? std::optional(axis) : std::nullopt;
}

std::optional<MapThirds> thirdsOf(const QList<WeightedSample>& timeline, const std::optional<StartAxis>& axis,
                                  double aliveSeconds)
{
    if (!axis)
        return std::nullopt;
    MapThirds seconds;
    for (const WeightedSample& step : timeline) {
        const double progress = axis->progress(pointOf(step.sample));
        double& third = progress < 1.0 / 3 ? seconds.own : progress < 2.0 / 3 ? seconds.middle : seconds.enemy;
        third += step.seconds;
    }
    return MapThirds{percentOf(seconds.own, aliveSeconds), percentOf(seconds.middle, aliveSeconds),
                     percentOf(seconds.enemy, aliveSeconds)};
}

double nearOwnBase(const QList<WeightedSample>& timeline, const QList<QPointF>& ownPlaces, double aliveSeconds)
{
    double seconds = 0;
    for (const WeightedSample& step : timeline) {
        if (isNear(ownPlaces, pointOf(step.sample), PositionalLimits::ownBaseRadius))
            seconds += step.seconds;
    }
    return percentOf(seconds, aliveSeconds);
}

// The grid square under a place. A place outside the arena's box by less than a square's side counts in the edge
// square nearest it: the list's box and the ground of the battle's version can differ a little. Nothing farther out,
// or on an arena the list does not know.
std::optional<GridSquare> squareOf(const std::optional<ArenaGeometry>& arena, double x, double z)
{
    if (!arena)
        return std::nullopt;
    const ArenaBox& box = arena->box;
    const double slackX = box.width() / ArenaGrid::squaresPerSide;
    const double slackZ = box.depth() / ArenaGrid::squaresPerSide;
    const ArenaBox reach{box.minX - slackX, box.minZ - slackZ, box.maxX + slackX, box.maxZ + slackZ};
    if (!reach.contains(x, z))
        return std::nullopt;
    return ArenaGrid::squareAt(box, std::clamp(x, box.minX, box.maxX), std::clamp(z, box.minZ, box.maxZ));
}

ArenaPlace placeOf(const std::optional<ArenaGeometry>& arena, double x, double z, double height)
{
    return {x, z, height, squareOf(arena, x, z)};
}

// The time-weighted average; the plain one when no sample stands for any time (a survivor with a single sample).
ArenaPlace averagePosition(const QList<WeightedSample>& timeline, const std::optional<ArenaGeometry>& arena,
                           double aliveSeconds)
{
    double x = 0;
    double z = 0;
    double height = 0;
    for (const WeightedSample& step : timeline) {
        const double weight = aliveSeconds > 0 ? step.seconds / aliveSeconds : 1.0 / timeline.size();
        x += weight * step.sample.x;
        z += weight * step.sample.z;
        height += weight * step.sample.height;
    }
    return placeOf(arena, x, z, height);
}

// Samples off the grid count in no square.
std::optional<GridSquare> preferredZone(const QList<WeightedSample>& timeline,
                                        const std::optional<ArenaGeometry>& arena)
{
    QHash<int, double> secondsBySquare;
    std::optional<GridSquare> preferred;
    double longest = -1;
    for (const WeightedSample& step : timeline) {
        const std::optional<GridSquare> square = squareOf(arena, step.sample.x, step.sample.z);
        if (!square)
            continue;
        double& seconds = secondsBySquare[square->row * ArenaGrid::squaresPerSide + square->column];
        seconds += step.seconds;
        if (seconds > longest) {
            longest = seconds;
            preferred = square;
        }
    }
    return preferred;
}

// Where another vehicle was at a clock, if it had a sample shortly before and was not yet destroyed.
std::optional<QPointF> knownPlace(const VehicleTrack& track, float clock)
{
    if (track.destroyedClock >= 0 && track.destroyedClock <= clock)
        return std::nullopt;
    const auto after = std::upper_bound(track.samples.cbegin(), track.samples.cend(), clock,
                                        [](float at, const PositionSample& sample) { return at < sample.clock; });
    if (after == track.samples.cbegin())
        return std::nullopt;
    const PositionSample& last = *std::prev(after);
    if (clock - last.clock > PositionalLimits::knownFor)
        return std::nullopt;
    return pointOf(last);
}

// The distance to the nearest known vehicle of a side at each of the recorder's samples, averaged over the samples
// where one was known.
std::optional<double> averageNearest(const QList<WeightedSample>& timeline, const QList<const VehicleTrack*>& side)
{
    double sum = 0;
    int moments = 0;
    for (const WeightedSample& step : timeline) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const VehicleTrack* track : side) {
            if (const std::optional<QPointF> place = knownPlace(*track, step.sample.clock))
                nearest = std::min(nearest, QLineF(*place, pointOf(step.sample)).length());
        }
        if (std::isfinite(nearest)) {
            sum += nearest;
            ++moments;
        }
    }
    return moments > 0 ? std::optional(sum / moments) : std::nullopt;
}

QList<const VehicleTrack*> vehiclesOf(const BattleTracks& tracks, bool allies)
{
    const int team = tracks.recorderTeam();
    QList<const VehicleTrack*> side;
    for (const VehicleTrack& track : tracks.vehicles) {
        if (!track.recorder && track.team != 0 && (track.team == team) == allies)
            side.append(&track);
    }
    return side;
}

std::optional<ArenaPlace> destroyedAt(const VehicleTrack& recorder, const std::optional<ArenaGeometry>& arena)
{
    if (!recorder.destroyedAt)
        return std::nullopt;
    const PositionSample& place = *recorder.destroyedAt;
    return placeOf(arena, place.x, place.z, place.height);
}

} // namespace

std::optional<PositionalFigures> positionalFigures(const BattleTracks& tracks)
{
    const VehicleTrack* recorder = tracks.recorder();
    if (!recorder)
        return std::nullopt;
    const QList<WeightedSample> timeline = aliveTimeline(*recorder);
    if (timeline.isEmpty())
        return std::nullopt;
    const std::optional<ArenaGeometry>& arena = tracks.arena;
    const TeamStarts starts = teamStarts(tracks);
    PositionalFigures figures;
    figures.aliveSeconds = aliveSecondsOf(timeline);
    figures.distanceDriven = distanceDriven(timeline);
    if (figures.aliveSeconds > 0)
        figures.averageSpeed = figures.distanceDriven / figures.aliveSeconds * secondsPerHour / metresPerKilometre;
    figures.nearOwnBase = nearOwnBase(timeline, starts.own, figures.aliveSeconds);
    figures.thirds = thirdsOf(timeline, startAxis(starts), figures.aliveSeconds);
    figures.distanceToAllies = averageNearest(timeline, vehiclesOf(tracks, true));
    figures.distanceToEnemies = averageNearest(timeline, vehiclesOf(tracks, false));
    figures.averagePosition = averagePosition(timeline, arena, figures.aliveSeconds);
    figures.preferredZone = preferredZone(timeline, arena);
    figures.destroyedAt = destroyedAt(*recorder, arena);
    return figures;
}
