#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Numbers and dates for people to read, in the conventions of the default locale, which the program sets to the
// interface's language when it installs the translations: grouping and decimal sign, date order and clock.
// Figures that programs read (JSON, CSV, settings) are written with fixed notation elsewhere, never through these.
namespace LocalFormat {

// Rounded to whole, halves away from zero, grouped: 6554.5 -> "6,555" in English, "6 555" in Ukrainian. A value beyond
// ±2^53 shows as that bound, NaN as 0: never the nonsense of an overflowed integer.
QString wholeNumber(double value);

// Fixed decimals with the language's decimal sign, grouped: 1234.56 with 1 -> "1,234.6" or "1 234,6".
QString decimal(double value, int decimals);

// Fixed decimals and a percent sign: 57.46 -> "57.5%" or "57,5%" with one decimal.
QString percent(double value, int decimals = 1);

// The language's short date with the full year: "16.12.2026" in Ukrainian, "12/16/2026" in American English.
QString date(const QDate& day);

enum class Seconds
{
    Hidden,
    Shown,
};

// The language's clock: "19:05" or "7:05 PM"; with seconds "19:05:07" or "7:05:07 PM".
QString time(const QTime& at, Seconds seconds = Seconds::Hidden);

// The date and the time with a space between: "16.12.2026 19:05"; nothing for an invalid moment (a replay without
// its date).
QString dateTime(const QDateTime& at, Seconds seconds = Seconds::Hidden);

// The pattern of a date on a chart's time axis: the language's short date as it stands ("dd.MM.yy", "M/d/yy").
QString axisDatePattern();

} // namespace LocalFormat
