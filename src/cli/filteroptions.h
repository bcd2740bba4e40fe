#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

// The filter options that list and profile share, read the same way and refused with the same words.
namespace FilterOptions {

inline const QString tiersProblem = QStringLiteral("--tiers takes a range such as 6-8");
inline const QString sinceProblem = QStringLiteral("--since takes a date such as 2024-05-31");

// "5-8" -> {5, 8}, "10" -> {10, 10}; nothing for any other text or a range given backwards.
std::optional<std::pair<int, int>> tierRange(const QString& text);

// The start of the day "2024-05-31" names, in local time; invalid for any other text.
QDateTime dayStart(const QString& text);

// Why the text is not a vehicle class tag, or an empty text when it is one.
QString classProblem(const QString& text);

} // namespace FilterOptions
