#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// What the recording player did to one other vehicle, as one entry of his personal "details" gives it.
struct EnemyDetails
{
    quint32 entityId = 0;
    quint32 typeCompDescr = 0; // only in the keys of 0.9.8 to 0.9.13; 0 otherwise
    double damageDealt = 0;
    double directHits = 0;
    double piercings = 0;
    double spotted = 0;
    quint64 crits = 0; // a mask: each set bit one module or crew member hit critically
    double damageAssistedRadio = 0;
    double damageAssistedTrack = 0;
    double damageReceived = 0; // "damageTaken" in 0.9.8
    double targetKills = 0;

    friend bool operator==(const EnemyDetails&, const EnemyDetails&) = default;
};

// The recording player's own entry of the battle results' "personal".
struct PersonalResults
{
    quint32 typeCompDescr = 0;
    double damageDealt = 0;
    double damageAssistedRadio = 0;
    double damageAssistedTrack = 0;
    double damageBlockedByArmor = 0;
    double kills = 0;
    double spotted = 0;
    double shots = 0;
    double directHits = 0;
    double piercings = 0;
    double potentialDamageReceived = 0;
    double damageReceived = 0;
    double capturePoints = 0;        // earned in the enemies' base
    double droppedCapturePoints = 0; // the defence WN8 counts
    double xp = 0;
    double credits = 0;
    double originalXP = 0;
    double originalCredits = 0;
    // What the battle cost in credits, taken from the earnings; nothing where the results do not say.
    std::optional<double> repairCost;      // "autoRepairCost", else "repair"
    std::optional<double> ammunitionCost;  // the credits of "autoLoadCost"
    std::optional<double> consumablesCost; // the credits of "autoEquipCost"
    double freeXP = 0;
    int team = 0;
    int health = 0;
    int deathReason = -1; // -1: survived
    int markOfMastery = 0;
    int marksOnGun = 0;
    bool isFirstBlood = false;
    int achievements = 0;        // the length of "achievements"
    QList<EnemyDetails> details; // in the order of their keys

    friend bool operator==(const PersonalResults&, const PersonalResults&) = default;
};

// A player of the battle results' "players". Of a player who hid his name in battle only what the battle showed is
// read (HiddenNames): ReplayIdentity::resultPlayerName tells the name each player goes by.
struct ResultPlayer
{
    QString name;       // the name shown in battle; an alias where the player hid his name
    QString realName;   // his account's name: empty for a player but the recorder who hid it
    QString clanAbbrev; // empty for a player but the recorder who hid his name, as the battle showed him
    int team = 0;

    friend bool operator==(const ResultPlayer&, const ResultPlayer&) = default;
};

// The battle results a replay carries when its recorder stayed to the end.
struct BattleResults
{
    quint64 arenaUniqueId = 0;
    int winnerTeam = 0;                      // 0: a draw
    std::optional<int> bonusType;            // the game's number of the kind of battle
    std::optional<int> durationSeconds;      // "common"."duration": the battle's length, whole seconds
    std::optional<qint64> arenaCreateTime;   // "common"."arenaCreateTime": when the server made the arena, Unix time
    std::optional<PersonalResults> recorder; // nothing when "personal" names nobody for the recording player
    QHash<quint64, ResultPlayer> players;    // by account id

    friend bool operator==(const BattleResults&, const BattleResults&) = default;
};
