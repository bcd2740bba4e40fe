#include "profile/profileformat.h"

#include <cmath>

namespace ProfileFormat {

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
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
