#include "gamedata/battletypenames.h"

#include <algorithm>
#include <array>

namespace BattleTypeNames {

namespace {

struct BattleTypeName
{
    int battleType;
    QStringView name;
};

constexpr std::array battleTypeNames{
    BattleTypeName{0, u"Невідомий тип бою"}, BattleTypeName{randomBattle, u"Випадковий бій"},
    BattleTypeName{2, u"Тренувальний бій"},  BattleTypeName{5, u"Клановий бій"},
    BattleTypeName{6, u"Навчальний бій"},    BattleTypeName{7, u"Командний бій"},
    BattleTypeName{10, u"Вилазка"},          BattleTypeName{11, u"Битва за укріплений район"},
    BattleTypeName{13, u"Глобальна мапа"},   BattleTypeName{22, u"Ранговий бій"},
    BattleTypeName{23, u"Навчальний табір"}, BattleTypeName{24, u"Генеральний бій"},
    BattleTypeName{27, u"Лінія фронту"},
};

const QString otherType = QStringLiteral("Інший тип бою (%1)");

} // namespace

QString name(int battleType)
{
    const auto* found =
        std::find_if(battleTypeNames.begin(), battleTypeNames.end(),
                     [battleType](const BattleTypeName& entry) { return entry.battleType == battleType; });
    return found == battleTypeNames.end() ? otherType.arg(battleType) : found->name.toString();
}

} // namespace BattleTypeNames
