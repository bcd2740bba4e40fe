#include "gamewords/mapnames.h"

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

// The list's name of the tag in the language installed, else in the other one; empty for a tag the list lacks.
QString listedName(const QString& arenaTag)
{
    const MapRecord* map = GameReferenceData::instance().map(arenaTag);
    if (!map)
        return {};
    const QString& first = readsEnglishColumn() ? map->name : map->ukrainianName;
    const QString& second = readsEnglishColumn() ? map->ukrainianName : map->name;
    return first.isEmpty() ? second : first;
}

} // namespace

QString shownName(const QString& arenaTag)
{
    // In the context the profile first translated it in, so that its translation stays where it is.
    if (arenaTag.isEmpty())
        return QCoreApplication::translate("ProfileMapNames", "Невідома мапа");
    const QString listed = listedName(arenaTag);
    return listed.isEmpty() ? arenaTag : listed;
}

QString shownName(const QString& arenaTag, const QString& replayName)
{
    if (!readsEnglishColumn())
        return replayName;
    const MapRecord* map = GameReferenceData::instance().map(arenaTag);
    return map && !map->name.isEmpty() ? map->name : replayName;
}

} // namespace MapNames
