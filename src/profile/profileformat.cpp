#include "profile/profileformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ProfileFormat {

int rounded(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(value, lowest, highest)));
}

QString plainInteger(int value)
{
    return QString::number(value);
}

double average(double total, int count)
{
    return count >= 1 ? total / count : 0.0;
}

} // namespace ProfileFormat
