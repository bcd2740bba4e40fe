/*
 * Turns each stored battle summary into the cells of the battle table. The BattleColumns functions
 * decide, per column, what text a cell shows, which value it sorts by and how two battles compare.
 * BattleTableModel serves these to Qt views through its roles. Columns that come from a battle's
 * results are left out for a battle whose recording stopped early: text shows a dash there, and
 * sorting ranks the value as missing. The model keeps the rows in the order setBattles received
 * them, plus a hash from each file path's key to its row, and rebuilds both together inside one
 * model reset.
 */
#include "library/battletablemodel.h"

#include "analysis/behavior/performancegrade.h"
#include "analysis/metrics/tiernumerals.h"
#include "gamewords/gameplaynames.h"
#include "gamewords/gradenames.h"
#include "gamewords/mapnames.h"
#include "gamewords/vehicleclassnames.h"
#include "library/battletabletexts.h"
#include "localformat/localformat.h"
#include "storage/filepaths.h"

#include <QColor>

#include <array>

using Texts = BattleTableTexts;

namespace BattleColumns {

namespace {

// Below every result and grade rank, so a battle lacking the value sorts first in ascending order.
constexpr int missingRank = -1;

// Made at each call, so that the titles follow the language installed.
std::array<QString, Count> titles()
{
    return {
        Texts::dateColumn(),     Texts::mapColumn(),    Texts::vehicleColumn(), Texts::resultColumn(),
        Texts::modeColumn(),     Texts::lengthColumn(), Texts::damageColumn(),  Texts::killsColumn(),
        Texts::assistedColumn(), Texts::xpColumn(),     Texts::wn8Column(),     Texts::gradeColumn(),
    };
}

// Win is 3, draw 2 and loss 1. A partial battle, and any value the switch does not name, fall
// through to 0, so ascending order puts them before losses.
int resultRank(BattleResult result)
{
    switch (result) {
    case BattleResult::Win:
        return 3;
    case BattleResult::Draw:
        return 2;
    case BattleResult::Loss:
        return 1;
    case BattleResult::Partial:
        break;
    }
    return 0;
}

// Reference -> 8 ... Terrible -> 1, a battle that could not be graded 0, no grade at all -1.
int gradeRank(const BattleSummary& battle)
{
    // A partial battle (hasFigure false) and a battle without a grade both give -1. Otherwise the
    // rank is the grade's distance from DataError, so grades declared earlier in the enum rank
    // higher.
    if (!hasFigure(battle, Grade) || !battle.grade)
        return missingRank;
    return int(PerformanceGrade::DataError) - int(*battle.grade);
}

// The integer a column sorts by: the tier for Vehicle, the ranks above for Result and Grade, and
// the figure for the rest. Date, Map and Mode reach the default and give -1, which is why
// sortValue and lessThan handle those three before calling this.
int rank(const BattleSummary& battle, int column)
{
    switch (column) {
    case Vehicle:
        return battle.tier;
    case Result:
        return resultRank(battle.result);
    case Grade:
        return gradeRank(battle);
    default:
        return figure(battle, column).value_or(missingRank);
    }
}

// The library keeps the map's tag; the table names the map in the language installed.
QString shownMapName(const BattleSummary& battle)
{
    return MapNames::shownName(battle.mapTag);
}

// Empty for a battle stored before its mode was kept, until it is summarized again.
QString shownMode(const BattleSummary& battle)
{
    return battle.gameplay.isEmpty() ? QString() : GameplayNames::name(battle.gameplay);
}

} // namespace

QString title(int column)
{
    // A column below 0, or from Count up, gives an empty title, and headerData returns that for
    // such a section.
    return column >= 0 && column < Count ? titles().at(column) : QString();
}

bool holdsNumbers(int column)
{
    return column == Length || column == Damage || column == Kills || column == Assisted || column == Xp ||
           column == Wn8;
}

bool hasFigure(const BattleSummary& battle, int column)
{
    // Only these four depend on the battle's results. Length, Damage, Kills and the text columns
    // count as present even for a partial battle.
    const bool fromResults = column == Assisted || column == Xp || column == Wn8 || column == Grade;
    return !fromResults || battle.result != BattleResult::Partial;
}

std::optional<int> figure(const BattleSummary& battle, int column)
{
    if (!hasFigure(battle, column))
        return std::nullopt;
    switch (column) {
    case Length:
        return battle.lengthSeconds;
    case Damage:
        return battle.damage;
    case Kills:
        return battle.kills;
    case Assisted:
        return battle.assisted;
    case Xp:
        return battle.xp;
    case Wn8:
        // qRound rounds to the nearest integer with halves away from zero, so a WN8 of 1234.5
        // gives 1235.
        return battle.wn8 ? std::optional(qRound(*battle.wn8)) : std::nullopt;
    default:
        return std::nullopt;
    }
}

QString text(const BattleSummary& battle, int column)
{
    // Checked first, so a partial battle shows the dash in Assisted, XP, WN8 and Grade whatever
    // those fields hold.
    if (!hasFigure(battle, column))
        return Texts::missingFigure;
    switch (column) {
    case Date:
        return LocalFormat::dateTime(battle.recordedAt);
    case Map:
        return shownMapName(battle);
    case Mode:
        return shownMode(battle);
    case Length:
        // A recording that stopped in the battle does not give its length; a battle stored before lengths were kept
        // has none until it is summarized again.
        if (battle.lengthSeconds)
            return lengthText(*battle.lengthSeconds);
        // With no length, a partial battle shows the dash and any other battle an empty cell,
        // which keeps the two cases apart.
        return battle.result == BattleResult::Partial ? Texts::missingFigure : QString();
    case Vehicle:
        return Texts::vehicleFormat.arg(battle.vehicleName, romanTier(battle.tier),
                                        VehicleClassNames::shortName(battle.vehicleClass));
    case Result:
        return resultText(battle.result);
    case Grade:
        // A battle without a grade that still passed hasFigure shows an empty cell, not the dash.
        return battle.grade ? translatedGradeText(*battle.grade) : QString();
    default:
        break;
    }
    // Reached by Damage, Kills, Assisted, XP and WN8. An unknown column gets nullopt from figure
    // and so an empty string.
    const std::optional<int> value = figure(battle, column);
    return value ? LocalFormat::wholeNumber(*value) : QString();
}

QVariant sortValue(const BattleSummary& battle, int column)
{
    switch (column) {
    case Date:
        // Date and the two names sort by their own values rather than a rank. The names are the
        // shown ones, so their order follows the installed language.
        return battle.recordedAt;
    case Map:
        return shownMapName(battle);
    case Mode:
        return shownMode(battle);
    default:
        return rank(battle, column);
    }
}

bool lessThan(const BattleSummary& left, const BattleSummary& right, int column)
{
    switch (column) {
    case Date:
        return left.recordedAt < right.recordedAt;
    case Map:
        return shownMapName(left).compare(shownMapName(right), Qt::CaseInsensitive) < 0;
    case Mode:
        return shownMode(left).compare(shownMode(right), Qt::CaseInsensitive) < 0;
    case Vehicle:
        // Vehicles compare by tier first, then by name without case. sortValue gives the tier
        // alone, so only lessThan orders the vehicles of one tier by name.
        if (left.tier != right.tier)
            return left.tier < right.tier;
        return left.vehicleName.compare(right.vehicleName, Qt::CaseInsensitive) < 0;
    default:
        // Result, Grade and the figures compare as ints, with a missing figure counted as -1.
        return rank(left, column) < rank(right, column);
    }
}

QString resultText(BattleResult result)
{
    switch (result) {
    case BattleResult::Win:
        return Texts::win();
    case BattleResult::Loss:
        return Texts::loss();
    case BattleResult::Draw:
        return Texts::draw();
    case BattleResult::Partial:
        break;
    }
    // Partial, and any value the switch does not name, read as partial.
    return Texts::partial();
}

QString romanTier(int tier)
{
    // Tier 0 is caught here rather than passed to tierNumeral.
    return tier == 0 ? QStringLiteral("?") : tierNumeral(tier);
}

QString lengthText(int seconds)
{
    // Minutes are not folded into hours: 3725 seconds gives 62 minutes and 5 seconds, shown as
    // "62:05".
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace BattleColumns

namespace {

QVariant colourOf(BattleResult result)
{
    switch (result) {
    case BattleResult::Win:
        return QColor(Texts::winColour);
    case BattleResult::Loss:
        return QColor(Texts::lossColour);
    case BattleResult::Draw:
        return QColor(Texts::drawColour);
    case BattleResult::Partial:
        break;
    }
    // Partial, and any value not named above, take the partial colour. The QColor is built from
    // its hex string at each call.
    return QColor(Texts::partialColour);
}

} // namespace

BattleTableModel::BattleTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

void BattleTableModel::setBattles(QList<BattleSummary> battles)
{
    // The reset brackets both the list and the hash, so views drop every index into the old rows
    // before battle and rowOf see the new ones.
    beginResetModel();
    m_battles = std::move(battles);
    m_rowByPath.clear();
    m_rowByPath.reserve(m_battles.size());
    for (int row = 0; row < m_battles.size(); ++row)
        m_rowByPath.insert(FilePaths::key(m_battles.at(row).filePath), row);
    endResetModel();
}

int BattleTableModel::rowOf(const QString& filePath) const
{
    return m_rowByPath.value(FilePaths::key(filePath), -1);
}

int BattleTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : int(m_battles.size());
}

int BattleTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : BattleColumns::Count;
}

QVariant BattleTableModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes from other models or out of range, since battle() uses at() and needs a row
    // in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BattleSummary& row = battle(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return BattleColumns::text(row, column);
    case SortRole:
        return BattleColumns::sortValue(row, column);
    case FilePathRole:
        return row.filePath;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (BattleColumns::holdsNumbers(column) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole:
        // Only the Result cell is coloured.
        return column == BattleColumns::Result ? colourOf(row.result) : QVariant();
    case Qt::ToolTipRole:
        // Every cell of a partial battle's row carries the tooltip.
        return row.result == BattleResult::Partial ? QVariant(BattleTableTexts::partialTooltip()) : QVariant();
    default:
        return {};
    }
}

QVariant BattleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers keep the base class's behaviour, which shows row numbers.
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return BattleColumns::title(section);
    // Number headers align right like their cells; the other columns keep the view's default
    // alignment.
    if (role == Qt::TextAlignmentRole && BattleColumns::holdsNumbers(section))
        return int(Qt::AlignVCenter | Qt::AlignRight);
    // Only the XP, Length and WN8 headers carry tooltips.
    if (role == Qt::ToolTipRole && section == BattleColumns::Xp)
        return BattleTableTexts::xpTooltip();
    if (role == Qt::ToolTipRole && section == BattleColumns::Length)
        return BattleTableTexts::lengthTooltip();
    if (role == Qt::ToolTipRole && section == BattleColumns::Wn8)
        return BattleTableTexts::wn8Tooltip();
    return {};
}
