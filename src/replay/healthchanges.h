#pragma once

#include "replay/shotevent.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>

#include <optional>

class VehicleRoster;

// One change of a vehicle's health in the game's battle stream.
struct HealthChange
{
    float clock = 0.0f;
    quint32 targetId = 0;
    quint32 attackerId = 0;
    int damage = 0;
    int newHealth = 0;
    quint8 reason = 0;
};

// The cause of a health change's reason code. Codes seen in the stream of versions 0.9.8 to 1.19: 0 shot, 1 fire
// (the attacker is who set it), 2 ramming (both vehicles get one at the same clock; a vehicle that is its own
// attacker hit the scenery), 3 a fall or drowning (the vehicle is its own attacker). Any other code is Other.
DamageCause damageCauseOfReason(quint8 reason);

// The health changes of the battle's vehicles (the entity ids of the replay's first block), in stream order.
//
// The game reports them through a method call on the vehicle whose id shifts between game versions, so the method
// is found from the data (see HealthMethodSurvey). With the 7-byte layout of its arguments, which lacks the old health,
// the health is tracked per vehicle from its creation, its property changes and earlier calls; a change whose old
// health cannot be known is left out rather than given a wrong damage figure.
//
// Nothing when the packets do not walk cleanly to the stream's end.
std::optional<QList<HealthChange>> readHealthChanges(QByteArrayView packets, const QSet<quint32>& vehicleIds);

// The damage event of a health change. The stream does not tell a penetration from a splash reliably, so the
// outcome flags stay false; the cause is the reason's, and the critical hits hold Destroyed when the new health is 0 or
// less and Fire when fire caused the change. Attacker id 0 is the world, never a vehicle: an attacker not known.
ShotEvent shotEventFromHealthChange(const HealthChange& change, const VehicleRoster& roster);
