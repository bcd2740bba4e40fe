#pragma once

#include "replay/parsedreplay.h"

#include <QByteArray>

// What tells two battle files apart when the battle has no arena id (a recording that ended before the results): the
// digest of its blocks, which two copies of one file share and two recordings of one battle (each names its own
// recorder) do not.
namespace BattleIdentity {

QByteArray contentDigest(const ParsedReplay& replay);

} // namespace BattleIdentity
