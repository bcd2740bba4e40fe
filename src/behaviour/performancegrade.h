#pragma once

#include <QString>

// The grade shown for a tier 0 or "unknown" vehicle. Readers recognise it by
// the words "помилка даних".
QString dataErrorGrade();

// Grades one battle on the eight-step scale from the tier, the vehicle class
// and the damage dealt (assisted damage for light vehicles), e.g.
// tier 8 "heavyTank" with 3200 damage -> "Дуже хороший",
// tier 9 "LightTank" with 1800 assisted -> "Поганий", tier 7 -> "Жахливий".
QString gradePerformance(double damage, double assisted, const QString& vehicleType, int tier);
