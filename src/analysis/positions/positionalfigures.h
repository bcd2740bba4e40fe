#pragma once

#include "analysis/positions/battletracks.h"
#include "gamedata/arenagrid.h"

#include <optional>

// The limits the positional figures are measured by, in one place.
namespace PositionalLimits {

// A step between two samples faster than this (metres a second) is not driving: the vehicle was placed anew or the
// replay lost it for a while. 100 m/s is several times any tank's top speed.
inline constexpr double fastestDriving = 100;
// Within this many metres of one of his team's bases or spawn points (TeamStarts) a player is at his own base.
inline constexpr double ownBaseRadius = 150;
// Another vehicle's sample tells where it is for this many seconds after its clock.
inline constexpr double knownFor = 2;

} // namespace PositionalLimits

// The shares of the recorder's alive time (percent) in each third of the way from his team's start to the enemy's.
struct MapThirds
{
    double own = 0;
    double middle = 0;
    double enemy = 0;
};

// A place on the arena in world metres, with the grid square under it: nothing on an arena the list does not know or
// well outside its box, the edge square just outside it.
struct ArenaPlace
{
    double x = 0;
    double z = 0;
    double height = 0;
    std::optional<GridSquare> square;
};

// Where the recording player went in one battle and how he moved.
struct PositionalFigures
{
    double distanceDriven = 0;               // metres
    double averageSpeed = 0;                 // km/h over his alive time
    double aliveSeconds = 0;                 // from his first sample to his last, or to his destruction
    double nearOwnBase = 0;                  // percent of his alive time
    std::optional<MapThirds> thirds;         // nothing when the enemy's start is unknown
    std::optional<double> distanceToAllies;  // metres, average over his samples with an ally known
    std::optional<double> distanceToEnemies; // the same for enemies
    ArenaPlace averagePosition;              // weighted by time
    std::optional<GridSquare> preferredZone; // the square he spent most time in
    std::optional<ArenaPlace> destroyedAt;   // nothing when he survived
};

// The figures of the recorder's track; nothing when the recorder has no samples. On an arena the list does not know
// the figures that need its grid or the enemy's start are left out, the rest stands. Where the list gives no start
// for a team, the battle tells it (teamStarts).
//
// Time is weighted between samples: a sample stands for the time until the next one, the last until his destruction
// (or for no time when he survived). Samples after his destruction are left out.
std::optional<PositionalFigures> positionalFigures(const BattleTracks& tracks);
