#include "report/profiletables.h"

#include "gamewords/mapnames.h"
#include "gamewords/vehicleclassnames.h"
#include "localformat/localformat.h"
#include "profile/profileformat.h"
#include "report/profiletexts.h"
#include "report/ratingcolours.h"

#include <algorithm>

namespace ProfileTables {

namespace {

using namespace ProfileFormat;
using LocalFormat::percent;
using LocalFormat::wholeNumber;

Cell textCell(const QString& text)
{
    return {text, text, text, {}, Tone::Plain, {}};
}

Cell numberCell(double value, const QString& text, const QString& plainText)
{
    return {text, plainText, value, {}, Tone::Plain, {}};
}

Cell integerCell(double value)
{
    return numberCell(value, wholeNumber(value), plainInteger(rounded(value)));
}

Cell countCell(int count)
{
    return numberCell(count, wholeNumber(count), plainInteger(count));
}

Cell percentCell(double value)
{
    return numberCell(value, percent(value), QString::number(value, 'f', 1));
}

// A figure over battles with results; groups without any sort below every real figure.
Cell missingFigure()
{
    return {ProfileTexts::noFigure, QString(), -1.0, {}, Tone::Plain, {}};
}

enum class Clock
{
    Hidden,
    Shown,
};

Cell dateTimeCell(const QDateTime& at, Clock clock)
{
    if (!at.isValid())
        return {ProfileTexts::noFigure, QString(), QDateTime(), {}, Tone::Plain, {}};
    const QString text = clock == Clock::Shown ? LocalFormat::dateTime(at) : LocalFormat::date(at.date());
    return {text, at.toString(Qt::ISODate), at, {}, Tone::Plain, {}};
}

double winRate(const PlayerStats& stats)
{
    return stats.battles > 0 ? stats.wins * 100.0 / stats.battles : 0.0;
}

double survivalRate(const PlayerStats& stats)
{
    return stats.battles > 0 ? stats.survived * 100.0 / stats.battles : 0.0;
}

double averageDamage(const PlayerStats& stats)
{
    return average(stats.totalDamage, stats.battles);
}

Cell withResults(const PlayerStats& stats, Cell cell)
{
    return stats.battles > 0 ? cell : missingFigure();
}

Cell wn8Cell(double value)
{
    Cell cell = countCell(rounded(value));
    cell.colour = wn8Colour(wn8Band(value));
    return cell;
}

// Missing while none of the battles' vehicles has expected values.
Cell wn8Figure(const RatingSums& ratings)
{
    return ratings.hasWn8() ? wn8Cell(ratings.wn8()) : missingFigure();
}

Cell wn8Figure(const PlayerStats& stats)
{
    return wn8Figure(stats.ratings);
}

// Position of a class tag among the known ones; unknown tags after them, in key order.
int classOrder(const QString& classTag)
{
    const qsizetype index = VehicleClassNames::tags().indexOf(classTag);
    return index < 0 ? int(VehicleClassNames::tags().size()) : int(index);
}

QStringList classesInOrder(const PlayerStats& stats)
{
    QStringList tags = stats.battlesByClass.keys();
    std::stable_sort(tags.begin(), tags.end(),
                     [](const QString& left, const QString& right) { return classOrder(left) < classOrder(right); });
    return tags;
}

Row classRow(const PlayerStats& stats, const QString& classTag)
{
    const int battles = stats.battlesByClass.value(classTag);
    return {textCell(VehicleClassNames::fullName(classTag)), countCell(battles),
            countCell(stats.winsByClass.value(classTag)),
            integerCell(average(stats.damageByClass.value(classTag), battles))};
}

Row vehicleRow(const ProfileBreakdown::VehicleRecord& vehicle)
{
    const PlayerStats& stats = vehicle.stats;
    const double kills = average(stats.totalKills, stats.battles);
    return {textCell(vehicle.vehicleName),
            vehicle.tier > 0 ? countCell(vehicle.tier) : missingFigure(),
            textCell(VehicleClassNames::fullName(vehicle.vehicleClass)),
            countCell(stats.battlesPlayed()),
            withResults(stats, percentCell(winRate(stats))),
            withResults(stats, integerCell(averageDamage(stats))),
            withResults(stats, numberCell(kills, LocalFormat::decimal(kills, 2), QString::number(kills, 'f', 2))),
            withResults(stats, integerCell(average(stats.totalAssisted, stats.battles))),
            withResults(stats, percentCell(survivalRate(stats))),
            wn8Figure(stats),
            dateTimeCell(vehicle.lastBattle, Clock::Shown)};
}

Cell mapNameCell(const ProfileBreakdown::MapRecord& map)
{
    using Mark = ProfileBreakdown::MapRecord::Mark;
    const QString shownName = MapNames::shownName(map.mapTag);
    Cell cell = textCell(shownName);
    const int minimum = ProfileBreakdown::rankedMapBattles;
    if (map.mark == Mark::Best) {
        cell.text = ProfileTexts::bestMapSign + shownName;
        cell.toolTip = ProfileTexts::bestMapReason(minimum);
        cell.tone = Tone::Better;
    } else if (map.mark == Mark::Worst) {
        cell.text = ProfileTexts::worstMapSign + shownName;
        cell.toolTip = ProfileTexts::worstMapReason(minimum);
        cell.tone = Tone::Worse;
    }
    return cell;
}

Row mapRow(const ProfileBreakdown::MapRecord& map)
{
    const PlayerStats& stats = map.stats;
    return {mapNameCell(map), countCell(stats.battlesPlayed()), withResults(stats, percentCell(winRate(stats))),
            withResults(stats, integerCell(averageDamage(stats))),
            withResults(stats, percentCell(survivalRate(stats)))};
}

// "▲ +3.5" / "▼ -120" / "=" for session minus overall, with the digits of the figure's own text.
Cell changeCell(double session, double overall, int decimals)
{
    const double change = session - overall;
    const double shown = decimals > 0 ? change : double(rounded(change));
    const QString plain = QString::number(shown, 'f', decimals);
    if (plain.toDouble() == 0.0)
        return numberCell(0.0, ProfileTexts::unchanged, QStringLiteral("0"));
    const bool up = change > 0;
    const QString sign = up ? QStringLiteral("+") : QString();
    const QString arrow = up ? ProfileTexts::better : ProfileTexts::worse;
    Cell cell =
        numberCell(change, arrow + QLatin1Char(' ') + sign + LocalFormat::decimal(shown, decimals), sign + plain);
    cell.tone = up ? Tone::Better : Tone::Worse;
    return cell;
}

bool hasResults(const PlayerStats& stats)
{
    return stats.battles > 0;
}

bool hasWn8(const PlayerStats& stats)
{
    return stats.hasWn8();
}

Row comparedRow(const QString& caption, const PlayerStats& session, const PlayerStats& overall,
                double (*figure)(const PlayerStats&), Cell (*cellOf)(double), int decimals,
                bool (*hasFigure)(const PlayerStats&) = hasResults)
{
    const auto shown = [&](const PlayerStats& stats) {
        return hasFigure(stats) ? cellOf(figure(stats)) : missingFigure();
    };
    if (!hasFigure(session) || !hasFigure(overall))
        return {textCell(caption), shown(session), shown(overall), missingFigure()};
    return {textCell(caption), cellOf(figure(session)), cellOf(figure(overall)),
            changeCell(figure(session), figure(overall), decimals)};
}

double wn8Of(const PlayerStats& stats)
{
    return rounded(stats.wn8());
}

QString spanOf(const PlaySession& session)
{
    return ProfileTexts::timeSpan.arg(LocalFormat::time(session.start.time()), LocalFormat::time(session.end.time()));
}

Row sessionRow(const PlaySession& session)
{
    const PlayerStats& stats = session.stats;
    Cell date = dateTimeCell(session.start, Clock::Hidden);
    Cell span = textCell(spanOf(session));
    span.sortKey = session.start;
    return {date,
            span,
            countCell(stats.battlesPlayed()),
            withResults(stats, percentCell(winRate(stats))),
            withResults(stats, integerCell(averageDamage(stats))),
            wn8Figure(stats)};
}

} // namespace

QList<Card> cards(const PlayerStats& stats)
{
    const QString wn8Shade = stats.hasWn8() ? wn8Colour(wn8Band(stats.wn8())) : QString();
    const QString efficiencyShade =
        stats.battles > 0 ? efficiencyColour(efficiencyBand(stats.efficiency())) : QString();
    return {{ProfileTexts::battlesCard(), wholeNumber(stats.battlesPlayed()), {}},
            {ProfileTexts::winRateCard(), percent(winRate(stats)), {}},
            {ProfileTexts::damageCard(), wholeNumber(averageDamage(stats)), {}},
            {ProfileTexts::wn8Card, wholeNumber(stats.wn8()), wn8Shade},
            {ProfileTexts::efficiencyCard(), wholeNumber(stats.efficiency()), efficiencyShade},
            {ProfileTexts::survivalCard(), percent(survivalRate(stats)), {}}};
}

QString resultsCoverage(const PlayerStats& stats)
{
    if (stats.partialBattles == 0)
        return {};
    return ProfileTexts::resultsCoverage(stats.battlesPlayed()).arg(wholeNumber(stats.battles));
}

QList<ClassShare> classShares(const PlayerStats& stats)
{
    int total = 0;
    for (const int battles : stats.battlesByClass)
        total += battles;
    QList<ClassShare> shares;
    for (const QString& classTag : classesInOrder(stats)) {
        const int battles = stats.battlesByClass.value(classTag);
        shares.append({classTag, VehicleClassNames::fullName(classTag), battles, battles * 100.0 / total});
    }
    return shares;
}

Table classTable(const PlayerStats& stats)
{
    Table table{ProfileTexts::classHeaders(), {}};
    for (const QString& classTag : classesInOrder(stats))
        table.rows.append(classRow(stats, classTag));
    return table;
}

Table classStatisticsTable(const PlayerStats& stats)
{
    Table table{ProfileTexts::classStatisticsHeaders(), {}};
    for (const QString& classTag : classesInOrder(stats)) {
        const int battles = stats.battlesByClass.value(classTag);
        table.rows.append(classRow(stats, classTag)
                          << integerCell(average(stats.experienceByClass.value(classTag), battles))
                          << wn8Figure(stats.ratingsByClass.value(classTag)));
    }
    return table;
}

Table vehicleTable(const QList<ProfileBreakdown::VehicleRecord>& vehicles)
{
    Table table{ProfileTexts::vehicleHeaders(), {}};
    for (const ProfileBreakdown::VehicleRecord& vehicle : vehicles)
        table.rows.append(vehicleRow(vehicle));
    return table;
}

Table mapTable(const QList<ProfileBreakdown::MapRecord>& maps)
{
    // The profile lists the maps most played first; among equals the table goes by the names it shows.
    QList<ProfileBreakdown::MapRecord> ordered = maps;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ProfileBreakdown::MapRecord& left, const ProfileBreakdown::MapRecord& right) {
                         if (left.stats.battlesPlayed() != right.stats.battlesPlayed())
                             return left.stats.battlesPlayed() > right.stats.battlesPlayed();
                         return MapNames::shownName(left.mapTag) < MapNames::shownName(right.mapTag);
                     });
    Table table{ProfileTexts::mapHeaders(), {}};
    for (const ProfileBreakdown::MapRecord& map : ordered)
        table.rows.append(mapRow(map));
    return table;
}

Table latestSessionTable(const PlayerProfile& profile)
{
    Table table{ProfileTexts::latestSessionHeaders(), {}};
    if (profile.sessions.isEmpty())
        return table;
    const PlayerStats& session = profile.sessions.first().stats;
    const PlayerStats& overall = profile.overall;
    table.rows.append({textCell(ProfileTexts::sessionBattles()), countCell(session.battlesPlayed()),
                       countCell(overall.battlesPlayed()), textCell(QString())});
    table.rows.append(comparedRow(ProfileTexts::sessionWinRate(), session, overall, winRate, percentCell, 1));
    table.rows.append(comparedRow(ProfileTexts::sessionDamage(), session, overall, averageDamage, integerCell, 0));
    table.rows.append(comparedRow(ProfileTexts::sessionWn8, session, overall, wn8Of, wn8Cell, 0, hasWn8));
    return table;
}

QString latestSessionCaption(const PlayerProfile& profile)
{
    if (profile.sessions.isEmpty())
        return {};
    const PlaySession& latest = profile.sessions.first();
    return ProfileTexts::latestSessionCaption().arg(LocalFormat::date(latest.start.date()), spanOf(latest));
}

Table earlierSessionsTable(const QList<PlaySession>& sessions)
{
    Table table{ProfileTexts::sessionHeaders(), {}};
    for (qsizetype i = 1; i < sessions.size(); ++i)
        table.rows.append(sessionRow(sessions.at(i)));
    return table;
}

} // namespace ProfileTables
