#include "analysis/positions/battletracks.h"

#include "analysis/metrics/replayidentity.h"
#include "replay/shotevent.h"

#include <algorithm>

namespace {

// The clock of the hit that destroyed each vehicle; a wreck can take further hits, the first one counts.
QHash<quint32, float> destructions(const ParsedReplay& replay)
{
    QHash<quint32, float> clocks;
    for (const ShotEvent& event : replay.shotEvents.value_or(QList<ShotEvent>())) {
        if (event.criticalHits.testFlag(CriticalHit::Destroyed) && !clocks.contains(event.targetId))
            clocks.insert(event.targetId, event.timestamp);
    }
    return clocks;
}

} // namespace

const VehicleTrack* BattleTracks::recorder() const
{
    const auto found =
        std::find_if(vehicles.cbegin(), vehicles.cend(), [](const VehicleTrack& track) { return track.recorder; });
    return found == vehicles.cend() ? nullptr : &*found;
}

int BattleTracks::recorderTeam() const
{
    const VehicleTrack* track = recorder();
    return track ? track->team : 0;
}

BattleTracks battleTracks(const ParsedReplay& replay)
{
    BattleTracks tracks;
    tracks.arena = ReplayIdentity::arenaOf(replay);
    if (!replay.positions)
        return tracks;
    const QHash<quint32, VehicleIdentity> identities = ReplayIdentity::battleVehicles(replay);
    const QHash<quint32, float> destroyedClocks = destructions(replay);
    for (const ReplayVehicle& entry : replay.vehicles) {
        VehicleTrack track;
        track.entityId = entry.entityId;
        track.name = ReplayIdentity::playerNameOf(entry, replay);
        track.team = entry.team;
        const VehicleIdentity identity = identities.value(entry.entityId);
        track.vehicleClass = identity.vehicleClass;
        track.vehicleName = identity.name;
        track.recorder = ReplayIdentity::isRecorder(entry, replay);
        track.samples = replay.positions->byEntity.value(entry.entityId);
        if (const auto clock = destroyedClocks.constFind(entry.entityId); clock != destroyedClocks.cend()) {
            track.destroyedClock = *clock;
            track.destroyedAt = replay.positions->at(entry.entityId, *clock);
        }
        tracks.vehicles.append(track);
    }
    std::stable_partition(tracks.vehicles.begin(), tracks.vehicles.end(),
                          [](const VehicleTrack& track) { return track.recorder; });
    return tracks;
}
