#pragma once

#include <QString>

// Number texts of the profile page, the same whatever the system locale.
namespace ProfileFormat {

// Nearest integer, halves away from zero: 2.5 -> 3, -2.5 -> -3, 1195.73 -> 1196.
int rounded(double value);

// Decimal digits, no grouping: 1196 -> "1196".
QString plainInteger(int value);

// The rounded value with English thousands separators: 12345.4 -> "12,345".
QString groupedInteger(double value);

// One decimal and a percent sign: 200.0 / 3 -> "66.7%".
QString percent(double value);

// total / count, or 0 when there is nothing to divide by.
double average(double total, int count);

} // namespace ProfileFormat
