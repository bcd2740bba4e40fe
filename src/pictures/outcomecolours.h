#pragma once

#include "pictures/reportmedium.h"

#include <QString>

// The colours of a battle's outcome, shared by the report's result line and team headings and by the battle map's
// teams.
namespace OutcomeColours {

inline const AccentColour victory{QStringLiteral("#88ff88"), QStringLiteral("#1b7a2e")};
inline const AccentColour defeat{QStringLiteral("#ff8888"), QStringLiteral("#b3261e")};
inline const AccentColour draw{QStringLiteral("#c0cbdc"), QStringLiteral("#555555")};

} // namespace OutcomeColours
