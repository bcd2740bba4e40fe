#include "analysis/metrics/metricscalculator.h"

#include "analysis/metrics/replayidentity.h"
#include "replay/replaykeys.h"

using namespace Qt::StringLiterals;

namespace {

// Only a list counts: QVariant would turn a text into a list of its characters.
int listLength(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::QVariantList && type != QMetaType::QStringList)
        return 0;
    return static_cast<int>(value.toList().size());
}

// The figures of one "personal" entry, at their defaults where the entry lacks them.
void readFigures(BattleMetrics& metrics, const QVariantMap& entry)
{
    const auto number = [&entry](const QString& key) { return entry.value(key).toDouble(); };
    const auto integer = [&entry](const QString& key) { return entry.value(key).toInt(); };

    metrics.damage = number(u"damageDealt"_s);
    metrics.assisted = number(u"damageAssistedRadio"_s) + number(u"damageAssistedTrack"_s);
    metrics.blocked = number(u"damageBlockedByArmor"_s);
    metrics.potential = number(u"potentialDamageReceived"_s);
    metrics.kills = number(u"kills"_s);
    metrics.spotted = number(u"spotted"_s);
    metrics.shots = number(u"shots"_s);
    metrics.hits = number(u"directHits"_s);
    metrics.piercings = number(u"piercings"_s);
    metrics.xp = number(u"xp"_s);
    metrics.credits = number(u"credits"_s);
    metrics.originalXP = number(u"originalXP"_s);
    metrics.originalCredits = number(u"originalCredits"_s);
    metrics.freeXP = number(u"freeXP"_s);
    metrics.team = integer(u"team"_s);
    metrics.health = integer(u"health"_s);
    metrics.deathReason = entry.value(u"deathReason"_s, -1).toInt();
    metrics.markOfMastery = integer(u"markOfMastery"_s);
    metrics.marksOnGun = integer(u"marksOnGun"_s);
    metrics.firstBlood = entry.value(u"isFirstBlood"_s).toBool();
    metrics.achievements = listLength(entry.value(u"achievements"_s));
}

} // namespace

MetricsCalculator::MetricsCalculator(QObject* parent)
    : QObject(parent)
{}

std::optional<BattleMetrics> MetricsCalculator::calculateMetrics(const QVariantMap& replay) const
{
    if (!replay.contains(ReplayKeys::personal) || !replay.contains(ReplayKeys::playerID))
        return std::nullopt;

    BattleMetrics metrics;
    metrics.vehicle = ReplayIdentity::recorderVehicle(replay);
    readFigures(metrics, ReplayIdentity::recorderResults(replay));
    return metrics;
}
