#pragma once

// The version of what the analysis of a battle works out. Raise it whenever a stage comes to a different result for
// the same replay: stored battles analysed under an older version are analysed again.
// 2: the experience is the base experience, no longer the one with bonuses.
// 3: the replay is kept as it reads now, without the account names and clans of players who hid them in battle.
// 4: every battle is graded by the band of its WN8; the arena's kind of battle, the battle's length and its WN8.
inline constexpr int analysisVersion = 4;
