#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/replayinput.h"

#include "analysis/positions/battletracks.h"
#include "pictures/battlemap.h"
#include "pictures/minimapframe.h"
#include "replay/battleclock.h"

#include <QImage>

namespace {

const QString usage = QStringLiteral("usage: varnholt-cli map FILE --png OUT [--at SECONDS]");
const QString pngOption = QStringLiteral("--png");
const QString atOption = QStringLiteral("--at");
// Large enough to read the grid's letters and every mark on a screen.
constexpr int mapPixels = 1024;

struct MapArguments
{
    QString replayFile;
    QString outputFile;
    std::optional<float>
        battleTime; // of the minimap's frame, seconds of the battle's clock; nothing for the battle map
};

// FILE --png OUT, then optionally --at and 0 or more seconds of the battle; nothing for anything else.
std::optional<MapArguments> mapArguments(const QStringList& arguments)
{
    if ((arguments.size() != 3 && arguments.size() != 5) || arguments.at(1) != pngOption)
        return std::nullopt;
    MapArguments parsed{arguments.at(0), arguments.at(2), std::nullopt};
    if (arguments.size() == 3)
        return parsed;
    bool isNumber = false;
    const float battleTime = arguments.at(4).toFloat(&isNumber);
    if (arguments.at(3) != atOption || !isNumber || !(battleTime >= 0))
        return std::nullopt;
    parsed.battleTime = battleTime;
    return parsed;
}

} // namespace

// map FILE --png OUT [--at SECONDS]: the battle map in the screen's look, as a square PNG; with seconds, the minimap's
// frame at that time of the battle's clock (BattleClock: from the countdown's end, as the replay tab counts) instead.
// The replay is parsed afresh, so its positions are there whenever its battle stream can be read.
int runMapCommand(const QStringList& arguments)
{
    const std::optional<MapArguments> parsed = mapArguments(arguments);
    if (!parsed) {
        CliOutput::printError(usage);
        return 2;
    }
    const QString& replayFile = parsed->replayFile;
    const QString& outputFile = parsed->outputFile;
    const std::optional<float> battleTime = parsed->battleTime;

    const std::optional<ParsedReplay> replay = ReplayInput::readOrExplain(replayFile, ReplayInput::Need::Blocks);
    if (!replay)
        return 1;
    const BattleTracks tracks = battleTracks(*replay);
    if (!tracks.arena) {
        CliOutput::printError(QStringLiteral("varnholt-cli: the arena of this battle is unknown: %1").arg(replayFile));
        return 1;
    }
    const QList<ShotEvent> shotEvents = replay->shotEvents.value_or(QList<ShotEvent>());
    const QImage map = battleTime
                           ? drawMinimapImage(tracks, shotEvents, battleClock(*replay).recordingClock(*battleTime),
                                              mapPixels, ReportMedium::Screen)
                           : drawBattleMap(tracks, shotEvents, mapPixels, ReportMedium::Screen);
    return CliOutput::writePng(outputFile, map) ? 0 : 1;
}
