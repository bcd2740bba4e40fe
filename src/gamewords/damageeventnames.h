#pragma once

#include "replay/shotevent.h"

#include <QString>
#include <QStringList>

// What the report shows for a damage event's codes: its critical hits ("engine damaged" in English) and the name of a
// vehicle the replay did not name.
namespace DamageEventNames {

QString criticalHitName(CriticalHit hit);

// The names of the critical hits, in ascending bit order.
QStringList criticalHitNames(CriticalHits hits);

// A vehicle's name in a damage event as shown: the report's word for a vehicle that is not known, any other name, a
// player's, as it stands.
QString shownAttacker(const ShotEvent& event);
QString shownTarget(const ShotEvent& event);

} // namespace DamageEventNames
