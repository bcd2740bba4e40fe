#include "report/enemytable.h"

#include "analysis/metrics/enemyresults.h"
#include "report/damagecausenames.h"
#include "report/reportlook.h"
#include "report/reporttable.h"

using namespace Qt::StringLiterals;

namespace EnemyTable {

namespace {

const QString heading = u"Бій проти кожного ворога"_s;
// As the scoreboard's: titles that break at their soft hyphens, a share of the width for the names.
const QList<ReportTable::Column> columns{
    {u"Гравець"_s, ReportTable::Alignment::Left, 22},
    {u"Техніка"_s, ReportTable::Alignment::Left, 15},
    {u"Шко\u00ADда"_s, ReportTable::Alignment::Right},
    {u"Попа\u00ADдання / Про\u00ADбиття"_s, ReportTable::Alignment::Right},
    {u"Ви\u00ADявлено"_s, ReportTable::Alignment::Centre},
    {u"Кри\u00ADти"_s, ReportTable::Alignment::Right},
    {u"Допо\u00ADмога"_s, ReportTable::Alignment::Right},
    {u"Отри\u00ADмано"_s, ReportTable::Alignment::Right},
    {u"Зни\u00ADщено"_s, ReportTable::Alignment::Centre},
};
// The damage of other causes than shots, in a table of its own under the enemies' one: most battles have none, and
// a column more would not fit the page's width.
const QString otherCausesHeading = u"Шкода не від пострілів"_s;
const AccentColour otherCausesColour{u"#e6c86e"_s, u"#8a5d00"_s};
const QList<ReportTable::Column> otherCausesColumns{
    {u"Гравець"_s, ReportTable::Alignment::Left, 30},
    {u"Причина"_s, ReportTable::Alignment::Left},
    {u"Завдано"_s, ReportTable::Alignment::Right},
    {u"Отримано"_s, ReportTable::Alignment::Right},
};
const QString unknownPlayer = u"Невідомий гравець"_s;
const QString hitsAndPiercings = u"%1 / %2"_s;
const QString yesMark = u"✔"_s;

ReportTable::Cell playerCell(const EnemyEncounter& enemy, ReportMedium medium)
{
    return enemy.player.isEmpty() ? ReportTable::textCell(unknownPlayer) : ReportTable::nameCell(enemy.player, medium);
}

ReportTable::Cell markCell(bool marked)
{
    return ReportTable::textCell(marked ? yesMark : QString());
}

// Empty when no enemy has any.
QString otherCausesHtml(const QList<EnemyEncounter>& enemies, ReportMedium medium)
{
    QString rows;
    for (const EnemyEncounter& enemy : enemies) {
        for (const CauseDamage& cause : enemy.otherCauses) {
            const QList<ReportTable::Cell> cells{
                playerCell(enemy, medium), ReportTable::textCell(damageCauseName(cause.cause)),
                ReportTable::numberCell(cause.dealt), ReportTable::numberCell(cause.received)};
            rows += ReportTable::row(otherCausesColumns, cells, ReportTable::RowEmphasis::Plain, medium);
        }
    }
    if (rows.isEmpty())
        return {};
    return ReportTable::groupHeading(otherCausesHeading, otherCausesColour.on(medium), medium) +
           ReportTable::open(otherCausesColumns, medium) + rows + ReportTable::close();
}

QString rowHtml(const EnemyEncounter& enemy, ReportMedium medium)
{
    const QList<ReportTable::Cell> cells{
        playerCell(enemy, medium),
        ReportTable::vehicleCell(enemy.vehicle, enemy.tier, medium),
        ReportTable::numberCell(enemy.damageDealt),
        ReportTable::textCell(hitsAndPiercings.arg(ReportTable::groupedNumber(enemy.directHits),
                                                   ReportTable::groupedNumber(enemy.piercings))),
        markCell(enemy.spotted),
        ReportTable::numberCell(enemy.criticalHits),
        ReportTable::numberCell(enemy.damageAssisted),
        ReportTable::numberCell(enemy.damageReceived),
        markCell(enemy.killed)};
    return ReportTable::row(columns, cells, ReportTable::RowEmphasis::Plain, medium);
}

} // namespace

QString html(const ParsedReplay& replay, ReportMedium medium)
{
    const QList<EnemyEncounter> enemies = enemyResults(replay);
    if (enemies.isEmpty())
        return {};
    QString text = ReportTable::sectionHeading(heading, medium) + ReportTable::open(columns, medium);
    for (const EnemyEncounter& enemy : enemies)
        text += rowHtml(enemy, medium);
    return text + ReportTable::close() + otherCausesHtml(enemies, medium);
}

} // namespace EnemyTable
