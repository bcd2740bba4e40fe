#pragma once

#include <QString>

// Number texts of the behavior report: fixed notation, a dot, no grouping,
// whatever the system locale. 57.5 -> "57.5%", 0 -> "0.0", 345.6 -> "346".
namespace ReportText {

inline QString percent(double value)
{
    return QString::number(value, 'f', 1) + u'%';
}

inline QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

inline QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// Halves round away from zero: 2.5 -> "3".
inline QString whole(double value)
{
    return QString::number(value, 'f', 0);
}

} // namespace ReportText
