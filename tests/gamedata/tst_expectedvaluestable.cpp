/*
 * Checks the reading of the WN8 expected-values table: the compiled-in CSV resource, single
 * malformed rows, override files placed in a folder, and the lookup that falls back to a
 * tier-and-class average. Each test builds CSV text from the shared header and the helpers below.
 * It hands that text to readExpectedValuesTable or ExpectedValuesTable::load and compares the
 * rows, problems and rejected files. Override tests write into a QTemporaryDir that is deleted
 * when the test ends, so no case sees another's files. initTestCase runs first and switches
 * QStandardPaths to test mode for every test.
 */
#include "gamedata/expectedvaluestable.h"
#include "gamedata/gamereferencedata.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString header = u"type_comp_descr,tag,exp_damage,exp_spot,exp_frag,exp_def,exp_win_rate\n"_s;
constexpr quint32 t34 = 1;
constexpr quint32 kv1 = 11777;
// 2^30 bytes; at or above this size the oversized test grows the file with resize instead of
// writing newlines.
constexpr qint64 gigabyte = qint64(1) << 30;

// Reads a Qt resource or file as UTF-8; a file that cannot be opened gives an empty string.
QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Builds a vehicle list entry whose nation is the tag's text before the first colon, so "ussr:A"
// gives "ussr".
VehicleRecord vehicle(const QString& tag, quint32 typeCompDescr, int tier, VehicleClass vehicleClass)
{
    VehicleRecord record;
    record.tag = tag;
    record.nation = tag.section(u':', 0, 0);
    record.typeCompDescr = typeCompDescr;
    record.tier = tier;
    record.vehicleClass = vehicleClass;
    return record;
}

// Derives the other three figures from the damage so that all stay positive; row(17, 1000, 50)
// gives spot 1, frag 2, def 0.5 and win rate 50. The tag is left empty.
ExpectedValuesRecord row(quint32 typeCompDescr, double damage, double winRate)
{
    return {typeCompDescr, QString(), {damage, damage / 1000, damage / 500, damage / 2000, winRate}};
}

} // namespace

class TestExpectedValuesTable final : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves QStandardPaths locations away from the user's own, so files kept there
    // cannot change the built-in results.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every row of the compiled-in table reads, each id once, and the ids with a tag are those of the vehicle list.
    void builtInTableIsWellFormed()
    {
        const GameDataTable<ExpectedValuesRecord> table =
            readExpectedValuesTable(resourceText(u":/gamedata/wn8-expected.csv"_s));
        // value(0) rather than first(): the message is built even when the list is empty, and
        // value gives a default problem in that case.
        QVERIFY2(table.problems.isEmpty(), qPrintable(table.problems.value(0).text()));
        QVERIFY(!table.rows.isEmpty());
        // An empty folder path, used throughout these tests for the built-in vehicle list alone.
        const GameReferenceData vehicles = GameReferenceData::load(QString());
        QSet<quint32> ids;
        for (const ExpectedValuesRecord& record : table.rows) {
            QVERIFY2(!ids.contains(record.typeCompDescr), qPrintable(record.tag));
            ids.insert(record.typeCompDescr);
            QVERIFY2(record.values.damage > 0 && record.values.winRate > 0, qPrintable(record.tag));
            // Rows without a tag are allowed (see the no tag case of malformedRows) and are
            // checked only for a unique id and positive figures.
            if (!record.tag.isEmpty()) {
                const VehicleRecord* listed = vehicles.vehicle(record.tag);
                QVERIFY2(listed && listed->typeCompDescr == record.typeCompDescr, qPrintable(record.tag));
            }
        }
    }

    void malformedRows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("error");
        // A well-formed line for id 1; each case below alters one field of it.
        const QString good = u"1,ussr:R04_T-34,491.322,1.388,0.986,1.136,54.807"_s;
        QTest::newRow("good") << good << QString();
        QTest::newRow("no tag") << QString(good).replace(u"ussr:R04_T-34"_s, QString()) << QString();
        QTest::newRow("id") << QString(good).replace(u"1,ussr"_s, u"T34,ussr"_s) << u"column 1"_s;
        // A comma inside the number splits it into two fields, so the row is refused by its field
        // count rather than by its value.
        QTest::newRow("damage") << QString(good).replace(u"491.322"_s, u"491,3"_s) << u"8 fields instead of 7"_s;
        QTest::newRow("negative spots") << QString(good).replace(u"1.388"_s, u"-1.388"_s) << u"column 4"_s;
        QTest::newRow("empty kills") << QString(good).replace(u"0.986"_s, QString()) << u"column 5"_s;
        QTest::newRow("win rate over 100") << QString(good).replace(u"54.807"_s, u"154.8"_s) << u"column 7"_s;
    }

    void malformedRows()
    {
        QFETCH(QString, row);
        QFETCH(QString, error);
        const GameDataTable<ExpectedValuesRecord> table = readExpectedValuesTable(header + row + u'\n');
        // A good row yields one row and no problem; a bad one yields no row and exactly one
        // problem.
        QCOMPARE(table.rows.size(), error.isEmpty() ? 1 : 0);
        QCOMPARE(table.problems.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty()) {
            const QString text = table.problems.first().text();
            QVERIFY2(text.startsWith(u"line 2: "_s), qPrintable(text));
            QVERIFY2(text.contains(error), qPrintable(text));
        }
    }

    void builtInRowsAreFound()
    {
        // These are t34's built-in figures; the override tests expect the same 491.322 whenever
        // their file is rejected.
        const ExpectedValuesTable table = ExpectedValuesTable::load(QString(), GameReferenceData::load(QString()));
        const std::optional<ExpectedValuesLookup> expected = table.lookup(t34);
        QVERIFY(expected);
        QCOMPARE(expected->values.damage, 491.322);
        QCOMPARE(expected->values.spot, 1.388);
        QCOMPARE(expected->values.frag, 0.986);
        QCOMPARE(expected->values.def, 1.136);
        QCOMPARE(expected->values.winRate, 54.807);
        // Its own row exists, so no class average is used.
        QVERIFY(!expected->fromClassAverage);
    }

    // A good override file replaces rows by id and adds new ones. A file with one row out of bounds (a figure WN8
    // would divide by near 0, not a number, beyond any vehicle) or malformed is ignored as a whole and kept among the
    // rejected files with the first line at fault and its column, and logged.
    void overrideFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("t34Damage");
        QTest::addColumn<double>("kv1Damage");
        QTest::addColumn<int>("rejectedLine");
        QTest::addColumn<QString>("column");
        // t34Row replaces id 1; kv1Row is the good reference the bad rows are compared against and
        // is never written into a file.
        const QString t34Row = u"1,ussr:R04_T-34,500,1.4,1,1.2,55\n"_s;
        const QString kv1Row = u"11777,ussr:R80_KV1,640,0.9,1.2,1.1,55\n"_s;
        // Only t34 changes; 638.437 is kv1's built-in damage, left as is. A rejected line of 0
        // means no file is expected to be rejected.
        QTest::newRow("replaces a row") << header + t34Row << 500.0 << 638.437 << 0 << QString();
        // The first row sits at the low end of every accepted figure and the second at the high
        // end; id 9999985 with no tag is added rather than replaced.
        QTest::newRow("replaces and adds, at the bounds")
            << header + u"1,ussr:R04_T-34,20,0.001,0.01,0.01,20\n9999985,,20000,15,15,30,80\n"_s << 20.0 << 638.437 << 0
            << QString();
        // Most rows differ from kv1Row in one field; "id 0" also empties the tag.
        const QList<std::pair<const char*, QString>> badRows{
            {"damage 1e-300", u"11777,ussr:R80_KV1,1e-300,0.9,1.2,1.1,55"_s},
            {"damage 0.001", u"11777,ussr:R80_KV1,0.001,0.9,1.2,1.1,55"_s},
            {"damage 0", u"11777,ussr:R80_KV1,0,0.9,1.2,1.1,55"_s},
            {"damage negative", u"11777,ussr:R80_KV1,-640,0.9,1.2,1.1,55"_s},
            {"damage nan", u"11777,ussr:R80_KV1,nan,0.9,1.2,1.1,55"_s},
            {"damage inf", u"11777,ussr:R80_KV1,inf,0.9,1.2,1.1,55"_s},
            {"damage huge", u"11777,ussr:R80_KV1,3000000,0.9,1.2,1.1,55"_s},
            {"damage 1e308", u"11777,ussr:R80_KV1,1e308,0.9,1.2,1.1,55"_s},
            {"damage text", u"11777,ussr:R80_KV1,lots,0.9,1.2,1.1,55"_s},
            {"spots 0", u"11777,ussr:R80_KV1,640,0,1.2,1.1,55"_s},
            {"kills 0.001", u"11777,ussr:R80_KV1,640,0.9,0.001,1.1,55"_s},
            {"kills huge", u"11777,ussr:R80_KV1,640,0.9,40,1.1,55"_s},
            {"defence -inf", u"11777,ussr:R80_KV1,640,0.9,1.2,-inf,55"_s},
            {"win rate 0", u"11777,ussr:R80_KV1,640,0.9,1.2,1.1,0"_s},
            {"win rate 100", u"11777,ussr:R80_KV1,640,0.9,1.2,1.1,100"_s},
            {"id 0", u"0,,640,0.9,1.2,1.1,55"_s},
        };
        const QStringList columns{u"type_comp_descr"_s, u"tag"_s,     u"exp_damage"_s,  u"exp_spot"_s,
                                  u"exp_frag"_s,        u"exp_def"_s, u"exp_win_rate"_s};
        for (const auto& [name, row] : badRows) {
            // The first field out of its bounds names the column.
            const QStringList fields = row.split(u',');
            const QStringList good = kv1Row.trimmed().split(u',');
            qsizetype column = 0;
            // Walks to the first field that differs from kv1Row: "damage 0" stops at index 2 and
            // names exp_damage, while "id 0" stops at index 0 and names type_comp_descr although
            // its tag differs too.
            while (column < fields.size() && fields[column] == good[column])
                ++column;
            QTest::newRow(name) << header + t34Row + row + u'\n' << 491.322 << 638.437 << 3 << columns.value(column);
        }
        // A row that fails on its field count names no column, so the expected column is empty.
        QTest::newRow("fields missing") << header + t34Row + u"11777,ussr:R80_KV1,640\n"_s << 491.322 << 638.437 << 3
                                        << QString();
        QTest::newRow("wrong header") << t34Row << 491.322 << 638.437 << 1 << QString();
    }

    void overrideFile()
    {
        QFETCH(QString, text);
        QFETCH(int, rejectedLine);
        QFETCH(QString, column);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"wn8-expected.csv"_s);
        writeFile(path, text);
        // ignoreMessage hides the warning and also fails the test if no matching warning is
        // logged, so the log line is checked too.
        if (rejectedLine > 0)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"^Ignoring .*wn8-expected\\.csv: line %1: "_s.arg(rejectedLine)));
        const ExpectedValuesTable table = ExpectedValuesTable::load(folder.path(), GameReferenceData::load(QString()));
        // lookup is dereferenced unchecked because both ids are in the built-in table in every
        // case.
        QTEST(table.lookup(t34)->values.damage, "t34Damage");
        QTEST(table.lookup(kv1)->values.damage, "kv1Damage");
        QCOMPARE(table.rejectedFiles().size(), rejectedLine > 0 ? 1 : 0);
        if (rejectedLine == 0)
            return;
        const RejectedDataFile& rejected = table.rejectedFiles().first();
        // The stored path uses the platform's native separators, so the written path is converted
        // the same way before comparing.
        QCOMPARE(rejected.path, QDir::toNativeSeparators(path));
        QCOMPARE(rejected.problem.line, rejectedLine);
        QCOMPARE(rejected.problem.columnName, column);
        QVERIFY2(rejected.text().contains(u"line %1"_s.arg(rejectedLine)), qPrintable(rejected.text()));
    }

    // A file beyond GameDataLimits::largestFileBytes is refused unread, whatever it holds; one of exactly that size is
    // read (blank lines are no rows).
    void oversizedOverrideFileIsRefused_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        // At the limit the file is read: the t34 row is applied and the trailing newlines add no
        // rows.
        QTest::newRow("at the limit") << GameDataLimits::largestFileBytes << false;
        QTest::newRow("one byte more") << GameDataLimits::largestFileBytes + 1 << true;
        QTest::newRow("a gigabyte") << gigabyte << true;
    }

    void oversizedOverrideFileIsRefused()
    {
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"wn8-expected.csv"_s);
        // The real rows; whatever the case's size leaves beyond them is padding.
        const QByteArray rows = (header + u"1,ussr:R04_T-34,500,1.4,1,1.2,55\n"_s).toUtf8();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(rows), rows.size());
            // Blank lines to the size; a gigabyte is left sparse where the file system allows it.
            if (size < gigabyte)
                QCOMPARE(file.write(QByteArray(size - rows.size(), '\n')), size - rows.size());
            else
                QVERIFY(file.resize(size));
        }
        if (refused)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"^Ignoring .*wn8-expected\\.csv: the file has [0-9.]+ MiB"_s));
        const ExpectedValuesTable table = ExpectedValuesTable::load(folder.path(), GameReferenceData::load(QString()));
        // A refused file leaves the built-in 491.322; an accepted one replaces it with 500.
        QCOMPARE(table.lookup(t34)->values.damage, refused ? 491.322 : 500.0);
        QCOMPARE(table.rejectedFiles().size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(table.rejectedFiles().first().problem.kind, DataProblem::Kind::TooLarge);
            // The problem keeps the byte size found on disk, which in the gigabyte case is the
            // size set by resize.
            QCOMPARE(table.rejectedFiles().first().problem.fileBytes, size);
        }
    }

    // A vehicle without a row takes the average of the rows of its tier and class in the vehicle list.
    void tierClassFallback_data()
    {
        QTest::addColumn<quint32>("typeCompDescr");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("fromClassAverage");
        QTest::addColumn<double>("damage");
        QTest::addColumn<double>("winRate");
        // 17 has its own row, so its figures come back unchanged.
        QTest::newRow("own row") << 17u << true << false << 1000.0 << 50.0;
        // 49 is a tier 5 heavy without a row: the rows of 17 and 33 average to damage (1000 +
        // 2000) / 2 = 1500 and win rate (50 + 54) / 2 = 52; 81's row is tier 6 and left out.
        QTest::newRow("tier 5 heavy without a row") << 49u << true << true << 1500.0 << 52.0;
        // 65 is the only tier 5 medium and has no row, so there is nothing to average and no
        // result.
        QTest::newRow("tier 5 medium, none of its kind") << 65u << false << false << 0.0 << 0.0;
        // 999 is neither among the rows nor in the vehicle list.
        QTest::newRow("unknown id") << 999u << false << false << 0.0 << 0.0;
    }

    void tierClassFallback()
    {
        QFETCH(quint32, typeCompDescr);
        QFETCH(bool, found);
        // The vehicle list is built in memory, so no file or resource takes part in this test.
        GameReferenceData vehicles;
        vehicles.addVehicles(
            {vehicle(u"ussr:A"_s, 17, 5, VehicleClass::Heavy), vehicle(u"ussr:B"_s, 33, 5, VehicleClass::Heavy),
             vehicle(u"ussr:C"_s, 49, 5, VehicleClass::Heavy), vehicle(u"ussr:D"_s, 65, 5, VehicleClass::Medium),
             vehicle(u"ussr:E"_s, 81, 6, VehicleClass::Heavy)});
        // The table is built straight from rows and the list, without load or any override folder.
        const ExpectedValuesTable table({row(17, 1000, 50), row(33, 2000, 54), row(81, 9000, 40)}, vehicles);
        const std::optional<ExpectedValuesLookup> expected = table.lookup(typeCompDescr);
        QCOMPARE(expected.has_value(), found);
        if (!expected)
            return;
        QTEST(expected->fromClassAverage, "fromClassAverage");
        QTEST(expected->values.damage, "damage");
        QTEST(expected->values.winRate, "winRate");
    }
};

QTEST_GUILESS_MAIN(TestExpectedValuesTable)
#include "tst_expectedvaluestable.moc"
