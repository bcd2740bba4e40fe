#include "cli/filteroptions.h"

#include "gamedata/vehicleclassnames.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace FilterOptions {

std::optional<std::pair<int, int>> tierRange(const QString& text)
{
    static const QRegularExpression range(QStringLiteral("^(\\d{1,2})(?:-(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int lowest = match.captured(1).toInt();
    const int highest = match.hasCaptured(2) ? match.captured(2).toInt() : lowest;
    if (lowest > highest)
        return std::nullopt;
    return std::pair{lowest, highest};
}

QDateTime dayStart(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? date.startOfDay() : QDateTime();
}

QString classProblem(const QString& text)
{
    const QStringList tags = VehicleClassNames::tags();
    if (tags.contains(text))
        return {};
    return QStringLiteral("--class takes one of %1").arg(tags.join(QStringLiteral(", ")));
}

} // namespace FilterOptions
