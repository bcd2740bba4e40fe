#pragma once

#include "analysis/metrics/vehicleidentification.h"
#include "replay/parsedreplay.h"

#include <optional>

// The recording player's battle as the battle stream shows it, for recordings that ended before the battle results
// came. The stream's health changes are all there is: damage the player did to a target out of the recorder's sight
// is missing from it, damage received is complete.
namespace RecordedBattle {

struct Figures
{
    bool recorderFound = false;
    quint32 recorderEntity = 0;
    int team = 0;
    int damageDealt = 0;    // to vehicles of other teams
    int damageReceived = 0; // from anyone, the world and the player's own team included
    int kills = 0;          // vehicles of other teams whose health the player's hit took to 0
    bool destroyed = false; // the player's own health reached 0 while recording
};

// The recorder is the first vehicle of block 0's "vehicles" (in key order) whose "name" is "playerName";
// without one, every figure is 0 and recorderFound is false.
Figures figures(const ParsedReplay& replay);

// What the report and the command line show of a battle without results: the recorder's vehicle, told as
// MetricsCalculator tells it, and the figures of the recording.
struct Metrics
{
    VehicleIdentity vehicle;
    Figures figures;
};

// Nothing when the replay is not such a battle (ReplayContent::isPartialBattle).
std::optional<Metrics> metrics(const ParsedReplay& replay);

} // namespace RecordedBattle
