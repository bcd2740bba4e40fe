/*
 * Names replay battle types by searching a fixed table of type numbers and Ukrainian source texts.
 * Each text is translated only when looked up, in this file's context, and an unlisted number gets
 * a generic text that includes the number.
 */
#include "gamewords/battletypenames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace BattleTypeNames {

namespace {

// This must equal the context in every QT_TRANSLATE_NOOP below; otherwise translate finds no entry
// and returns the Ukrainian source text.
constexpr char context[] = "BattleTypeNames";

struct BattleTypeName
{
    int battleType;
    const char* name;
};

// QT_TRANSLATE_NOOP only marks a string for the translation tools and yields it unchanged, so the
// table holds source texts that name() translates at call time.
constexpr std::array battleTypeNames{
    BattleTypeName{0, QT_TRANSLATE_NOOP("BattleTypeNames", "Невідомий тип бою")},
    BattleTypeName{randomBattle, QT_TRANSLATE_NOOP("BattleTypeNames", "Випадковий бій")},
    BattleTypeName{2, QT_TRANSLATE_NOOP("BattleTypeNames", "Тренувальний бій")},
    BattleTypeName{5, QT_TRANSLATE_NOOP("BattleTypeNames", "Клановий бій")},
    BattleTypeName{6, QT_TRANSLATE_NOOP("BattleTypeNames", "Навчальний бій")},
    BattleTypeName{7, QT_TRANSLATE_NOOP("BattleTypeNames", "Командний бій")},
    BattleTypeName{10, QT_TRANSLATE_NOOP("BattleTypeNames", "Вилазка")},
    BattleTypeName{11, QT_TRANSLATE_NOOP("BattleTypeNames", "Битва за укріплений район")},
    BattleTypeName{13, QT_TRANSLATE_NOOP("BattleTypeNames", "Глобальна мапа")},
    BattleTypeName{22, QT_TRANSLATE_NOOP("BattleTypeNames", "Ранговий бій")},
    BattleTypeName{23, QT_TRANSLATE_NOOP("BattleTypeNames", "Навчальний табір")},
    BattleTypeName{24, QT_TRANSLATE_NOOP("BattleTypeNames", "Генеральний бій")},
    BattleTypeName{27, QT_TRANSLATE_NOOP("BattleTypeNames", "Лінія фронту")},
};

// %1 is filled in after translation, so each translation must keep the placeholder.
const char* const otherType = QT_TRANSLATE_NOOP("BattleTypeNames", "Інший тип бою (%1)");

} // namespace

QString name(int battleType)
{
    const auto* found =
        std::find_if(battleTypeNames.begin(), battleTypeNames.end(),
                     [battleType](const BattleTypeName& entry) { return entry.battleType == battleType; });
    // A number with no row, for example 3, gives the other-type text with 3 in it. Type 0 has its
    // own row and does not take this path.
    return found == battleTypeNames.end() ? QCoreApplication::translate(context, otherType).arg(battleType)
                                          : QCoreApplication::translate(context, found->name);
}

} // namespace BattleTypeNames
