#include "analysis/metrics/metricscalculator.h"

#include "analysis/metrics/battleratios.h"
#include "analysis/metrics/metrickeys.h"
#include "analysis/metrics/replayidentity.h"
#include "analysis/metrics/vehiclemetrics.h"
#include "replay/replaykeys.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The player's figures as read from one "personal" entry, at their defaults
// when the entry lacks them.
struct PlayerFigures
{
    double damageDealt = 0;
    double damageAssisted = 0;
    double damageBlockedByArmor = 0;
    double kills = 0;
    double xp = 0;
    double credits = 0;
    double spotted = 0;
    double shots = 0;
    double hits = 0;
    double piercings = 0;
    double potentialDamageReceived = 0;
    double originalCredits = 0;
    double originalXP = 0;
    double freeXP = 0;
    int team = 0;
    int health = 0;
    int deathReason = -1;
    int markOfMastery = 0;
    int marksOnGun = 0;
    bool isFirstBlood = false;
    int achievementsCount = 0;
};

// Only a list counts: QVariant would turn a text into a list of its characters.
int listLength(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::QVariantList && type != QMetaType::QStringList)
        return 0;
    return static_cast<int>(value.toList().size());
}

PlayerFigures readFigures(const QVariantMap& entry)
{
    const auto number = [&entry](const QString& key) { return entry.value(key).toDouble(); };
    const auto integer = [&entry](const QString& key) { return entry.value(key).toInt(); };

    PlayerFigures figures;
    figures.damageDealt = number(u"damageDealt"_s);
    figures.damageAssisted = number(u"damageAssistedRadio"_s) + number(u"damageAssistedTrack"_s);
    figures.damageBlockedByArmor = number(u"damageBlockedByArmor"_s);
    figures.kills = number(u"kills"_s);
    figures.xp = number(u"xp"_s);
    figures.credits = number(u"credits"_s);
    figures.spotted = number(u"spotted"_s);
    figures.shots = number(u"shots"_s);
    figures.hits = number(u"directHits"_s);
    figures.piercings = number(u"piercings"_s);
    figures.potentialDamageReceived = number(u"potentialDamageReceived"_s);
    figures.originalCredits = number(u"originalCredits"_s);
    figures.originalXP = number(u"originalXP"_s);
    figures.freeXP = number(u"freeXP"_s);
    figures.team = integer(u"team"_s);
    figures.health = integer(u"health"_s);
    figures.deathReason = entry.value(u"deathReason"_s, -1).toInt();
    figures.markOfMastery = integer(u"markOfMastery"_s);
    figures.marksOnGun = integer(u"marksOnGun"_s);
    figures.isFirstBlood = entry.value(u"isFirstBlood"_s).toBool();
    figures.achievementsCount = listLength(entry.value(u"achievements"_s));
    return figures;
}

// Halves go away from zero: 450.5 -> 451.
int roundedToInt(double value)
{
    return static_cast<int>(std::lround(value));
}

void insertFigures(QVariantMap& metrics, const PlayerFigures& figures)
{
    metrics.insert(MetricKeys::totalDamageDealt, figures.damageDealt);
    metrics.insert(MetricKeys::damageAssisted, figures.damageAssisted);
    metrics.insert(MetricKeys::damageBlockedByArmor, figures.damageBlockedByArmor);
    metrics.insert(MetricKeys::kills, figures.kills);
    metrics.insert(MetricKeys::xp, figures.xp);
    metrics.insert(MetricKeys::credits, figures.credits);
    metrics.insert(MetricKeys::spotted, figures.spotted);
    metrics.insert(MetricKeys::shots, figures.shots);
    metrics.insert(MetricKeys::hits, figures.hits);
    metrics.insert(MetricKeys::piercings, figures.piercings);
    metrics.insert(MetricKeys::potentialDamageReceived, figures.potentialDamageReceived);
    metrics.insert(MetricKeys::originalCredits, figures.originalCredits);
    metrics.insert(MetricKeys::originalXP, figures.originalXP);
    metrics.insert(MetricKeys::freeXP, figures.freeXP);
    metrics.insert(MetricKeys::team, figures.team);
    metrics.insert(MetricKeys::health, figures.health);
    metrics.insert(MetricKeys::deathReason, figures.deathReason);
    metrics.insert(MetricKeys::markOfMastery, figures.markOfMastery);
    metrics.insert(MetricKeys::marksOnGun, figures.marksOnGun);
    metrics.insert(MetricKeys::isFirstBlood, figures.isFirstBlood);
    metrics.insert(MetricKeys::achievementsCount, figures.achievementsCount);
}

void insertDerivedValues(QVariantMap& metrics, const PlayerFigures& figures)
{
    metrics.insert(MetricKeys::accuracy,
                   BattleRatios::percentText(BattleRatios::accuracyPercent(figures.hits, figures.shots)));
    metrics.insert(MetricKeys::penetrationRatio,
                   BattleRatios::percentText(BattleRatios::penetrationPercent(figures.piercings, figures.hits)));
    metrics.insert(MetricKeys::avgDmgPerPen,
                   figures.piercings > 0 ? roundedToInt(figures.damageDealt / figures.piercings) : 0);
    metrics.insert(MetricKeys::combinedContribution,
                   roundedToInt(figures.damageDealt + figures.damageAssisted + figures.damageBlockedByArmor));
}

} // namespace

MetricsCalculator::MetricsCalculator(QObject* parent)
    : QObject(parent)
{}

QVariantMap MetricsCalculator::calculateMetrics(const QVariantMap& replay) const
{
    if (!replay.contains(ReplayKeys::personal) || !replay.contains(ReplayKeys::playerID))
        return {};

    const VehicleIdentity vehicle = ReplayIdentity::recorderVehicle(replay);
    const PlayerFigures figures = readFigures(ReplayIdentity::recorderResults(replay));

    QVariantMap metrics;
    insertVehicleMetrics(metrics, vehicle);
    insertFigures(metrics, figures);
    insertDerivedValues(metrics, figures);
    return metrics;
}
