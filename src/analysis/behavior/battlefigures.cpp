/*
 * Reads a battle's figures from the metrics map by key, each missing key giving 0, then works out
 * the accuracy and penetration percentages from the counts just read.
 */
#include "analysis/behavior/battlefigures.h"

#include "analysis/metrics/battleratios.h"
#include "analysis/metrics/metrickeys.h"

using namespace Qt::StringLiterals;

BattleFigures BattleFigures::fromMetrics(const QVariantMap& metrics)
{
    const auto number = [&metrics](const QString& key) { return metrics.value(key, 0).toDouble(); };

    BattleFigures figures;
    figures.damage = number(MetricKeys::totalDamageDealt);
    figures.assisted = number(MetricKeys::damageAssisted);
    figures.blocked = number(MetricKeys::damageBlockedByArmor);
    figures.potential = number(MetricKeys::potentialDamageReceived);
    // The only key given a default of 1: an absent key gives 1, but a key present with the value 0
    // still gives 0.
    figures.potentialOrOne = metrics.value(MetricKeys::potentialDamageReceived, 1).toDouble();
    figures.kills = number(MetricKeys::kills);
    figures.spotted = number(MetricKeys::spotted);
    figures.shots = number(MetricKeys::shots);
    figures.hits = number(MetricKeys::hits);
    figures.piercings = number(MetricKeys::piercings);
    figures.damagePerPenetration = number(MetricKeys::avgDmgPerPen);
    // Must follow the reads of shots, hits and piercings, because both percentages are computed
    // from them.
    figures.accuracy = BattleRatios::accuracyPercent(figures.hits, figures.shots);
    figures.penetration = BattleRatios::penetrationPercent(figures.piercings, figures.hits);
    // Read as an int and widened into the double field.
    figures.achievements = metrics.value(MetricKeys::achievementsCount, 0).toInt();
    figures.firstBlood = metrics.value(MetricKeys::isFirstBlood, false).toBool();
    return figures;
}
