#pragma once

#include <QString>

// The name a map is shown by in the language installed: the map list's name in that language (Ukrainian, or English
// once English is installed), the other language's where the list has only that one.
namespace MapNames {

// A map known by its arena tag alone, as the battle table and the profile keep it: a tag the list does not know is
// shown as it stands, and no tag at all as an unknown map ("Невідома мапа").
QString shownName(const QString& arenaTag);

// A map of a replay at hand: `replayName` (the name the replay gives where the list has none, see
// ReplayIdentity::mapName) is shown where the list does not name the tag in the language installed.
QString shownName(const QString& arenaTag, const QString& replayName);

} // namespace MapNames
