#include "cli/clioutput.h"
#include "cli/commands.h"

#include "analysis/positions/battletracks.h"
#include "replay/replayparser.h"
#include "report/battlemap.h"

#include <QImage>
#include <QSaveFile>

namespace {

const QString usage = QStringLiteral("usage: varnholt-cli map FILE --png OUT");
const QString pngOption = QStringLiteral("--png");
// Large enough to read the grid's letters and every mark on a screen.
constexpr int mapPixels = 1024;

bool writePng(const QImage& image, const QString& filePath)
{
    QSaveFile file(filePath);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

} // namespace

// map FILE --png OUT: the battle map in the screen's look, as a square PNG. The replay is parsed afresh, so its
// positions are there whenever its battle stream can be read.
int runMapCommand(const QStringList& arguments)
{
    if (arguments.size() != 3 || arguments.at(1) != pngOption) {
        CliOutput::printError(usage);
        return 2;
    }
    const QString& replayFile = arguments.at(0);
    const QString& outputFile = arguments.at(2);

    const std::optional<ParsedReplay> replay = ReplayParser().parseReplay(replayFile);
    if (!replay) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot read replay file: %1").arg(replayFile));
        return 1;
    }
    const BattleTracks tracks = battleTracks(*replay);
    if (!tracks.arena) {
        CliOutput::printError(QStringLiteral("varnholt-cli: the arena of this battle is unknown: %1").arg(replayFile));
        return 1;
    }
    const QImage map =
        drawBattleMap(tracks, replay->shotEvents.value_or(QList<ShotEvent>()), mapPixels, ReportMedium::Screen);
    if (!writePng(map, outputFile)) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot write %1").arg(outputFile));
        return 1;
    }
    return 0;
}
