#pragma once

#include "replay/parsedreplay.h"

#include <QList>
#include <QString>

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
};

// Every enemy of the recorder's personal "details" whose row holds something, most damage dealt first (entries of
// equal damage keep the results' order). Entities of the recorder's own team are left out; an entity that the
// battle's vehicles do not list is kept, with no name. Empty when the replay carries no battle results.
QList<EnemyEncounter> enemyResults(const ParsedReplay& replay);
