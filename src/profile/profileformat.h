#pragma once

#include <QString>

// Numbers of the profile as figures: rounding, averages and the plain digits a spreadsheet reads. The texts people
// read come from LocalFormat, in the interface's language.
namespace ProfileFormat {

// Nearest integer, halves away from zero: 2.5 -> 3, -2.5 -> -3, 1195.73 -> 1196. Beyond the range of int the nearest
// bound, NaN -> 0.
int rounded(double value);

// Decimal digits, no grouping: 1196 -> "1196".
QString plainInteger(int value);

// total / count, or 0 when there is nothing to divide by.
double average(double total, int count);

} // namespace ProfileFormat
