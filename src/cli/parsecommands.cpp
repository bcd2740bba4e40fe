#include "analysis/battle/battleanalysis.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/metrics/replayidentity.h"
#include "analysis/summary/damagehistory.h"
#include "cli/analysisjson.h"
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/replayinput.h"
#include "report/behaviortexts.h"
#include "storage/databasemanager.h"
#include "storage/shoteventwords.h"

#include <QFile>

int runParseCommand(const QStringList& arguments)
{
    return ReplayInput::forEach(arguments, ReplayInput::Need::Blocks, [](const ParsedReplay& replay) {
        CliOutput::printJsonLine(ShotEventWords::worded(replay.toJson()));
    });
}

namespace {

const QString filePathKey = QStringLiteral("filePath");
const QString metricsKey = QStringLiteral("metrics");
const QString partialKey = QStringLiteral("partial");

// A battle without results is told by what its recording shows, and says so.
QVariantMap partialBattleLine(const ParsedReplay& replay, const RecordedBattle::Metrics& recorded)
{
    return {{filePathKey, replay.filePath}, {partialKey, true}, {metricsKey, AnalysisJson::recordedMetrics(recorded)}};
}

// A replay with results whose recorder has no metrics (no "playerID") prints an empty object.
QVariantMap metricsOf(const std::optional<BattleMetrics>& metrics)
{
    return metrics ? AnalysisJson::metrics(*metrics) : QVariantMap();
}

// The player's battles in the user's store, read once, when there is a store: analysing never creates one.
class StoredHistory
{
public:
    StoredHistory()
    {
        if (QFile::exists(DatabaseManager::defaultStorePath())) {
            // Only reads, so it leaves checking the file to the commands that keep the store.
            const DatabaseManager store(DatabaseManager::Connection::Worker);
            if (store.isAvailable())
                m_battles = store.battleSummaries();
        }
    }

    // The recorder's battles in the battle's vehicle, this battle left out; nothing for a battle without results.
    std::optional<DamageHistory> of(const ParsedReplay& replay) const
    {
        if (!replay.results)
            return std::nullopt;
        const VehicleIdentity vehicle = ReplayIdentity::recorderVehicle(replay);
        return damageHistory(m_battles, replay.playerName, vehicle.tag, replay.results->arenaUniqueId);
    }

private:
    QList<BattleSummary> m_battles;
};

} // namespace

int runMetricsCommand(const QStringList& arguments)
{
    return ReplayInput::forEach(arguments, ReplayInput::Need::Battle, [&](const ParsedReplay& replay) {
        if (const std::optional<RecordedBattle::Metrics> recorded = RecordedBattle::metrics(replay)) {
            CliOutput::printJsonLine(partialBattleLine(replay, *recorded));
            return;
        }
        CliOutput::printJsonLine({{filePathKey, replay.filePath}, {metricsKey, metricsOf(calculateMetrics(replay))}});
    });
}

int runAnalyzeCommand(const QStringList& arguments)
{
    const StoredHistory history;
    return ReplayInput::forEach(arguments, ReplayInput::Need::Battle, [&](const ParsedReplay& replay) {
        const BattleAnalysis analysis = analyzeBattle(replay, {history.of(replay)});
        // Without the results' metrics there is no advice, and of the behavior only what the recording tells.
        QVariantMap line;
        QVariantMap behavior;
        if (analysis.recorded) {
            line = partialBattleLine(replay, *analysis.recorded);
            behavior = AnalysisJson::recordedBehavior(replay, analysis.positions);
        } else {
            line = {{filePathKey, replay.filePath}, {metricsKey, metricsOf(analysis.metrics)}};
        }
        QStringList recommendations;
        QVariant benchmark;
        QVariant economy;
        if (analysis.metrics && analysis.behavior) {
            economy = AnalysisJson::economy(analysis.metrics->economy);
            behavior = AnalysisJson::behavior(replay, *analysis.metrics, *analysis.behavior);
            recommendations = BehaviorTexts::recommendationTexts(analysis.recommendations);
            if (analysis.rating)
                benchmark = AnalysisJson::benchmark(*analysis.rating);
        }
        line.insert(QStringLiteral("battle"), AnalysisJson::battle(replay));
        line.insert(QStringLiteral("behaviour"), behavior);
        line.insert(QStringLiteral("recommendations"), recommendations);
        line.insert(QStringLiteral("benchmark"), benchmark);
        line.insert(QStringLiteral("economy"), economy);
        line.insert(QStringLiteral("players"), AnalysisJson::players(analysis.players));
        CliOutput::printJsonLine(line);
    });
}
