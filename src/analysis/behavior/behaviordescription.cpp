/*
 * Turns behavior scores and figure verdicts into a play style and tells a map's kind from words in
 * its name. The approach comes from aggressiveness alone, measured against two fixed bounds. The
 * map's kind is the first whose fragment the name contains, with "mixed" when none does.
 */
#include "analysis/behavior/behaviordescription.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Both bounds are strict: an aggressiveness of exactly 70 or exactly 30 is balanced.
constexpr double highScore = 70;
constexpr double lowScore = 30;

struct MapKind
{
    std::array<QLatin1StringView, 2> fragments;
    QLatin1StringView type;
};

// Kinds are tried in this order and the first match wins, so "Mountain Field" is "open": field is
// checked before mountain.
constexpr MapKind mapKinds[] = {
    {{"city"_L1, "urban"_L1}, "urban"_L1},
    {{"field"_L1, "open"_L1}, "open"_L1},
    {{"hill"_L1, "mountain"_L1}, "hills"_L1},
};
constexpr QLatin1StringView fallbackMapType = "mixed"_L1;

PlayStyle::Approach approachOf(double aggressiveness)
{
    if (aggressiveness > highScore)
        return PlayStyle::Approach::Aggressive;
    if (aggressiveness < lowScore)
        return PlayStyle::Approach::Cautious;
    return PlayStyle::Approach::Balanced;
}

} // namespace

PlayStyle describeProfile(const BehaviorProfile& profile, const QList<FigureVerdict>& verdicts)
{
    // The two flags are true only for a Strong verdict on armour and on team support.
    return {approachOf(profile.aggressiveness),
            FigureJudgements::verdictIn(verdicts, JudgedFigure::Armour) == Verdict::Strong,
            FigureJudgements::verdictIn(verdicts, JudgedFigure::TeamSupport) == Verdict::Strong};
}

QString mapTypeOf(const QString& mapName)
{
    for (const MapKind& kind : mapKinds) {
        for (QLatin1StringView fragment : kind.fragments) {
            // The fragments are ASCII and the comparison ignores case, so "CITY" and "city" both
            // match.
            if (mapName.contains(fragment, Qt::CaseInsensitive))
                return kind.type;
        }
    }
    return fallbackMapType;
}
