#pragma once

#include "analysis/summary/battlesummary.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The columns of the battle table and what each shows of a battle, in one place for the table, its CSV and the
// command-line reader.
namespace BattleColumns {

enum Column
{
    Date,
    Map,
    Vehicle,
    Result,
    Mode,
    Length,
    Damage,
    Kills,
    Assisted,
    Xp,
    Wn8,
    Grade,
    Count,
};

QString title(int column);
// Columns of figures: right-aligned in the table, plain numbers in the CSV.
bool holdsNumbers(int column);
// Whether the recording gives the battle's figure: a partial battle has no assisted damage, XP, WN8 or grade.
bool hasFigure(const BattleSummary& battle, int column);
// The figure of a column of figures, the length in seconds and WN8 rounded; nothing where hasFigure is false, the
// battle lacks it (a length or WN8 not known) or the column holds no figure.
std::optional<int> figure(const BattleSummary& battle, int column);
// What the cell shows, dates and figures in the interface's language: "16.12.2026 19:05", "Стандартний бій",
// "IS-7 · X · ТТ", "Перемога", "05:17", "2 345", "—" for a figure the recording lacks.
QString text(const BattleSummary& battle, int column);
// The value the column sorts by: the date, the map's or mode's name, the tier for the vehicle, a rank for result and
// grade (higher is better), the figure or -1 where it is missing.
QVariant sortValue(const BattleSummary& battle, int column);
// Ascending order by sortValue, compared without building a QVariant; vehicles of one tier by their name.
bool lessThan(const BattleSummary& left, const BattleSummary& right, int column);

QString resultText(BattleResult result);
// As the game writes tiers, 1 -> "I", 10 -> "X"; 0 (unknown) as "?".
QString romanTier(int tier);
// Minutes and seconds, as the battle's clock reads at its end: 317 -> "05:17".
QString lengthText(int seconds);

} // namespace BattleColumns

// The stored battles as a table, one row per battle in the order given, the columns of BattleColumns. Besides the
// display it gives SortRole (BattleColumns::sortValue), FilePathRole, right alignment for figures, the result's colour
// and, on a partial battle's row, a tooltip saying why figures are missing.
class BattleTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BattleTableModel)

public:
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int FilePathRole = Qt::UserRole + 1;

    explicit BattleTableModel(QObject* parent = nullptr);

    // Replaces every row, with a model reset.
    void setBattles(QList<BattleSummary> battles);
    const QList<BattleSummary>& battles() const { return m_battles; }
    // row must be in range.
    const BattleSummary& battle(int row) const { return m_battles.at(row); }
    // The row of the battle stored under the path; -1 when there is none.
    int rowOf(const QString& filePath) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<BattleSummary> m_battles;
    QHash<QString, int> m_rowByPath;
};
