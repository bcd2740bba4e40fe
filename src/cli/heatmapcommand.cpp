#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/profileoptions.h"
#include "cli/userstore.h"

#include "library/storedpathreader.h"
#include "pictures/heatmapimage.h"
#include "profile/mapheatmap.h"
#include "storage/databasemanager.h"

#include <QImage>
#include <QJsonObject>

namespace {

const QString usage =
    QStringLiteral("usage: varnholt-cli heatmap --map TAG [--gameplay KIND] --png OUT %1").arg(ProfileOptions::usage);
// As large as the battle map the map command writes.
constexpr int heatmapPixels = 1024;

struct HeatmapOptions
{
    ProfileOptions profile;
    QString mapTag;
    QString gameplay;
    QString pngFile;
};

// Reads one option and its value; the problem, or an empty text.
QString readOption(const QString& option, const QString& value, HeatmapOptions& options)
{
    if (option == u"--map")
        options.mapTag = value;
    else if (option == u"--gameplay")
        options.gameplay = value;
    else if (option == u"--png")
        options.pngFile = value;
    else if (const std::optional<QString> problem = options.profile.read(option, value))
        return *problem;
    else
        return QStringLiteral("unknown option %1").arg(option);
    return {};
}

// The options, or the first problem with them.
QString parseOptions(const QStringList& arguments, HeatmapOptions& options)
{
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(arguments.at(i));
        const QString problem = readOption(arguments.at(i), arguments.at(i + 1), options);
        if (!problem.isEmpty())
            return problem;
    }
    if (options.mapTag.isEmpty() || options.pngFile.isEmpty())
        return QStringLiteral("--map and --png are needed");
    return {};
}

// Without --gameplay: the map's most played kind of battle among those with a stored path.
QString chosenGameplay(const HeatmapOptions& options, const QList<HeatmapChoice>& choices)
{
    if (!options.gameplay.isEmpty())
        return options.gameplay;
    for (const HeatmapChoice& choice : choices) {
        if (choice.mapTag == options.mapTag && !choice.gameplay.isEmpty())
            return choice.gameplay;
    }
    return {};
}

void printSummary(const QString& player, const MapHeatmap& heatmap)
{
    const QJsonObject summary{
        {QStringLiteral("player"), player},
        {QStringLiteral("map"), heatmap.mapTag},
        {QStringLiteral("gameplay"), heatmap.gameplay},
        {QStringLiteral("battles"), heatmap.battles},
        {QStringLiteral("battlesWithPath"), heatmap.battlesWithPath()},
        {QStringLiteral("destructions"), int(heatmap.destructions.size())},
        {QStringLiteral("busiestCellSeconds"), double(heatmap.busiestCellSeconds)},
    };
    CliOutput::printJsonObjectLine(summary);
}

} // namespace

// heatmap --map TAG [--gameplay KIND] --png OUT [profile's options]: where the player spent his time on the map and
// where he was destroyed, over his stored battles that pass the filter, as a square PNG; one JSON line says what it
// covers.
int runHeatmapCommand(const QStringList& arguments)
{
    HeatmapOptions options;
    const QString problem = parseOptions(arguments, options);
    if (!problem.isEmpty()) {
        CliOutput::printOptionsError(problem, usage);
        return 2;
    }
    DatabaseManager store;
    if (!UserStore::prepare(store))
        return 1;
    const QList<BattleSummary> stored = store.battleSummaries();
    const QString player = options.profile.playerAmong(stored);
    const QList<BattleSummary> battles =
        MapHeatmaps::playerBattles(stored, player, options.profile.filter, QDateTime::currentDateTime());
    QStringList filePaths;
    for (const BattleSummary& battle : battles) {
        if (battle.mapTag == options.mapTag)
            filePaths.append(battle.filePath);
    }
    const QHash<QString, StoredPath> paths = StoredPathBackfill::storedPaths(store, filePaths);
    const QString gameplay = chosenGameplay(options, MapHeatmaps::choices(battles, paths));
    const MapHeatmap heatmap = MapHeatmaps::build(battles, paths, options.mapTag, gameplay);
    if (!heatmap.arena) {
        CliOutput::printError(QStringLiteral("varnholt-cli: no stored path of %1 on %2 %3 to draw on a known arena")
                                  .arg(player, options.mapTag, gameplay)
                                  .simplified());
        return 1;
    }
    if (!CliOutput::writePng(options.pngFile,
                             drawMapHeatmap(heatmap, HeatmapLayers(), heatmapPixels, ReportMedium::Screen)))
        return 1;
    printSummary(player, heatmap);
    return 0;
}
