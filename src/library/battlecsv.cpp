#include "library/battlecsv.h"

#include "gamedata/csvwriter.h"
#include "library/battletablemodel.h"

#include <QIODevice>
#include <QStringList>

namespace BattleCsv {

namespace {

// Dates and figures are written the same in every language, so that a script reads any export alike.
const QString dateFormat = QStringLiteral("dd.MM.yyyy HH:mm");

QString cell(const BattleSummary& battle, int column)
{
    if (column == BattleColumns::Date)
        return battle.recordedAt.toString(dateFormat);
    // The mode as its code ("ctf", "domination"), which the game writes and a script can match in any language.
    if (column == BattleColumns::Mode)
        return textCell(battle.gameplay);
    if (BattleColumns::holdsNumbers(column)) {
        const std::optional<int> figure = BattleColumns::figure(battle, column);
        return figure ? QString::number(*figure) : QString();
    }
    return textCell(BattleColumns::text(battle, column));
}

QString headerLine()
{
    QStringList cells;
    for (int column = 0; column < BattleColumns::Count; ++column)
        cells << textCell(BattleColumns::title(column));
    return CsvWriter::line(cells);
}

QString battleLine(const BattleSummary& battle)
{
    QStringList cells;
    cells.reserve(BattleColumns::Count);
    for (int column = 0; column < BattleColumns::Count; ++column)
        cells << cell(battle, column);
    return CsvWriter::line(cells);
}

} // namespace

QString textCell(const QString& text)
{
    return CsvWriter::textField(text);
}

QByteArray toCsv(const QList<BattleSummary>& battles)
{
    QString text = headerLine();
    for (const BattleSummary& battle : battles)
        text += battleLine(battle);
    return CsvWriter::document(text);
}

bool write(QIODevice& device, const QList<BattleSummary>& battles)
{
    const QByteArray bytes = toCsv(battles);
    return device.write(bytes) == bytes.size();
}

} // namespace BattleCsv
