#pragma once

#include "gamedata/arenatable.h"
#include "gamedata/vehicleclass.h"
#include "replay/parsedreplay.h"
#include "replay/vehiclepositions.h"

#include <QList>
#include <QString>

#include <optional>

// One vehicle of a battle on the map: who drove it, and where the replay saw it.
struct VehicleTrack
{
    quint32 entityId = 0;
    QString name;
    int team = 0; // block 0's team: 1 or 2
    VehicleClass vehicleClass = VehicleClass::Unknown;
    QString vehicleName; // short name
    bool recorder = false;
    QList<PositionSample> samples;             // in clock order; only while the recorder's client followed the vehicle
    std::optional<PositionSample> destroyedAt; // its last known place when a hit destroyed it
    float destroyedClock = -1;                 // the clock of that hit; -1 when it was not destroyed
};

// Where a battle happened: its arena, and every vehicle's track. The recorder's track comes first.
struct BattleTracks
{
    std::optional<ArenaGeometry> arena; // nothing for an arena the list does not know
    QList<VehicleTrack> vehicles;

    const VehicleTrack* recorder() const;
    // The team the recorder fought for; 0 when the replay names no recorder.
    int recorderTeam() const;
};

// The tracks of a parsed replay with positions; empty vehicles when it has none. Vehicles and names come from the
// replay's "vehicles" entries, destructions from its damage events.
BattleTracks battleTracks(const ParsedReplay& replay);
