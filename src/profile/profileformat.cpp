#include "profile/profileformat.h"

#include <QLocale>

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

QString groupedInteger(double value)
{
    static const QLocale english(QLocale::English);
    return english.toString(rounded(value));
}

QString percent(double value)
{
    return QString::number(value, 'f', 1) + QLatin1Char('%');
}

double average(double total, int count)
{
    return count >= 1 ? total / count : 0.0;
}

} // namespace ProfileFormat
