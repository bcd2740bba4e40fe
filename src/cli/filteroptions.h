#pragma once

#include <QString>

#include <optional>

struct BattleFilter;

// The filter options that list and profile share (--class, --tiers, --since), read into the one BattleFilter the
// same way and refused with the same words.
namespace FilterOptions {

// Reads a shared option and its value into the filter: nothing when the option is not a shared one, else the problem
// with the value, or an empty text when it was read. "--tiers 5-8" -> tiers 5 to 8, "--tiers 10" -> 10 to 10 (a
// range given backwards is refused); "--since 2024-05-31" -> from that day's start in local time; "--class heavyTank"
// -> that class tag.
std::optional<QString> read(const QString& option, const QString& value, BattleFilter& filter);

} // namespace FilterOptions
