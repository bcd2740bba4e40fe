/*
 * Builds the report's HTML section of the recording player's results against each enemy, one
 * ReportTable row per EnemyEncounter. A second table follows it with damage from causes other than
 * shots. Column titles are stored untranslated and translated under the "EnemyTable" context when
 * the columns are built, and each cell list follows the order of its column list. The ReportMedium
 * is passed down to every heading, row and cell.
 */
#include "report/enemytable.h"

#include "analysis/metrics/enemyresults.h"
#include "gamewords/damagecausenames.h"
#include "report/reportlook.h"
#include "report/reporttable.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace EnemyTable {

namespace {

// Translated where shown, in the context "EnemyTable".
QString translated(const char* text)
{
    // The context must equal the one given to QT_TRANSLATE_NOOP in this file, or the Ukrainian
    // source text is shown.
    return QCoreApplication::translate("EnemyTable", text);
}

const char* const heading = QT_TRANSLATE_NOOP("EnemyTable", "Бій проти кожного ворога");
// As the scoreboard's: titles that break at their soft hyphens, a share of the width for the names.
const ReportTable::ColumnText columnTexts[] = {
    {QT_TRANSLATE_NOOP("EnemyTable", "Гравець"), ReportTable::Alignment::Left, 22},
    {QT_TRANSLATE_NOOP("EnemyTable", "Техніка"), ReportTable::Alignment::Left, 15},
    {QT_TRANSLATE_NOOP("EnemyTable", "Шко\u00ADда"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("EnemyTable", "Попа\u00ADдання / Про\u00ADбиття"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("EnemyTable", "Ви\u00ADявлено"), ReportTable::Alignment::Centre},
    {QT_TRANSLATE_NOOP("EnemyTable", "Кри\u00ADти"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("EnemyTable", "Допо\u00ADмога"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("EnemyTable", "Отри\u00ADмано"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("EnemyTable", "Зни\u00ADщено"), ReportTable::Alignment::Centre},
};
// The damage of other causes than shots, in a table of its own under the enemies' one: most battles have none, and
// a column more would not fit the page's width.
const char* const otherCausesHeading = QT_TRANSLATE_NOOP("EnemyTable", "Шкода не від пострілів");
// Two colours for the group heading; on() picks one of them by medium.
const AccentColour otherCausesColour{u"#e6c86e"_s, u"#8a5d00"_s};
const ReportTable::ColumnText otherCausesColumnTexts[] = {
    {QT_TRANSLATE_NOOP("EnemyTable", "Гравець"), ReportTable::Alignment::Left, 30},
    {QT_TRANSLATE_NOOP("EnemyTable", "Причина"), ReportTable::Alignment::Left},
    {QT_TRANSLATE_NOOP("EnemyTable", "Завдано"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("EnemyTable", "Отримано"), ReportTable::Alignment::Right},
};
const char* const unknownPlayer = QT_TRANSLATE_NOOP("EnemyTable", "Невідомий гравець");
// Hits and piercings share one cell, each number grouped: 12 direct hits with 7 piercings read "12
// / 7".
const QString hitsAndPiercings = u"%1 / %2"_s;
const QString yesMark = u"✔"_s;

ReportTable::Cell playerCell(const EnemyEncounter& enemy, ReportMedium medium)
{
    // An enemy without a name shows a translated placeholder as plain text instead of an empty
    // name cell.
    return enemy.player.isEmpty() ? ReportTable::textCell(translated(unknownPlayer))
                                  : ReportTable::nameCell(enemy.player, medium);
}

ReportTable::Cell markCell(bool marked)
{
    // A check mark for true and an empty cell for false, used for the spotted and killed columns.
    return ReportTable::textCell(marked ? yesMark : QString());
}

// Empty when no enemy has any.
QString otherCausesHtml(const QList<EnemyEncounter>& enemies, ReportMedium medium)
{
    const QList<ReportTable::Column> columns = ReportTable::translatedColumns("EnemyTable", otherCausesColumnTexts);
    QString rows;
    // One row per pair of enemy and cause, so an enemy both rammed and set on fire gets two rows.
    for (const EnemyEncounter& enemy : enemies) {
        for (const CauseDamage& cause : enemy.otherCauses) {
            const QList<ReportTable::Cell> cells{
                playerCell(enemy, medium), ReportTable::textCell(damageCauseName(cause.cause)),
                ReportTable::numberCell(cause.dealt), ReportTable::numberCell(cause.received)};
            rows += ReportTable::row(columns, cells, ReportTable::RowEmphasis::Plain, medium);
        }
    }
    // No rows means no heading either: the whole block is left out.
    if (rows.isEmpty())
        return {};
    return ReportTable::groupHeading(translated(otherCausesHeading), otherCausesColour.on(medium), medium) +
           ReportTable::open(columns, medium) + rows + ReportTable::close();
}

QString rowHtml(const EnemyEncounter& enemy, const QList<ReportTable::Column>& columns, ReportMedium medium)
{
    // Nine cells in the order of columnTexts; adding or moving a column needs the same change
    // here.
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
    // Works the encounters out from the replay and hands them to the overload below.
    return html(enemyResults(replay), medium);
}

QString html(const QList<EnemyEncounter>& enemies, ReportMedium medium)
{
    // Without enemies nothing is returned, not even a heading, and the other-causes table is
    // skipped with it.
    if (enemies.isEmpty())
        return {};
    const QList<ReportTable::Column> columns = ReportTable::translatedColumns("EnemyTable", columnTexts);
    QString text = ReportTable::sectionHeading(translated(heading), medium) + ReportTable::open(columns, medium);
    for (const EnemyEncounter& enemy : enemies)
        text += rowHtml(enemy, columns, medium);
    return text + ReportTable::close() + otherCausesHtml(enemies, medium);
}

} // namespace EnemyTable
