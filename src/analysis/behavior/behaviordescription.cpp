#include "analysis/behavior/behaviordescription.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr double highScore = 70;
constexpr double lowScore = 30;

struct StrengthLine
{
    double BehaviorProfile::*score;
    QStringView text;
};

constexpr StrengthLine strengthLines[] = {
    {&BehaviorProfile::defensiveness, u"Відмінне використання покриття та броні"},
    {&BehaviorProfile::supportiveness, u"Ефективна підтримка команди"},
};

struct MapKind
{
    std::array<QLatin1StringView, 2> fragments;
    QLatin1StringView type;
};

constexpr MapKind mapKinds[] = {
    {{"city"_L1, "urban"_L1}, "urban"_L1},
    {{"field"_L1, "open"_L1}, "open"_L1},
    {{"hill"_L1, "mountain"_L1}, "hills"_L1},
};
constexpr QLatin1StringView fallbackMapType = "mixed"_L1;

QString styleLine(double aggressiveness)
{
    if (aggressiveness > highScore)
        return u"Високоагресивний стиль гри з активною атакою"_s;
    if (aggressiveness < lowScore)
        return u"Обережний стиль гри з акцентом на виживання"_s;
    return u"Збалансований стиль гри"_s;
}

} // namespace

QString describeProfile(const BehaviorProfile& profile)
{
    QString text = styleLine(profile.aggressiveness) + u'\n';
    for (const StrengthLine& line : strengthLines) {
        if (profile.*line.score > highScore) {
            text += line.text;
            text += u'\n';
        }
    }
    return text;
}

QString mapTypeOf(const QString& mapName)
{
    for (const MapKind& kind : mapKinds) {
        for (QLatin1StringView fragment : kind.fragments) {
            if (mapName.contains(fragment, Qt::CaseInsensitive))
                return kind.type;
        }
    }
    return fallbackMapType;
}
