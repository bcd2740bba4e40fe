#include "analysis/behavior/battlefigures.h"

using namespace Qt::StringLiterals;

double readPercent(const QVariantMap& metrics, const QString& key)
{
    return metrics.value(key).toString().remove(u'%').toDouble();
}

BattleFigures BattleFigures::fromMetrics(const QVariantMap& metrics)
{
    const auto number = [&metrics](const QString& key) { return metrics.value(key, 0).toDouble(); };

    BattleFigures figures;
    figures.damage = number(u"totalDamageDealt"_s);
    figures.assisted = number(u"damageAssisted"_s);
    figures.blocked = number(u"damageBlockedByArmor"_s);
    figures.potential = number(u"potentialDamageReceived"_s);
    figures.potentialOrOne = metrics.value(u"potentialDamageReceived"_s, 1).toDouble();
    figures.kills = number(u"kills"_s);
    figures.spotted = number(u"spotted"_s);
    figures.shots = number(u"shots"_s);
    figures.hits = number(u"hits"_s);
    figures.piercings = number(u"piercings"_s);
    figures.damagePerPenetration = number(u"avgDmgPerPen"_s);
    figures.accuracy = readPercent(metrics, u"accuracy"_s);
    figures.penetration = readPercent(metrics, u"penetrationRatio"_s);
    figures.achievements = metrics.value(u"achievementsCount"_s, 0).toInt();
    figures.firstBlood = metrics.value(u"isFirstBlood"_s, false).toBool();
    return figures;
}
