#include "analysis/summary/battlesummary.h"

#include "analysis/behavior/performancegrade.h"
#include "analysis/metrics/metrickeys.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/recordedbattle.h"
#include "analysis/metrics/replayidentity.h"
#include "replay/replaycontent.h"
#include "replay/replaykeys.h"

using namespace Qt::StringLiterals;

namespace {

// Block 0 gives the recorder's local time in this form.
const QString recordedAtFormat = u"dd.MM.yyyy HH:mm:ss"_s;
const QString arenaUniqueIdKey = u"arenaUniqueID"_s;
constexpr int survivedDeathReason = -1;

int figure(const QVariantMap& metrics, const QString& key)
{
    return qRound(metrics.value(key).toDouble());
}

BattleResult resultOf(const QVariantMap& replay, int team)
{
    const int winnerTeam = replay.value(ReplayKeys::common).toMap().value(ReplayKeys::winnerTeam).toInt();
    if (winnerTeam == 0)
        return BattleResult::Draw;
    return winnerTeam == team ? BattleResult::Win : BattleResult::Loss;
}

void fillVehicle(BattleSummary& summary, const QVariantMap& metrics)
{
    summary.vehicleTag = metrics.value(MetricKeys::vehicleTag).toString();
    summary.vehicleName = metrics.value(MetricKeys::cleanVehicleName).toString();
    summary.tier = metrics.value(MetricKeys::vehicleTier).toInt();
    summary.vehicleClass = metrics.value(MetricKeys::vehicleType).toString();
    summary.team = metrics.value(MetricKeys::team).toInt();
    summary.damage = figure(metrics, MetricKeys::totalDamageDealt);
    summary.kills = figure(metrics, MetricKeys::kills);
}

void fillResults(BattleSummary& summary, const QVariantMap& replay, const QVariantMap& metrics)
{
    fillVehicle(summary, metrics);
    summary.arenaUniqueId = replay.value(arenaUniqueIdKey).toULongLong();
    summary.result = resultOf(replay, summary.team);
    summary.assisted = figure(metrics, MetricKeys::damageAssisted);
    summary.blocked = figure(metrics, MetricKeys::damageBlockedByArmor);
    summary.spotted = figure(metrics, MetricKeys::spotted);
    summary.shots = figure(metrics, MetricKeys::shots);
    summary.hits = figure(metrics, MetricKeys::hits);
    summary.penetrations = figure(metrics, MetricKeys::piercings);
    summary.xp = figure(metrics, MetricKeys::xp);
    summary.credits = figure(metrics, MetricKeys::credits);
    summary.survived = metrics.value(MetricKeys::deathReason, survivedDeathReason).toInt() == survivedDeathReason;
    summary.grade =
        gradePerformance(metrics.value(MetricKeys::totalDamageDealt).toDouble(),
                         metrics.value(MetricKeys::damageAssisted).toDouble(), summary.vehicleClass, summary.tier);
}

// Block 0 names it in every version; the results' "common" repeats it, for a replay whose block 0 lacks it.
int battleTypeOf(const QVariantMap& replay)
{
    const QVariant inHeader = replay.value(ReplayKeys::battleType);
    if (inHeader.isValid())
        return inHeader.toInt();
    return replay.value(ReplayKeys::common).toMap().value(ReplayKeys::bonusType).toInt();
}

} // namespace

BattleSummary summarizeBattle(const QVariantMap& replay)
{
    BattleSummary summary;
    summary.filePath = replay.value(ReplayKeys::filePath).toString();
    summary.recordedAt = QDateTime::fromString(replay.value(ReplayKeys::dateTime).toString(), recordedAtFormat);
    summary.battleType = battleTypeOf(replay);
    summary.playerName = replay.value(ReplayKeys::playerName).toString();
    summary.playerId = replay.value(ReplayKeys::playerID).toULongLong();
    summary.server = replay.value(ReplayKeys::serverName).toString();
    summary.mapTag = replay.value(ReplayKeys::mapName).toString();
    summary.mapName = ReplayIdentity::mapName(replay);

    if (ReplayContent::hasBattleResults(replay)) {
        fillResults(summary, replay, MetricsCalculator().calculateMetrics(replay));
        return summary;
    }
    fillVehicle(summary, RecordedBattle::metrics(replay));
    summary.result = BattleResult::Partial;
    summary.survived = !RecordedBattle::figures(replay).destroyed;
    return summary;
}
