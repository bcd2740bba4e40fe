#pragma once

#include "analysis/metrics/vehicleidentification.h"
#include "gamedata/arenatable.h"
#include "gamedata/gameversion.h"
#include "replay/parsedreplay.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

// What a parsed replay's vehicles and map are, told with the game's own lists (GameReferenceData::instance()).
namespace ReplayIdentity {

// The client version from "clientVersionFromXml" (the exe's version only when that is missing).
GameVersion battleVersion(const ParsedReplay& replay);
// The text battleVersion() and arenaOf() read the version from: "1.26.0.0_CT" keeps its test client's suffix.
QString versionText(const ParsedReplay& replay);

// The battle's kind as the arena list names it: "gameplayID", "ctf" (standard) when the replay has none.
QString gameplay(const ParsedReplay& replay);
// The game's number of the kind of battle (1 random, 22 ranked, …): block 0's "battleType", which every version
// writes, else the results' "bonusType"; nothing when neither is there.
std::optional<int> battleType(const ParsedReplay& replay);

// The arena's geometry for the battle's map, kind and client version (a test client's "_CT" included); nothing for a
// map or kind the arena list does not hold.
std::optional<ArenaGeometry> arenaOf(const ParsedReplay& replay);

// When the battle was recorded, on the recorder's clock, from "dateTime"; invalid when that is missing or malformed.
QDateTime recordedAt(const ParsedReplay& replay);
// When the battle was fought: recordedAt, with the recorder's offset from UTC where the results tell it
// (Qt::OffsetFromUTC), else as local time without an offset (Qt::LocalTime). "23.12.2022 00:20:18" with the arena made
// at 08:20:13 UTC -> 2022-12-23T00:20:18-08:00.
QDateTime foughtAt(const ParsedReplay& replay);

// The recording player's vehicle: "playerVehicle", with the vehicle id of the player's battle results.
VehicleIdentity recorderVehicle(const ParsedReplay& replay);

// Every vehicle of the replay's "vehicles" by entity id: block 0's entries name a "vehicleType", the battle results'
// entries a "typeCompDescr".
QHash<quint32, VehicleIdentity> battleVehicles(const ParsedReplay& replay);

// The map's Ukrainian name from the map list, else its English name, else the replay's "mapDisplayName" (which is
// in the recorder's client language), else the arena tag "mapName", else `fallback`.
QString mapName(const ParsedReplay& replay, const QString& fallback = {});
// The English name, else "mapDisplayName", else "mapName", else `fallback`: for rules that read words of the name.
QString englishMapName(const ParsedReplay& replay, const QString& fallback = {});

// The name a player of the battle results goes by: for the recording player his own (his account's name, where he
// hid it from the others too), for every other player the name the battle showed him by, an alias where he hid his
// own. The recorder is told by "playerID", else by his name. Empty for an account the results do not hold.
QString resultPlayerName(quint64 accountId, const ParsedReplay& replay);
// The name of a "vehicles" entry: block 0's own (which is already the name the battle showed), else
// resultPlayerName of its account.
QString playerNameOf(const ReplayVehicle& entry, const ParsedReplay& replay);
// Whether the entry is the recording player's: by account where both are known ("playerID" 0 is none), else by
// name.
bool isRecorder(const ReplayVehicle& entry, const ParsedReplay& replay);
// The recording player's entry of "vehicles"; nullptr when none is his.
const ReplayVehicle* recorderEntry(const ParsedReplay& replay);

} // namespace ReplayIdentity
