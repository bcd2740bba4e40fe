/*
 * Maps a battle's gameplay tag to the Ukrainian name of its mode by a linear search of a fixed
 * table. Several tags share one name, as the two assault tags do.
 */
#include "report/gameplaynames.h"

#include <algorithm>
#include <array>

namespace GameplayNames {

namespace {

struct GameplayName
{
    QStringView gameplay;
    QStringView name;
};

constexpr std::array gameplayNames{
    GameplayName{u"", u"Режим невідомий"},
    GameplayName{u"ctf", u"Стандартний бій"},
    GameplayName{u"domination", u"Зустрічний бій"},
    GameplayName{u"assault", u"Штурм"},
    GameplayName{u"assault2", u"Штурм"},
    GameplayName{u"comp7", u"Натиск"},
    GameplayName{u"ctf30x30", u"Генеральний бій"},
    GameplayName{u"domination30x30", u"Генеральний бій"},
    GameplayName{u"epic", u"Лінія фронту"},
    GameplayName{u"bootcamp", u"Навчальний табір"},
    GameplayName{u"maps_training", u"Тренування на мапах"},
};

} // namespace

QString name(const QString& gameplay)
{
    const auto* found = std::find_if(gameplayNames.begin(), gameplayNames.end(),
                                     [&gameplay](const GameplayName& entry) { return entry.gameplay == gameplay; });
    // A tag with no entry is returned as it stands, so an unlisted mode shows its raw tag rather
    // than nothing.
    return found == gameplayNames.end() ? gameplay : found->name.toString();
}

} // namespace GameplayNames
