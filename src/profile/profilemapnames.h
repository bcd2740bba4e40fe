#pragma once

#include <QString>

// The maps as the profile keys and shows them. Battles are grouped by the map's name as it was stored (Ukrainian);
// those whose replay named no map share one key.
namespace ProfileMapNames {

// The key of the battles without a map, in every figure grouped by map and in the command line's JSON.
inline const QString unknownKey = QStringLiteral("Unknown");

// A stored map name or key as the profile shows it: the map list's name in the language installed, and "Невідома
// мапа" for the battles without a map (the key, or an empty name).
QString shown(const QString& key);

} // namespace ProfileMapNames
