#include "report/enemytable.h"

#include "analysis/metrics/enemyresults.h"
#include "report/reporttable.h"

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
const QString unknownPlayer = u"Невідомий гравець"_s;
const QString hitsAndPiercings = u"%1 / %2"_s;
const QString yesMark = u"✔"_s;

QString rowHtml(const EnemyEncounter& enemy)
{
    const QStringList texts{enemy.player.isEmpty() ? unknownPlayer : enemy.player,
                            ReportTable::vehicleWithTier(enemy.vehicle, enemy.tier),
                            ReportTable::groupedNumber(enemy.damageDealt),
                            hitsAndPiercings.arg(QString::number(enemy.directHits), QString::number(enemy.piercings)),
                            enemy.spotted ? yesMark : QString(),
                            QString::number(enemy.criticalHits),
                            ReportTable::groupedNumber(enemy.damageAssisted),
                            ReportTable::groupedNumber(enemy.damageReceived),
                            enemy.killed ? yesMark : QString()};
    return ReportTable::row(columns, texts);
}

} // namespace

QString html(const ParsedReplay& replay, ReportMedium medium)
{
    const QList<EnemyEncounter> enemies = enemyResults(replay);
    if (enemies.isEmpty())
        return {};
    QString text = ReportTable::sectionHeading(heading, medium) + ReportTable::open(columns, medium);
    for (const EnemyEncounter& enemy : enemies)
        text += rowHtml(enemy);
    return text + ReportTable::close();
}

} // namespace EnemyTable
