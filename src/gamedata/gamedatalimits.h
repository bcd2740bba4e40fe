#pragma once

#include <QtGlobal>

// The bounds every value of the game data files must keep, the built-in files and the user's copies in the
// application-data folder alike, and the largest file read. A row outside them is malformed, so a file that holds one
// is ignored as a whole.
//
// Each bound holds the real data with a wide margin: what a future game patch may bring stays inside, while a typing
// slip (0, 0.001, 1e-300, a damage of 3,000,000) stays outside. The expected values matter most: WN8 divides what a
// player achieved by each of them, so one near 0 makes any battle's rating astronomical.
namespace GameDataLimits {

// Bounds of a figure, both included. A NaN lies in none.
struct ValueRange
{
    double lowest = 0;
    double highest = 0;

    constexpr bool contains(double value) const { return value >= lowest && value <= highest; }
};

// The game's tiers, I to XI.
inline constexpr int lowestTier = 1;
inline constexpr int highestTier = 11;

// The battle results' vehicle id packs the vehicle's number within its nation (16 bits), its nation (4 bits) and
// the kind of item (4 bits, 1 for a vehicle): never 0, never above 24 bits. Real ids run from 1 to 10,240,337.
inline constexpr quint32 lowestVehicleId = 1;
inline constexpr quint32 highestVehicleId = 0xFF'FFFF;

// The map's number; the game keeps it in the low 16 bits of an arena's type id. Real numbers run to 5,014.
inline constexpr int highestMapId = 0xFFFF;

// Per battle of the vehicle's average player. The table of 2025-10-13 (916 vehicles) spans: damage 193 to 3,136,
// spots 0.019 to 3.73, kills 0.61 to 1.88, dropped capture points 0.22 to 2.60, win rate 39.8% to 64.0%. WN8 needs each
// above 0. The lower bounds lie about ten times below the lowest real value or more, the upper ones a few times above
// the highest: no vehicle's average player out-damages the hit points of half a team, and a random battle has 15
// enemies to spot or destroy. Matchmaking keeps every vehicle's win rate near half, far from a fifth or four fifths.
inline constexpr ValueRange expectedDamage{20, 20'000};
inline constexpr ValueRange expectedSpots{0.001, 15};
inline constexpr ValueRange expectedKills{0.01, 15};
inline constexpr ValueRange expectedDroppedCapturePoints{0.01, 30};
inline constexpr ValueRange expectedWinRate{20, 80}; // percent

// The largest file read, in bytes. The largest real one, vehicles.csv with every vehicle of fifteen years of the game,
// is 160 KiB; twelve times that still fits. A larger file is refused before it is read, since it would be read at
// every start and every command, at about half a second and 20 MiB for each MiB.
inline constexpr qint64 largestFileBytes = 2 * 1024 * 1024;

} // namespace GameDataLimits
