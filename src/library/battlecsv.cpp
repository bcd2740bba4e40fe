#include "library/battlecsv.h"

#include "library/battletablemodel.h"

#include <QIODevice>
#include <QStringList>

namespace BattleCsv {

namespace {

const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QString lineEnd = QStringLiteral("\r\n");
const QString formulaStarts = QStringLiteral("=+-@\t\r");

bool needsQuotes(const QString& cell)
{
    for (const QChar character : cell) {
        if (character == u',' || character == u'"' || character == u'\n' || character == u'\r')
            return true;
    }
    return false;
}

QString cell(const BattleSummary& battle, int column)
{
    if (BattleColumns::holdsNumbers(column)) {
        const std::optional<int> figure = BattleColumns::figure(battle, column);
        return figure ? QString::number(*figure) : QString();
    }
    return textCell(BattleColumns::text(battle, column));
}

QString line(const QStringList& cells)
{
    return cells.join(u',') + lineEnd;
}

QString headerLine()
{
    QStringList cells;
    for (int column = 0; column < BattleColumns::Count; ++column)
        cells << textCell(BattleColumns::title(column));
    return line(cells);
}

QString battleLine(const BattleSummary& battle)
{
    QStringList cells;
    cells.reserve(BattleColumns::Count);
    for (int column = 0; column < BattleColumns::Count; ++column)
        cells << cell(battle, column);
    return line(cells);
}

} // namespace

QString textCell(const QString& text)
{
    const bool formulaLike = !text.isEmpty() && formulaStarts.contains(text.front());
    const QString neutral = formulaLike ? u'\'' + text : text;
    if (!needsQuotes(neutral))
        return neutral;
    QString quoted = neutral;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray toCsv(const QList<BattleSummary>& battles)
{
    QString text = headerLine();
    for (const BattleSummary& battle : battles)
        text += battleLine(battle);
    return byteOrderMark + text.toUtf8();
}

bool write(QIODevice& device, const QList<BattleSummary>& battles)
{
    const QByteArray bytes = toCsv(battles);
    return device.write(bytes) == bytes.size();
}

} // namespace BattleCsv
