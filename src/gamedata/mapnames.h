#pragma once

#include <QString>

// The name a map is shown by in the language installed. The program keeps one name per battle, the map list's
// Ukrainian one where it has it; once English is installed the list's English name replaces it where there is one.
namespace MapNames {

QString shownName(const QString& arenaTag, const QString& keptName);

} // namespace MapNames
