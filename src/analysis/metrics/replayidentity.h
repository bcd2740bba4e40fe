#pragma once

#include "analysis/metrics/vehicleidentification.h"
#include "gamedata/gameversion.h"

#include <QHash>
#include <QString>
#include <QVariantMap>

// What a parsed replay's vehicles and map are, told with the game's own lists (GameReferenceData::instance()).
namespace ReplayIdentity {

// The first entry of "personal" in key order, "avatar" passed over, whose "accountDBID" is `playerId`; empty when
// none is.
QVariantMap playerResults(const QVariantMap& personal, quint64 playerId);

// The recording player's personal results: "personal" itself where it is flat (0.9.7), else the entry of "playerID"
// (playerResults), else the only vehicle entry beside "avatar"; empty when none of these is.
QVariantMap recorderResults(const QVariantMap& replay);

// One vehicle's entry in the battle results' "vehicles": a map, or from 0.9.8 on a list holding one map.
QVariantMap vehicleResults(const QVariant& value);

// The client version from "clientVersionFromXml" (the exe's version only when that is missing).
GameVersion battleVersion(const QVariantMap& replay);

// The recording player's vehicle: "playerVehicle", with the vehicle id of the player's battle results.
VehicleIdentity recorderVehicle(const QVariantMap& replay);

// Every vehicle of the replay's "vehicles" by entity id: block 0's entries name a "vehicleType", the battle results'
// entries (a map, or a list of maps from 0.9.8 on) a "typeCompDescr".
QHash<quint32, VehicleIdentity> battleVehicles(const QVariantMap& replay);

// The map's Ukrainian name from the map list, else its English name, else the replay's "mapDisplayName" (which is
// in the recorder's client language), else the arena tag "mapName", else `fallback`.
QString mapName(const QVariantMap& replay, const QString& fallback = {});
// The English name, else "mapDisplayName", else "mapName", else `fallback`: for rules that read words of the name.
QString englishMapName(const QVariantMap& replay, const QString& fallback = {});

} // namespace ReplayIdentity
