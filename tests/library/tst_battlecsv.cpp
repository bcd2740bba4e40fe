/*
 * Checks BattleCsv's export of battle summaries: a byte order mark, a header of the table's column
 * names, then one row per battle in the order given. A small parser reads the output back as a
 * spreadsheet would, so rows are compared as cells after quoting is undone. textCell is checked on
 * its own for quoting and for the apostrophe put before text that a spreadsheet would take as a
 * formula. Other tests cover replay texts built to break both, and a device that refuses writes.
 */
#include "library/battlecsv.h"
#include "library/battletablemodel.h"

#include <QBuffer>
#include <QTest>

namespace {

// Stripped before parsing; every export, even an empty one, starts with these bytes.
const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
// Same order as the cell lists below and the BattleColumns indexes the tests use.
const QStringList header{"Дата",  "Мапа",    "Техніка",  "Результат",      "Режим", "Тривалість",
                         "Шкода", "Знищено", "Допомога", "Базовий досвід", "WN8",   "Оцінка"};

// One complete battle that tests copy and change; its WN8 of 1834.6 is exported rounded, as 1835.
BattleSummary battle()
{
    BattleSummary summary;
    summary.filePath = QStringLiteral("/replays/battle.wotreplay");
    summary.recordedAt = QDateTime(QDate(2026, 12, 16), QTime(19, 5));
    summary.mapTag = QStringLiteral("04_himmelsdorf");
    summary.vehicleName = QStringLiteral("IS-7");
    summary.tier = 10;
    summary.vehicleClass = QStringLiteral("heavyTank");
    summary.result = BattleResult::Win;
    summary.damage = 2345;
    summary.kills = 2;
    summary.assisted = 800;
    summary.xp = 1200;
    summary.grade = PerformanceGrade::Good;
    summary.gameplay = QStringLiteral("domination");
    summary.lengthSeconds = 317;
    summary.wn8 = 1834.6;
    return summary;
}

// Reads CSV as a spreadsheet program does (RFC 4180): rows of cells, quotes taken off.
QList<QStringList> readCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (quoted) {
            // A doubled quote inside quotes is one literal quote: "say ""hi""" reads back as say
            // "hi".
            if (character == u'"' && text.mid(i + 1, 1) == u"\"") {
                cell += u'"';
                ++i;
            } else if (character == u'"') {
                quoted = false;
            } else {
                cell += character;
            }
        } else if (character == u'"') {
            quoted = true;
        } else if (character == u',') {
            row << std::exchange(cell, QString());
        } else if (character == u'\r' && text.mid(i + 1, 1) == u"\n") {
            row << std::exchange(cell, QString());
            rows << std::exchange(row, QStringList());
            ++i;
        } else {
            cell += character;
        }
    }
    return rows;
}

QList<QStringList> rowsOf(const QList<BattleSummary>& battles)
{
    const QByteArray bytes = BattleCsv::toCsv(battles);
    // Drops the mark's bytes before decoding, so the first header cell compares without them.
    return readCsv(QString::fromUtf8(bytes.mid(byteOrderMark.size())));
}

} // namespace

// Lets BattleSummary travel in a QTest data column.
Q_DECLARE_METATYPE(BattleSummary)

class BattleCsvTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheByteOrderMarkAndTheHeader()
    {
        QBuffer device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        // An empty list still writes the mark and the header, and write reports success.
        QVERIFY(BattleCsv::write(device, {}));
        const QByteArray bytes = device.data();
        QVERIFY(bytes.startsWith(byteOrderMark));
        // No header name needs quoting, so the header is the names joined by commas and ended with
        // CR LF.
        QCOMPARE(bytes.mid(byteOrderMark.size()), (header.join(u',') + "\r\n").toUtf8());
    }

    void rowsHoldTheTableColumns_data()
    {
        QTest::addColumn<BattleSummary>("battle");
        QTest::addColumn<QStringList>("cells");
        // The mode as its code, the length in seconds, WN8 whole.
        QTest::newRow("battle with results") << battle()
                                             << QStringList{"16.12.2026 19:05",
                                                            "Хіммельсдорф",
                                                            "IS-7 · X · ТТ",
                                                            "Перемога",
                                                            "domination",
                                                            "317",
                                                            "2345",
                                                            "2",
                                                            "800",
                                                            "1200",
                                                            "1835",
                                                            "Хороший"};
        BattleSummary partial = battle();
        // A Partial result empties assistance, base experience and WN8 even though the summary
        // still holds 800, 1200 and 1834.6, and it turns the grade into a dash, while damage and
        // kills stay.
        partial.result = BattleResult::Partial;
        partial.lengthSeconds.reset();
        // A figure the recording lacks is an empty cell, so that the column stays numbers.
        QTest::newRow("battle without results") << partial
                                                << QStringList{"16.12.2026 19:05",
                                                               "Хіммельсдорф",
                                                               "IS-7 · X · ТТ",
                                                               "⏱ Без результатів",
                                                               "domination",
                                                               "",
                                                               "2345",
                                                               "2",
                                                               "",
                                                               "",
                                                               "",
                                                               "—"};
    }

    void rowsHoldTheTableColumns()
    {
        QFETCH(BattleSummary, battle);
        QFETCH(QStringList, cells);
        const QList<QStringList> rows = rowsOf({battle});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first(), header);
        QCOMPARE(rows.last(), cells);
    }

    void rowsKeepTheGivenOrder()
    {
        BattleSummary first = battle();
        first.damage = 1;
        BattleSummary second = battle();
        second.damage = 2;
        // Passed second-first with equal times, so the rows must follow the list rather than a
        // sort by damage.
        const QList<QStringList> rows = rowsOf({second, first});
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1).at(BattleColumns::Damage), QStringLiteral("2"));
        QCOMPARE(rows.at(2).at(BattleColumns::Damage), QStringLiteral("1"));
    }

    void textCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "Erlenberg"
                               << "Erlenberg";
        QTest::newRow("comma") << "Berlin, winter"
                               << "\"Berlin, winter\"";
        QTest::newRow("quotes") << "say \"hi\""
                                << "\"say \"\"hi\"\"\"";
        QTest::newRow("line feed") << "two\nlines"
                                   << "\"two\nlines\"";
        QTest::newRow("carriage return inside") << "a\rb"
                                                << "\"a\rb\"";
        // The formula gains the apostrophe and, because it holds quotes, is also quoted with each
        // quote doubled.
        QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                                 << "\"'=HYPERLINK(\"\"x\"\")\"";
        // Only the first character is tested; a leading +, -, @ or tab gets the apostrophe but,
        // needing no quoting, no quotes.
        QTest::newRow("plus") << "+1"
                              << "'+1";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\tcmd"
                             << "'\tcmd";
        // A leading CR both takes the apostrophe and forces quotes, since a CR anywhere does.
        QTest::newRow("carriage return first") << "\rcmd"
                                               << "\"'\rcmd\"";
        QTest::newRow("formula sign later is harmless") << "T-34"
                                                        << "T-34";
        QTest::newRow("empty") << ""
                               << "";
    }

    void textCells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(BattleCsv::textCell(text), cell);
    }

    // Texts from a replay, formula-like and with Cyrillic, come back from the file as the table shows them.
    void replayTextsRoundTrip()
    {
        BattleSummary hostile = battle();
        // The tag mixes a formula start, a comma, quotes and a line feed; as an unknown tag it is
        // expected back as written, with only the apostrophe added.
        hostile.mapTag = QStringLiteral("=cmd|' /C calc'!A0, \"Прохорівка\"\nрядок");
        hostile.vehicleName = QStringLiteral("Об'єкт 279 (р)");
        const QList<QStringList> rows = rowsOf({hostile});
        QCOMPARE(rows.size(), 2);
        // An equal cell count shows the comma and line feed stayed inside one quoted cell.
        QCOMPARE(rows.last().size(), header.size());
        QCOMPARE(rows.last().at(BattleColumns::Map), u'\'' + hostile.mapTag);
        QCOMPARE(rows.last().at(BattleColumns::Vehicle), QStringLiteral("Об'єкт 279 (р) · X · ТТ"));
        QCOMPARE(rows.last().at(BattleColumns::Grade), QStringLiteral("Хороший"));
    }

    void failsWhenTheDeviceRefuses()
    {
        QBuffer closed;
        // The buffer was never opened, so write must return false.
        QVERIFY(!BattleCsv::write(closed, {battle()}));
    }
};

QTEST_GUILESS_MAIN(BattleCsvTest)
#include "tst_battlecsv.moc"
