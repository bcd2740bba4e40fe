/*
 * Lists the stored battles that pass a filter, newest first, either as JSON lines or as CSV.
 * Options are read as pairs into a BattleFilter: the shared options first through FilterOptions,
 * then --search and --result, while --csv stands alone. The store is prepared, and its summaries
 * are filtered and then sorted by date. Each battle becomes a JSON object whose figures come from
 * the battle table's columns, so they match what the table shows.
 */
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/filteroptions.h"
#include "cli/userstore.h"

#include "analysis/summary/battlefilter.h"
#include "gamedata/gamereferencedata.h"
#include "library/battlecsv.h"
#include "library/battletablemodel.h"
#include "storage/databasemanager.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QString usage = QStringLiteral("usage: varnholt-cli list [--search TEXT] [--result win|loss|draw|partial] "
                                     "[--class TAG] [--tiers MIN-MAX] [--since YYYY-MM-DD] [--csv]");
// Local time with no offset, such as "2024-05-31T20:15:03".
const QString dateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

struct ResultName
{
    QStringView name;
    BattleResult result;
};

// Both lookups, from name to result and from result to name, use this table. A result missing from
// it prints as an empty text, and an unknown name is refused.
constexpr std::array resultNames{
    ResultName{u"win", BattleResult::Win},
    ResultName{u"loss", BattleResult::Loss},
    ResultName{u"draw", BattleResult::Draw},
    ResultName{u"partial", BattleResult::Partial},
};

struct ListOptions
{
    BattleFilter filter;
    bool csv = false;
};

// The options read so far, or the first problem with them.
struct ParsedOptions
{
    ListOptions options;
    QString problem;
};

QString resultName(BattleResult result)
{
    const auto* found = std::find_if(resultNames.begin(), resultNames.end(),
                                     [result](const ResultName& name) { return name.result == result; });
    return found == resultNames.end() ? QString() : found->name.toString();
}

std::optional<BattleResult> resultNamed(const QString& text)
{
    const auto* found = std::find_if(resultNames.begin(), resultNames.end(),
                                     [&text](const ResultName& name) { return name.name == text; });
    return found == resultNames.end() ? std::nullopt : std::optional(found->result);
}

// Reads one option and its value into the options; the problem, or an empty text.
QString readOption(const QString& option, const QString& value, ListOptions& options)
{
    // Shared options are tried first. A returned text, empty or not, means the option was one of
    // them and has been handled.
    if (const std::optional<QString> shared = FilterOptions::read(option, value, options.filter))
        return *shared;
    BattleFilter& filter = options.filter;
    if (option == u"--search") {
        filter.searchText = value;
    } else if (option == u"--result") {
        const std::optional<BattleResult> result = resultNamed(value);
        if (!result)
            return QStringLiteral("--result takes win, loss, draw or partial");
        // Each --result adds to the list, so "--result win --result draw" keeps both wins and
        // draws; a name given twice is appended twice.
        filter.results.append(*result);
    } else {
        return QStringLiteral("unknown option %1").arg(option);
    }
    return {};
}

ParsedOptions parseOptions(const QStringList& arguments)
{
    ParsedOptions parsed;
    // --csv takes no value. Every other option consumes the next argument as its value, even one
    // that begins with "--".
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == u"--csv") {
            parsed.options.csv = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            parsed.problem = QStringLiteral("%1 needs a value").arg(option);
            return parsed;
        }
        // The ++i also steps past the value, so the loop resumes at the next option.
        parsed.problem = readOption(option, arguments.at(++i), parsed.options);
        if (!parsed.problem.isEmpty())
            return parsed;
    }
    return parsed;
}

QList<BattleSummary> newestFirst(const QList<BattleSummary>& battles, const BattleFilter& filter)
{
    QList<BattleSummary> shown = filteredBattles(battles, filter, QDateTime::currentDateTime());
    // Swapping the arguments sorts by date descending. stable_sort keeps battles with equal dates
    // in the order filteredBattles gave them.
    std::stable_sort(shown.begin(), shown.end(), [](const BattleSummary& left, const BattleSummary& right) {
        return BattleColumns::lessThan(right, left, BattleColumns::Date);
    });
    return shown;
}

// A figure the recording does not give is null.
QVariant figureValue(const BattleSummary& battle, int column)
{
    const std::optional<int> figure = BattleColumns::figure(battle, column);
    return figure ? QVariant(*figure) : QVariant();
}

// The grade as the table shows it; null for a battle without results.
QVariant gradeValue(const BattleSummary& battle)
{
    // The table has no grade for the battle, so the key is null and not an empty text.
    if (!BattleColumns::hasFigure(battle, BattleColumns::Grade))
        return {};
    return BattleColumns::text(battle, BattleColumns::Grade);
}

QVariantMap battleObject(const BattleSummary& battle)
{
    // damage, kills and tier are always numbers. assisted, xp, lengthSeconds and wn8 are null
    // where the table has no figure, and an empty gameplay gives a null mode. The map is named as
    // the reference data lists it, not by its tag.
    return {{QStringLiteral("file"), battle.filePath},
            {QStringLiteral("date"), battle.recordedAt.toString(dateFormat)},
            {QStringLiteral("map"), GameReferenceData::instance().listedMapName(battle.mapTag)},
            {QStringLiteral("vehicle"), battle.vehicleName},
            {QStringLiteral("tier"), battle.tier},
            {QStringLiteral("class"), battle.vehicleClass},
            {QStringLiteral("result"), resultName(battle.result)},
            {QStringLiteral("damage"), battle.damage},
            {QStringLiteral("kills"), battle.kills},
            {QStringLiteral("assisted"), figureValue(battle, BattleColumns::Assisted)},
            {QStringLiteral("xp"), figureValue(battle, BattleColumns::Xp)},
            {QStringLiteral("grade"), gradeValue(battle)},
            {QStringLiteral("mode"), battle.gameplay.isEmpty() ? QVariant() : QVariant(battle.gameplay)},
            {QStringLiteral("lengthSeconds"), figureValue(battle, BattleColumns::Length)},
            {QStringLiteral("wn8"), figureValue(battle, BattleColumns::Wn8)}};
}

} // namespace

// list [--search TEXT] [--result NAME]... [--class TAG] [--tiers MIN-MAX] [--since YYYY-MM-DD] [--csv]: the stored
// battles that pass the filter, newest first, as the battle table filters them: one JSON object per line, or the
// table's CSV.
int runListCommand(const QStringList& arguments)
{
    const ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.problem.isEmpty()) {
        CliOutput::printOptionsError(parsed.problem, usage);
        // Status 2 marks bad options, and 1 marks a store that cannot be prepared.
        return 2;
    }
    DatabaseManager store;
    if (!UserStore::prepare(store))
        return 1;
    const QList<BattleSummary> battles = newestFirst(store.battleSummaries(), parsed.options.filter);
    // The CSV is written in one piece through printCrlfText, so its CRLF line ends survive on
    // every platform.
    if (parsed.options.csv) {
        CliOutput::printCrlfText(BattleCsv::toCsv(battles));
        return 0;
    }
    // When no battle passes the filter, nothing is printed and the status is still 0.
    for (const BattleSummary& battle : battles)
        CliOutput::printJsonLine(battleObject(battle));
    return 0;
}
