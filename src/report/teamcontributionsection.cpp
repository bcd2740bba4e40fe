/*
 * Builds the section on the recorder's part in his team's battle: a heading, a list of his ranks
 * by damage, experience and, when known, battle WN8, his shares of the team's damage and kills,
 * then a table with one row for his team and one for the enemies. Without a contribution it gives
 * nothing.
 */
#include "report/teamcontributionsection.h"

#include "localformat/localformat.h"
#include "report/reportfragments.h"
#include "report/reporttable.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace TeamContributionSection {

namespace {

// Translated where shown, in the context "TeamContributionSection".
QString translated(const char* text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation.
    return QCoreApplication::translate("TeamContributionSection", text);
}

const char* const heading = QT_TRANSLATE_NOOP("TeamContributionSection", "Внесок у бій команди");
// The translatable texts carry their own <li> and <b> markup, so a translation has to keep it; %1
// is the rank and %2 the team's size.
const char* const damageRankLine =
    QT_TRANSLATE_NOOP("TeamContributionSection", "<li><b>Місце в команді за шкодою:</b> %1 з %2</li>");
const char* const experienceRankLine =
    QT_TRANSLATE_NOOP("TeamContributionSection", "<li><b>Місце за базовим досвідом:</b> %1 з %2</li>");
const char* const wn8RankLine =
    QT_TRANSLATE_NOOP("TeamContributionSection", "<li><b>Місце за WN8 бою:</b> %1 з %2</li>");
const char* const sharesLine =
    QT_TRANSLATE_NOOP("TeamContributionSection", "<li><b>Частка команди:</b> %1 шкоди, %2 знищень</li>");
// The shares add up to 100: 40 for the name and 15 for each of the four figures.
const ReportTable::ColumnText columnTexts[] = {
    {QT_TRANSLATE_NOOP("TeamContributionSection", "Команда"), ReportTable::Alignment::Left, 40},
    {QT_TRANSLATE_NOOP("TeamContributionSection", "Гравців"), ReportTable::Alignment::Right, 15},
    {QT_TRANSLATE_NOOP("TeamContributionSection", "Шкода"), ReportTable::Alignment::Right, 15},
    {QT_TRANSLATE_NOOP("TeamContributionSection", "Знищено"), ReportTable::Alignment::Right, 15},
    {QT_TRANSLATE_NOOP("TeamContributionSection", "Середній WN8 бою"), ReportTable::Alignment::Right, 15},
};
const char* const ownTeam = QT_TRANSLATE_NOOP("TeamContributionSection", "Ваша команда");
const char* const enemyTeam = QT_TRANSLATE_NOOP("TeamContributionSection", "Противники");
// Shown in place of the average WN8 when the team has none.
const QString noFigure = u"—"_s;

QString rankLine(const char* line, int rank, int teamSize)
{
    // Rank 3 in a team of 15 gives "… 3 з 15".
    return translated(line).arg(QString::number(rank), QString::number(teamSize));
}

QString teamRow(const char* name, const TeamTotals& totals, const QList<ReportTable::Column>& columns,
                ReportMedium medium)
{
    // In the order of columnTexts: name, players, damage, kills, average WN8.
    const QList<ReportTable::Cell> cells{
        ReportTable::textCell(translated(name)),
        ReportTable::numberCell(totals.players),
        ReportTable::numberCell(totals.damage),
        ReportTable::numberCell(totals.kills),
        totals.averageWn8 ? ReportTable::numberCell(*totals.averageWn8) : ReportTable::textCell(noFigure),
    };
    return ReportTable::row(columns, cells, ReportTable::RowEmphasis::Plain, medium);
}

} // namespace

QString html(const std::optional<TeamContribution>& contribution, ReportMedium medium)
{
    // An empty contribution gives no section, not even the heading.
    if (!contribution)
        return {};
    const TeamContribution& part = *contribution;
    QString text = ReportTable::sectionHeading(translated(heading), medium) + ReportFragments::listOpen;
    text += rankLine(damageRankLine, part.damageRank, part.teamSize);
    text += rankLine(experienceRankLine, part.experienceRank, part.teamSize);
    // The WN8 rank line appears only when the recorder has a WN8 rank.
    if (part.wn8Rank)
        text += rankLine(wn8RankLine, *part.wn8Rank, part.teamSize);
    // Both shares go through LocalFormat::percent, so they follow the interface's number format.
    text += translated(sharesLine).arg(LocalFormat::percent(part.damageShare), LocalFormat::percent(part.killShare));
    text += ReportFragments::listClose;
    // Translated at each call, so the titles follow the language installed now.
    const QList<ReportTable::Column> columns = ReportTable::translatedColumns("TeamContributionSection", columnTexts);
    text += ReportTable::open(columns, medium);
    // The recorder's team first, then the enemies, both without highlight.
    text += teamRow(ownTeam, part.own, columns, medium);
    text += teamRow(enemyTeam, part.enemy, columns, medium);
    text += ReportTable::close();
    return text;
}

} // namespace TeamContributionSection
