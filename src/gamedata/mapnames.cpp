#include "gamedata/mapnames.h"

#include "gamedata/gamereferencedata.h"

#include <QCoreApplication>

namespace MapNames {

namespace {

// Which of the list's name columns the language reads, told by its translation as Qt tells a layout direction: the
// names come from data/maps.csv rather than from the sources, so that they cannot be translated one by one.
bool readsEnglishColumn()
{
    return QCoreApplication::translate("MapNames", "name_uk",
                                       "The column of data/maps.csv whose map names this language shows") ==
           QLatin1String("name");
}

} // namespace

QString shownName(const QString& arenaTag, const QString& keptName)
{
    if (!readsEnglishColumn())
        return keptName;
    const MapRecord* map = GameReferenceData::instance().map(arenaTag);
    return map && !map->name.isEmpty() ? map->name : keptName;
}

QString shownNameOfKept(const QString& keptName)
{
    if (!readsEnglishColumn())
        return keptName;
    const MapRecord* map = GameReferenceData::instance().mapNamedInUkrainian(keptName);
    return map ? map->name : keptName;
}

} // namespace MapNames
