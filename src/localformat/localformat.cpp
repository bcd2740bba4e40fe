#include "localformat/localformat.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// 2^53: up to here a double holds every whole number, and rounding it to a long long cannot overflow.
constexpr double largestWholeNumber = 9'007'199'254'740'992.0;

// A short date pattern's two-digit year made a full one; a pattern that has the full year already is left alone.
QString withFullYear(QString pattern)
{
    static const QRegularExpression shortYear(u"(?<!y)yy(?!y)"_s);
    return pattern.replace(shortYear, u"yyyy"_s);
}

// A short time pattern with the seconds after the minutes.
QString withSeconds(QString pattern)
{
    static const QRegularExpression minutes(u"mm(?!:ss)"_s);
    return pattern.replace(minutes, u"mm:ss"_s);
}

} // namespace

QString LocalFormat::wholeNumber(double value)
{
    const double shown = std::isnan(value) ? 0.0 : std::clamp(value, -largestWholeNumber, largestWholeNumber);
    return QLocale().toString(static_cast<qlonglong>(std::llround(shown)));
}

QString LocalFormat::decimal(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QString LocalFormat::percent(double value, int decimals)
{
    return decimal(value, decimals) + QLocale().percent();
}

QString LocalFormat::date(const QDate& day)
{
    const QLocale locale;
    return locale.toString(day, withFullYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString LocalFormat::time(const QTime& at, Seconds seconds)
{
    const QLocale locale;
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    return locale.toString(at, seconds == Seconds::Shown ? withSeconds(pattern) : pattern);
}

QString LocalFormat::dateTime(const QDateTime& at, Seconds seconds)
{
    if (!at.isValid())
        return {};
    return date(at.date()) + u' ' + time(at.time(), seconds);
}

QString LocalFormat::axisDatePattern()
{
    return QLocale().dateFormat(QLocale::ShortFormat);
}
