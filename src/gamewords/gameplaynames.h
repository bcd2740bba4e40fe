#pragma once

#include <QString>

// The arena's kinds of battle as block 0 writes "gameplayID" ("ctf", "domination", ...), named in Ukrainian. A kind
// the table does not know is named by its tag; an unknown kind ("") says so.
namespace GameplayNames {

QString name(const QString& gameplay);

} // namespace GameplayNames
