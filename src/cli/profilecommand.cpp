#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/profileoptions.h"
#include "cli/userstore.h"

#include "profile/playerprofile.h"
#include "storage/databasemanager.h"

namespace {

const QString usage = QStringLiteral("usage: varnholt-cli profile %1").arg(ProfileOptions::usage);

// The options, or the first problem with them.
QString parseOptions(const QStringList& arguments, ProfileOptions& options)
{
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(arguments.at(i));
        const QString& option = arguments.at(i);
        const std::optional<QString> problem = options.read(option, arguments.at(i + 1));
        if (!problem)
            return QStringLiteral("unknown option %1").arg(option);
        if (!problem->isEmpty())
            return *problem;
    }
    return {};
}

} // namespace

// profile [--player NAME] [--since DATE] [--period P] [--tiers MIN-MAX] [--class TAG] [--battle-type N]: the player's
// stored battles summed up as the profile page shows them, one JSON object.
int runProfileCommand(const QStringList& arguments)
{
    ProfileOptions options;
    const QString problem = parseOptions(arguments, options);
    if (!problem.isEmpty()) {
        CliOutput::printOptionsError(problem, usage);
        return 2;
    }
    DatabaseManager store;
    if (!UserStore::prepare(store))
        return 1;
    const QList<BattleSummary> battles = store.battleSummaries();
    const QString player = options.playerAmong(battles);
    const PlayerProfile profile = buildPlayerProfile(battles, player, options.filter, QDateTime::currentDateTime());
    CliOutput::printJsonObjectLine(profileJson(profile));
    return 0;
}
