#pragma once

#include "replay/shotevent.h"

#include <QString>

// What the report shows for the words a stored damage event keeps in Ukrainian, as data: its critical hits
// ("пошкоджено двигун" -> "engine damaged" in English) and the name of a vehicle the replay did not name.
namespace DamageEventNames {

QString criticalHitName(CriticalHit hit);

// A stored critical-hit word as shown; a word that names no kind of critical hit as it stands.
QString shownCriticalHit(const QString& stored);

// A vehicle's name in a damage event as shown: the stored marker of an unknown vehicle (replay's unknownVehicleName())
// as the report's word for it, any other name, a player's, as it stands.
QString shownVehicleName(const QString& stored);

} // namespace DamageEventNames
