#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/filteroptions.h"
#include "cli/userstore.h"

#include "profile/playerprofile.h"
#include "storage/databasemanager.h"

#include <QHash>
#include <QJsonDocument>

#include <array>
#include <cstdio>

namespace {

const QString usage = QStringLiteral("usage: varnholt-cli profile [--player NAME] [--since YYYY-MM-DD] "
                                     "[--period today|week|month] [--tiers MIN-MAX] [--class TAG] [--battle-type N]");

struct PeriodName
{
    QStringView name;
    BattlePeriod period;
};

constexpr std::array periodNames{
    PeriodName{u"all", BattlePeriod::All},
    PeriodName{u"today", BattlePeriod::Today},
    PeriodName{u"week", BattlePeriod::LastWeek},
    PeriodName{u"month", BattlePeriod::LastMonth},
};

struct ProfileOptions
{
    QString player;
    BattleFilter filter;
};

bool readPeriod(const QString& text, BattleFilter& filter)
{
    for (const PeriodName& name : periodNames) {
        if (name.name == text) {
            filter.period = name.period;
            return true;
        }
    }
    return false;
}

// Reads one option and its value; the problem, or an empty text.
QString readOption(const QString& option, const QString& value, ProfileOptions& options)
{
    if (const std::optional<QString> shared = FilterOptions::read(option, value, options.filter))
        return *shared;
    BattleFilter& filter = options.filter;
    if (option == u"--player") {
        options.player = value;
    } else if (option == u"--period") {
        if (!readPeriod(value, filter))
            return QStringLiteral("--period takes all, today, week or month");
    } else if (option == u"--battle-type") {
        bool isNumber = false;
        const int battleType = value.toInt(&isNumber);
        if (!isNumber)
            return QStringLiteral("--battle-type takes the game's number of a kind of battle, such as 1");
        filter.battleType = battleType;
    } else {
        return QStringLiteral("unknown option %1").arg(option);
    }
    return {};
}

// The options, or the first problem with them.
QString parseOptions(const QStringList& arguments, ProfileOptions& options)
{
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(arguments.at(i));
        const QString problem = readOption(arguments.at(i), arguments.at(i + 1), options);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// Without --player: the player with the most stored battles, as the owner of the store most likely is; the first
// name in order among equals.
QString mostPlayed(const QList<BattleSummary>& battles)
{
    return profilePlayers(battles).value(0);
}

} // namespace

// profile [--player NAME] [--since DATE] [--period P] [--tiers MIN-MAX] [--class TAG] [--battle-type N]: the player's
// stored battles summed up as the profile page shows them, one JSON object.
int runProfileCommand(const QStringList& arguments)
{
    ProfileOptions options;
    const QString problem = parseOptions(arguments, options);
    if (!problem.isEmpty()) {
        CliOutput::printError(QStringLiteral("varnholt-cli: %1\n%2").arg(problem, usage));
        return 2;
    }
    DatabaseManager store;
    if (!UserStore::prepare(store))
        return 1;
    const QList<BattleSummary> battles = store.battleSummaries();
    const QString player = options.player.isEmpty() ? mostPlayed(battles) : options.player;
    const PlayerProfile profile = buildPlayerProfile(battles, player, options.filter, QDateTime::currentDateTime());
    std::fputs(QJsonDocument(profileJson(profile)).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    return 0;
}
