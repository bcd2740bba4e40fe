#pragma once

#include <QByteArray>

// The one setting of the replay reader: the 16-byte key that enciphers the battle stream of every replay.
// The game fixes it, so it is compiled in; the environment variable VARNHOLT_REPLAY_KEY (32 hexadecimal digits)
// replaces it, for example to read replays of a client that changed it. An invalid value is ignored with a warning.
// The key itself never appears in a log line.
namespace ReplayKey {

inline constexpr int keySize = 16;
inline constexpr char environmentVariable[] = "VARNHOLT_REPLAY_KEY";

// The key in force, read afresh on every call so that a changed environment takes effect without a restart.
QByteArray decryptionKey();

} // namespace ReplayKey
