#pragma once

#include <algorithm>

// The progress bar of a running analysis creeps towards a ceiling and waits
// there for the result, which sets it to the end value.
namespace AnalysisProgress {

inline constexpr int ceiling = 90;
inline constexpr int done = 100;
inline constexpr int largestExtraStep = 7;

// One timer step with a random extra of 0 to largestExtraStep:
// 40 + 3 + 5 -> 48, 85 + 3 + 7 -> 90, 90 and above stay where they are.
constexpr int nextValue(int current, int extraStep)
{
    return current >= ceiling ? current : std::min(current + 3 + extraStep, ceiling);
}

} // namespace AnalysisProgress
