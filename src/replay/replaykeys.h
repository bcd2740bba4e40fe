#pragma once

#include <QString>

// The keys of the parsed replay map that ReplayParser::parseReplay returns and that other layers read: the members of
// the replay's JSON blocks, the parser's own additions, and fields of the entries nested in them.
namespace ReplayKeys {

// The replay: block 0, the battle results and the parser's own keys.
inline const QString playerName = QStringLiteral("playerName");
inline const QString playerID = QStringLiteral("playerID");
inline const QString playerVehicle = QStringLiteral("playerVehicle");
inline const QString vehicles = QStringLiteral("vehicles");
inline const QString mapName = QStringLiteral("mapName");
inline const QString mapDisplayName = QStringLiteral("mapDisplayName");
inline const QString serverName = QStringLiteral("serverName");
inline const QString dateTime = QStringLiteral("dateTime");     // the recorder's local time, "dd.MM.yyyy HH:mm:ss"
inline const QString battleType = QStringLiteral("battleType"); // the game's number of the kind of battle; 1 random
inline const QString gameplayID = QStringLiteral("gameplayID"); // the arena's kind of battle: "ctf", "domination", ...
inline const QString clientVersionFromXml = QStringLiteral("clientVersionFromXml");
inline const QString clientVersionFromExe = QStringLiteral("clientVersionFromExe");
inline const QString personal = QStringLiteral("personal");
inline const QString common = QStringLiteral("common");
inline const QString players = QStringLiteral("players");
inline const QString filePath = QStringLiteral("filePath");
inline const QString shotEvents = QStringLiteral("shot_events");

// Entries of "vehicles", "players", "personal" and "common".
inline const QString name = QStringLiteral("name");
inline const QString realName = QStringLiteral("realName");
inline const QString team = QStringLiteral("team");
inline const QString clanAbbrev = QStringLiteral("clanAbbrev");
inline const QString clanDBID = QStringLiteral("clanDBID");
inline const QString vehicleType = QStringLiteral("vehicleType");
inline const QString typeCompDescr = QStringLiteral("typeCompDescr");
inline const QString accountDBID = QStringLiteral("accountDBID");
inline const QString winnerTeam = QStringLiteral("winnerTeam");
inline const QString bonusType = QStringLiteral("bonusType"); // "common": the kind of battle, as "battleType"

} // namespace ReplayKeys
