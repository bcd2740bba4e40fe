#pragma once

#include <QtGlobal>

#include <array>

// The published initial state of the Blowfish cipher: subkeys and substitution boxes before a key is mixed in.
namespace BlowfishTables {

inline constexpr int SubkeyCount = 18;
inline constexpr int SboxCount = 4;
inline constexpr int SboxSize = 256;

extern const std::array<quint32, SubkeyCount> initialSubkeys;
extern const std::array<std::array<quint32, SboxSize>, SboxCount> initialSboxes;

} // namespace BlowfishTables
