#pragma once

#include "gamedata/gameversion.h"
#include "gamedata/vehicleclass.h"

#include <QString>

class GameReferenceData;

// How a vehicle was told: by its exact tag, by the results' vehicle id, or by an old tag that ends a newer one;
// Unlisted when the game's lists know none of these (a vehicle of a newer patch).
enum class VehicleMatch
{
    Tag,
    TypeCompDescr,
    OldTagSuffix,
    Unlisted,
};

// "tag", "typeCompDescr", "oldTag", "unlisted": the words varnholt-cli and the metrics write.
QString vehicleMatchName(VehicleMatch match);

// A vehicle as a battle of a given game version saw it.
struct VehicleIdentity
{
    QString tag;  // "nation:tag" of the list row; the tag as given for an unlisted vehicle
    QString name; // the game's short name; for an unlisted vehicle, one made from its tag
    QString fullName;
    int tier = 0; // in force at the battle's version; 0 for a vehicle nobody knows
    VehicleClass vehicleClass = VehicleClass::Unknown;
    bool premium = false;
    VehicleMatch match = VehicleMatch::Unlisted;
    quint32 typeCompDescr = 0; // the list row's vehicle id; 0 for an unlisted vehicle
};

// What a replay says about one vehicle.
struct VehicleQuery
{
    QString tag;               // "nation:tag" or "nation-tag" (block 0's "playerVehicle"); may be empty
    quint32 typeCompDescr = 0; // the battle results' vehicle id; 0 when unknown
    GameVersion version;       // the battle's client version; may be invalid
};

// Tries, in this order: the exact tag; the vehicle id among the rows listed at the battle's version (ids were reused,
// so a row of another time only serves when no row of the battle's time has the id); the one row of the tag's nation
// whose tag ends with "_" + the given tag ("ussr:KV1" -> "ussr:R80_KV1"). A vehicle none of these find is unlisted:
// named from its tag, with tier 0 and an unknown class, never taken for a listed vehicle with a like name.
VehicleIdentity identifyVehicle(const VehicleQuery& query, const GameReferenceData& data);
VehicleIdentity identifyVehicle(const VehicleQuery& query);
