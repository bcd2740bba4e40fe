#pragma once

#include <QString>

// The name a map is shown by in the language installed. The program keeps one name per battle, the map list's
// Ukrainian one where it has it; once English is installed the list's English name replaces it where there is one.
namespace MapNames {

QString shownName(const QString& arenaTag, const QString& keptName);

// The same for a name kept without its arena tag (the profile groups battles by it): the English name of the map
// list's row with this Ukrainian name once English is installed; a name the list does not know as it stands.
QString shownNameOfKept(const QString& keptName);

} // namespace MapNames
