#pragma once

#include <QString>

// The kinds of battle as the game numbers them in a replay ("battleType" of block 0, "bonusType" of the results),
// named in Ukrainian. A number the table does not know is named with the number itself.
namespace BattleTypeNames {

inline constexpr int randomBattle = 1;

QString name(int battleType);

} // namespace BattleTypeNames
