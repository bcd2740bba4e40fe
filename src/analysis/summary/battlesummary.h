#pragma once

#include "analysis/behavior/performancegrade.h"

#include <QDateTime>
#include <QString>

#include <optional>

// How a stored battle ended for the recording player; Partial when the recording ended before the results.
enum class BattleResult
{
    Win,
    Loss,
    Draw,
    Partial,
};

// The few dozen figures of one stored battle that the battle list and the profile read, without the parsed replay.
struct BattleSummary
{
    QString filePath;
    qint64 fileSize = 0;
    QDateTime fileModified;    // UTC
    quint64 arenaUniqueId = 0; // 0 when unknown: a battle without results does not carry it
    QDateTime recordedAt;      // the recorder's clock, as the replay gives it
    int battleType = 0;        // the game's number of the kind of battle (1 random, 22 ranked, …); 0 unknown
    QString gameplay;          // the arena's kind of battle, "ctf" (standard), "domination", … (ReplayIdentity)
    // The battle's length in whole seconds (BattleClock); nothing where it is not known, such as a recording that
    // stopped before the battle's end.
    std::optional<int> lengthSeconds;
    QString playerName;
    quint64 playerId = 0;
    QString server;
    QString mapTag; // the arena's tag, "10_hills": where the battle was fought, named where it is shown
    QString vehicleTag;
    QString vehicleName;       // short name
    quint32 typeCompDescr = 0; // the battle results' vehicle id, which the expected values are keyed by; 0 unknown
    int tier = 0;
    QString vehicleClass;
    int team = 0;
    BattleResult result = BattleResult::Partial;
    int damage = 0;
    int assisted = 0;
    int blocked = 0;
    int kills = 0;
    int spotted = 0;
    int capturePoints = 0;        // earned in the enemies' base
    int droppedCapturePoints = 0; // defence: points taken from the enemies' capture
    int shots = 0;
    int hits = 0;
    int penetrations = 0;
    // Base experience ("originalXP"): what the battle earned before a premium account, reserves and the first
    // victory's multiplier, the figure the scoreboard shows for every player. The results' "xp" is with them.
    int xp = 0;
    int credits = 0;
    bool survived = false;
    std::optional<PerformanceGrade> grade; // none for a battle without results
    // The battle's WN8 (BattleRating, by the one-battle convention); none for a battle without results or whose
    // vehicle has no expected values.
    std::optional<double> wn8;

    friend bool operator==(const BattleSummary&, const BattleSummary&) = default;
};
