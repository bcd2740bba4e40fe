#pragma once

#include "analysis/positions/battletracks.h"
#include "gamedata/vehicleclass.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One point of the recorder's stored path: world metres at a clock of the recording.
struct PathPoint
{
    float clock = 0.0f;
    float x = 0.0f;
    float z = 0.0f;

    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

// Where a vehicle of the battle was destroyed.
struct DestructionPlace
{
    float clock = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    int team = 0; // block 0's team: 1 or 2
    VehicleClass vehicleClass = VehicleClass::Unknown;
    bool recorder = false;

    friend bool operator==(const DestructionPlace&, const DestructionPlace&) = default;
};

// What the store keeps of a battle's positions, for the profile's maps across battles: the recorder's path thinned to
// about a point a second, and where each vehicle was destroyed. The full positions of every vehicle stay in the
// replay file.
struct StoredPath
{
    QString gameplay;      // the arena's kind of battle, as block 0 writes "gameplayID"
    QString clientVersion; // the battle's client version, which the arena's geometry is looked up by
    QList<PathPoint> recorder;
    QList<DestructionPlace> destructions;

    bool isEmpty() const { return recorder.isEmpty() && destructions.isEmpty(); }
    friend bool operator==(const StoredPath&, const StoredPath&) = default;
};

// A parsed replay's stored path: the recorder's samples about a second apart (his first and last kept, none after his
// destruction, so the last is where he was destroyed), and the place of every destroyed vehicle whose place is known.
// Empty for a replay without positions.
StoredPath storedPathOf(const ParsedReplay& replay);

// The stored path as a few bytes for the store: a format byte, then little-endian base-128 numbers, clocks and
// coordinates in tenths (of a second, of a metre), each path point as the change from the one before. A 20-minute
// battle takes about 5 KiB.
QByteArray encodeStoredPath(const StoredPath& path);
// The path encodeStoredPath wrote; nothing for bytes it could not have written (another format, truncated, trailing
// bytes, counts beyond what the bytes can hold, values out of range), without reading past them or allocating more
// than they can fill.
std::optional<StoredPath> decodeStoredPath(QByteArrayView bytes);
