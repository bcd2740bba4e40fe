/*
 * Names a block-0 gameplay tag by exact match in a fixed table and translates the row's Ukrainian
 * text at call time. A tag with no row is returned as it stands.
 */
#include "gamewords/gameplaynames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace GameplayNames {

namespace {

constexpr char context[] = "GameplayNames";

struct GameplayName
{
    QStringView gameplay;
    const char* name;
};

// Several tags share one name: assault and assault2, and ctf30x30 and domination30x30. The empty
// tag has its own row, so an empty gameplayID gives the unknown-mode text, not an empty string.
constexpr std::array gameplayNames{
    GameplayName{u"", QT_TRANSLATE_NOOP("GameplayNames", "Режим невідомий")},
    GameplayName{u"ctf", QT_TRANSLATE_NOOP("GameplayNames", "Стандартний бій")},
    GameplayName{u"domination", QT_TRANSLATE_NOOP("GameplayNames", "Зустрічний бій")},
    GameplayName{u"assault", QT_TRANSLATE_NOOP("GameplayNames", "Штурм")},
    GameplayName{u"assault2", QT_TRANSLATE_NOOP("GameplayNames", "Штурм")},
    GameplayName{u"comp7", QT_TRANSLATE_NOOP("GameplayNames", "Натиск")},
    GameplayName{u"ctf30x30", QT_TRANSLATE_NOOP("GameplayNames", "Генеральний бій")},
    GameplayName{u"domination30x30", QT_TRANSLATE_NOOP("GameplayNames", "Генеральний бій")},
    GameplayName{u"epic", QT_TRANSLATE_NOOP("GameplayNames", "Лінія фронту")},
    GameplayName{u"bootcamp", QT_TRANSLATE_NOOP("GameplayNames", "Навчальний табір")},
    GameplayName{u"maps_training", QT_TRANSLATE_NOOP("GameplayNames", "Тренування на мапах")},
};

} // namespace

QString name(const QString& gameplay)
{
    const auto* found = std::find_if(gameplayNames.begin(), gameplayNames.end(),
                                     [&gameplay](const GameplayName& entry) { return entry.gameplay == gameplay; });
    // An unmatched tag is returned raw and is never passed to translate, so a new tag in a replay
    // appears as its tag.
    return found == gameplayNames.end() ? gameplay : QCoreApplication::translate(context, found->name);
}

} // namespace GameplayNames
