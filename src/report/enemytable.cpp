#include "report/enemytable.h"

#include "analysis/metrics/enemyresults.h"
#include "report/damagecausenames.h"
#include "report/reporttable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace EnemyTable {

namespace {

const QString heading = u"Бій проти кожного ворога"_s;
const QList<ReportTable::Column> columns{
    {u"Гравець"_s, ReportTable::Alignment::Left},    {u"Техніка"_s, ReportTable::Alignment::Left},
    {u"Шкода"_s, ReportTable::Alignment::Right},     {u"Попадання / Пробиття"_s, ReportTable::Alignment::Right},
    {u"Виявлено"_s, ReportTable::Alignment::Centre}, {u"Крити"_s, ReportTable::Alignment::Right},
    {u"Допомога"_s, ReportTable::Alignment::Right},  {u"Отримано"_s, ReportTable::Alignment::Right},
    {u"Знищено"_s, ReportTable::Alignment::Centre},
};
// Shown only when some enemy has damage of another cause than shots with the player, which most battles lack.
const ReportTable::Column otherCausesColumn{u"Інші причини (завдано / отримано)"_s, ReportTable::Alignment::Left};
const QString causeFigures = u"%1 %2 / %3"_s;
const QString unknownPlayer = u"Невідомий гравець"_s;
const QString hitsAndPiercings = u"%1 / %2"_s;
const QString yesMark = u"✔"_s;

// "Таран 136 / 19, Пожежа 55 / 0".
QString otherCausesText(const QList<CauseDamage>& causes)
{
    QStringList parts;
    for (const CauseDamage& cause : causes)
        parts.append(causeFigures.arg(damageCauseName(cause.cause), ReportTable::groupedNumber(cause.dealt),
                                      ReportTable::groupedNumber(cause.received)));
    return parts.join(u", "_s);
}

bool anyOtherCause(const QList<EnemyEncounter>& enemies)
{
    return std::any_of(enemies.cbegin(), enemies.cend(),
                       [](const EnemyEncounter& enemy) { return !enemy.otherCauses.isEmpty(); });
}

QString rowHtml(const EnemyEncounter& enemy, const QList<ReportTable::Column>& shownColumns)
{
    QStringList texts{enemy.player.isEmpty() ? unknownPlayer : enemy.player,
                      ReportTable::vehicleWithTier(enemy.vehicle, enemy.tier),
                      ReportTable::groupedNumber(enemy.damageDealt),
                      hitsAndPiercings.arg(QString::number(enemy.directHits), QString::number(enemy.piercings)),
                      enemy.spotted ? yesMark : QString(),
                      QString::number(enemy.criticalHits),
                      ReportTable::groupedNumber(enemy.damageAssisted),
                      ReportTable::groupedNumber(enemy.damageReceived),
                      enemy.killed ? yesMark : QString()};
    if (shownColumns.size() > columns.size())
        texts.append(otherCausesText(enemy.otherCauses));
    return ReportTable::row(shownColumns, texts);
}

} // namespace

QString html(const ParsedReplay& replay, ReportMedium medium)
{
    const QList<EnemyEncounter> enemies = enemyResults(replay);
    if (enemies.isEmpty())
        return {};
    QList<ReportTable::Column> shownColumns = columns;
    if (anyOtherCause(enemies))
        shownColumns.append(otherCausesColumn);
    QString text = ReportTable::sectionHeading(heading, medium) + ReportTable::open(shownColumns, medium);
    for (const EnemyEncounter& enemy : enemies)
        text += rowHtml(enemy, shownColumns);
    return text + ReportTable::close();
}

} // namespace EnemyTable
