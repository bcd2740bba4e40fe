#include "profile/profilemapnames.h"

#include "gamedata/mapnames.h"

#include <QCoreApplication>

QString ProfileMapNames::shown(const QString& key)
{
    if (key.isEmpty() || key == unknownKey)
        return QCoreApplication::translate("ProfileMapNames", "Невідома мапа");
    return MapNames::shownNameOfKept(key);
}
