#pragma once

#include <QString>

// The game writes tiers as Roman numerals: 1 -> "I", 11 -> "XI". Other numbers stay digits.
QString tierNumeral(int tier);
