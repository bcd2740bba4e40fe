#pragma once

#include "replay/shotevent.h"

#include <QString>

// The names the report gives the causes of damage, as a battle log would: Fire -> "Пожежа". A vehicle that is its
// own attacker gets the name of what happened to it: Ramming -> "Зіткнення" (it hit the scenery).
QString damageCauseName(DamageCause cause, bool selfInflicted = false);
