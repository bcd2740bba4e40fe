#pragma once

#include "replay/parsedreplay.h"

#include <QList>
#include <QString>

// Damage of one cause other than a shot between the recording player and one enemy, as the battle stream tells it.
struct CauseDamage
{
    DamageCause cause = DamageCause::Shot;
    int dealt = 0;    // by the player to the enemy
    int received = 0; // by the enemy to the player
};

// What the recording player did to one enemy and took from them, as the battle results' personal "details" give it.
struct EnemyEncounter
{
    quint32 entityId = 0;
    QString player;  // empty when the battle names nobody for the entity
    QString vehicle; // short name; empty when unknown
    int tier = 0;    // 0 when unknown
    int damageDealt = 0;
    int directHits = 0;
    int piercings = 0;
    bool spotted = false;
    int criticalHits = 0; // modules and crew members hit critically
    int damageAssisted = 0;
    int damageReceived = 0;
    bool killed = false;
    QList<CauseDamage> otherCauses; // in the order of DamageCause; empty when the stream was not read
};

// Every enemy of the recorder's personal "details" whose row holds something, most damage dealt first (entries of
// equal damage keep the results' order). Entities of the recorder's own team are left out; an entity that the
// battle's vehicles do not list is kept, with no name. Empty when the replay carries no battle results. The damage
// that fire, ramming and the like did between the player and each enemy comes from the stream's events.
QList<EnemyEncounter> enemyResults(const ParsedReplay& replay);
