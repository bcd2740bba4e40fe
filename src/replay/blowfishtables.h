#pragma once

#include <QtGlobal>

#include <array>

// The published initial state of the Blowfish cipher: subkeys and substitution boxes before a key is mixed in.
namespace BlowfishTables {

inline constexpr int subkeyCount = 18;
inline constexpr int sboxCount = 4;
inline constexpr int sboxSize = 256;

extern const std::array<quint32, subkeyCount> initialSubkeys;
extern const std::array<std::array<quint32, sboxSize>, sboxCount> initialSboxes;

} // namespace BlowfishTables
