/*
 * Reads the --class, --tiers and --since options into a BattleFilter and words the refusal of a
 * bad value. read() tries the three options in turn, and each checks its value with its own test.
 * The filter is changed only when the value passes, so a refused value leaves it as it was.
 */
#include "cli/filteroptions.h"

#include "analysis/summary/battlefilter.h"
#include "gamewords/vehicleclassnames.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace FilterOptions {

namespace {

const QString tiersProblem = QStringLiteral("--tiers takes a range such as 6-8");
const QString sinceProblem = QStringLiteral("--since takes a date such as 2024-05-31");

std::optional<std::pair<int, int>> tierRange(const QString& text)
{
    // One or two digits, optionally followed by a dash and one or two more digits: "6-8" matches
    // and "10" matches, while "6-", "100" and " 6" do not. The numbers are not checked against any
    // tier range, so "0-99" passes.
    static const QRegularExpression range(QStringLiteral("^(\\d{1,2})(?:-(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int lowest = match.captured(1).toInt();
    const int highest = match.hasCaptured(2) ? match.captured(2).toInt() : lowest;
    // A backwards range such as "8-6" is refused.
    if (lowest > highest)
        return std::nullopt;
    return std::pair{lowest, highest};
}

QString classProblem(const QString& text)
{
    const QStringList tags = VehicleClassNames::tags();
    // The text must match a tag exactly, case included.
    if (tags.contains(text))
        return {};
    return QStringLiteral("--class takes one of %1").arg(tags.join(QStringLiteral(", ")));
}

} // namespace

std::optional<QString> read(const QString& option, const QString& value, BattleFilter& filter)
{
    if (option == u"--class") {
        const QString problem = classProblem(value);
        if (problem.isEmpty())
            filter.vehicleClass = value;
        // An empty text means the value was read; either way the option was recognised, so a text
        // is returned and not nullopt.
        return problem;
    }
    if (option == u"--tiers") {
        const auto tiers = tierRange(value);
        if (!tiers)
            return tiersProblem;
        std::tie(filter.lowestTier, filter.highestTier) = *tiers;
        return QString();
    }
    if (option == u"--since") {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        if (!date.isValid())
            return sinceProblem;
        filter.since = date.startOfDay();
        return QString();
    }
    // Not a shared option; the caller goes on to its own options.
    return std::nullopt;
}

} // namespace FilterOptions
