/*
 * Uses the same name for organisation and application, in user scope and INI format.
 */
#include "library/usersettings.h"

using namespace Qt::StringLiterals;

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"Varnholt"_s, u"Varnholt"_s);
}
