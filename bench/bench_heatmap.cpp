// Times a player's map heatmap over many battles: summing 1,000 stored paths of one map (about 900 points each, a
// fifteen-minute battle at a point a second) into the cells, then drawing the picture at the sizes the profile's tab
// and the command line use. The limit for building and drawing together is 200 ms.

#include "benchsupport.h"
#include "pictures/heatmapimage.h"
#include "profile/mapheatmap.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int battleCount = 1000;
constexpr int pointsPerBattle = 900;
constexpr int repetitionCount = 5;
constexpr double limitMilliseconds = 200;
constexpr std::array drawingSizes{720, 1024};
const QString mapTag = QStringLiteral("05_prohorovka");
const QString gameplay = QStringLiteral("ctf");

// A wander from one of the two bases, a few metres a second, destroyed in half of the battles where it stopped.
StoredPath wanderingPath(QRandomGenerator& random)
{
    StoredPath path{gameplay, QStringLiteral("1.26.0.0"), {}, {}};
    float x = random.bounded(2) ? -125.0f : 51.0f;
    float z = x < 0 ? 448.0f : -447.0f;
    for (int second = 0; second < pointsPerBattle; ++second) {
        x = std::clamp(x + float(random.bounded(13.0) - 6.0), -500.0f, 500.0f);
        z = std::clamp(z + float(random.bounded(13.0) - 6.0), -500.0f, 500.0f);
        path.recorder.append(PathPoint{float(second), x, z});
    }
    if (random.bounded(2))
        path.destructions.append(DestructionPlace{float(pointsPerBattle), x, z, 1, VehicleClass::Medium, true});
    return path;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::drawOffScreenUnlessTold();
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(BenchSupport::silenceLog);

    QRandomGenerator random(2026);
    QList<BattleSummary> battles;
    QHash<QString, StoredPath> paths;
    for (int index = 0; index < battleCount; ++index) {
        BattleSummary battle;
        battle.filePath = QStringLiteral("battle-%1.wotreplay").arg(index);
        battle.playerName = QStringLiteral("Bench");
        battle.mapTag = mapTag;
        battle.recordedAt = QDateTime(QDate(2026, 1, 1), QTime(12, 0)).addSecs(index * 1200);
        paths.insert(battle.filePath, wanderingPath(random));
        battles.append(battle);
    }
    (void)ArenaTable::instance(); // read once per process, before any heatmap

    MapHeatmap heatmap;
    const double building = BenchSupport::bestMilliseconds(
        [&] { heatmap = MapHeatmaps::build(battles, paths, mapTag, gameplay); }, repetitionCount);
    std::printf("%d battles of %d points, %d with a destruction\n", battleCount, pointsPerBattle,
                int(heatmap.destructions.size()));
    std::printf("%-10s %10s %10s %10s %10s\n", "size", "build ms", "draw ms", "total ms", "limit ms");
    for (const int size : drawingSizes) {
        const double drawing = BenchSupport::bestMilliseconds(
            [&] { (void)drawMapHeatmap(heatmap, HeatmapLayers(), size, ReportMedium::Screen); }, repetitionCount);
        std::printf("%-10d %10.2f %10.2f %10.2f %10.0f\n", size, building, drawing, building + drawing,
                    limitMilliseconds);
    }
    return 0;
}
