#pragma once

#include "replay/arenaperiods.h"
#include "replay/battleresults.h"
#include "replay/shotevent.h"
#include "replay/vehiclepositions.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One entry of a replay's "vehicles", by entity id. Block 0 names each vehicle's player, vehicle and clan; the battle
// results, where the replay has them, replace these entries with each vehicle's end-of-battle figures.
struct ReplayVehicle
{
    quint32 entityId = 0;
    int team = 0;
    // Block 0's entries.
    QString name;
    QString vehicleType; // "nation:tag"
    QString clanAbbrev;
    // The battle results' entries (a list holding one object from 0.9.8 on).
    std::optional<quint64> accountId;
    quint32 typeCompDescr = 0;
    double damageDealt = 0;
    double damageAssistedRadio = 0;
    double damageAssistedTrack = 0;
    double damageBlockedByArmor = 0;
    double kills = 0;
    double spotted = 0;
    double capturePoints = 0;        // earned in the enemies' base
    double droppedCapturePoints = 0; // taken from the enemies' capture of the own base
    double xp = 0;
    int deathReason = -1; // -1: survived

    friend bool operator==(const ReplayVehicle&, const ReplayVehicle&) = default;
};

// A replay file as read: block 0's description of the battle, the battle results where the recording has them, the
// damage events and vehicle positions of the battle stream where it could be read, and the JSON of the blocks as they
// came, which is what the store keeps and varnholt-cli prints.
struct ParsedReplay
{
    QString filePath;
    QString playerName;
    std::optional<quint64> playerId;
    QString playerVehicle;  // "nation-tag" or "nation:tag"
    QString mapTag;         // "10_hills"
    QString mapDisplayName; // in the recorder's client language
    QString serverName;
    QString dateTime; // the recorder's local time, "dd.MM.yyyy HH:mm:ss"
    std::optional<int> battleType;
    QString gameplayId; // the arena's kind of battle, "ctf" (standard), "domination", ...; may be empty
    QString clientVersionFromXml;
    QString clientVersionFromExe;
    QList<ReplayVehicle> vehicles; // in the order of their keys
    std::optional<BattleResults> results;
    std::optional<QList<ShotEvent>> shotEvents; // nothing when the stream was not read
    std::optional<StreamTimes> streamTimes;     // nothing when the stream after the blocks was not read
    // Nothing when the stream after the blocks was not read; not part of the JSON form.
    std::optional<VehiclePositions> positions;

    // The blocks' JSON members, with the results merged over block 0 as the file orders them.
    QVariantMap blocks;

    // Reads the parsed replay's JSON form: the blocks' members and the reader's "filePath", "shot_events" and
    // "stream_times" ({"recordingEnd": 357.12, "periodChanges": [{"clock": 32.31, "period": 3}, …]}). Values
    // of the wrong type read as empty or 0, as Qt converts them. What a player but the recorder hid in battle, his
    // account's name and clan, is left out (HiddenNames), from the results and from `blocks` alike.
    static ParsedReplay fromJson(const QVariantMap& json);
    // The JSON form: the blocks, "filePath" when known, and "shot_events" and "stream_times" when the stream was read.
    QVariantMap toJson() const;

    // The entry of an entity; nullptr when "vehicles" has none.
    const ReplayVehicle* vehicle(quint32 entityId) const;

    friend bool operator==(const ParsedReplay&, const ParsedReplay&) = default;
};
