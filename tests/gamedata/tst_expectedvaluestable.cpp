#include "gamedata/expectedvaluestable.h"
#include "gamedata/gamereferencedata.h"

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

ExpectedValuesRecord row(quint32 typeCompDescr, double damage, double winRate)
{
    return {typeCompDescr, QString(), {damage, damage / 1000, damage / 500, damage / 2000, winRate}};
}

} // namespace

class TestExpectedValuesTable final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every row of the compiled-in table reads, each id once, and the ids with a tag are those of the vehicle list.
    void builtInTableIsWellFormed()
    {
        const GameDataTable<ExpectedValuesRecord> table =
            readExpectedValuesTable(resourceText(u":/gamedata/wn8-expected.csv"_s));
        QCOMPARE(table.errors, QStringList());
        QVERIFY(!table.rows.isEmpty());
        const GameReferenceData vehicles = GameReferenceData::load(QString());
        QSet<quint32> ids;
        for (const ExpectedValuesRecord& record : table.rows) {
            QVERIFY2(!ids.contains(record.typeCompDescr), qPrintable(record.tag));
            ids.insert(record.typeCompDescr);
            QVERIFY2(record.values.damage > 0 && record.values.winRate > 0, qPrintable(record.tag));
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
        const QString good = u"1,ussr:R04_T-34,491.322,1.388,0.986,1.136,54.807"_s;
        QTest::newRow("good") << good << QString();
        QTest::newRow("no tag") << QString(good).replace(u"ussr:R04_T-34"_s, QString()) << QString();
        QTest::newRow("id") << QString(good).replace(u"1,ussr"_s, u"T34,ussr"_s) << u"column 1"_s;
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
        QCOMPARE(table.rows.size(), error.isEmpty() ? 1 : 0);
        QCOMPARE(table.errors.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty()) {
            QVERIFY2(table.errors.first().startsWith(u"line 2: "_s), qPrintable(table.errors.first()));
            QVERIFY2(table.errors.first().contains(error), qPrintable(table.errors.first()));
        }
    }

    void builtInRowsAreFound()
    {
        const ExpectedValuesTable table = ExpectedValuesTable::load(QString(), GameReferenceData::load(QString()));
        const std::optional<ExpectedValuesLookup> expected = table.lookup(t34);
        QVERIFY(expected);
        QCOMPARE(expected->values.damage, 491.322);
        QCOMPARE(expected->values.spot, 1.388);
        QCOMPARE(expected->values.frag, 0.986);
        QCOMPARE(expected->values.def, 1.136);
        QCOMPARE(expected->values.winRate, 54.807);
        QVERIFY(!expected->fromClassAverage);
    }

    // A good override file replaces rows by id and adds new ones; one bad row makes the whole file ignored, logged
    // with the row's line.
    void overrideFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("t34Damage");
        QTest::addColumn<double>("kv1Damage");
        QTest::addColumn<QString>("warning");
        const QString t34Row = u"1,ussr:R04_T-34,500,1.4,1,1.2,55\n"_s;
        QTest::newRow("replaces a row") << header + t34Row << 500.0 << 638.437 << QString();
        QTest::newRow("bad row") << header + t34Row + u"11777,ussr:R80_KV1,lots,1,1,1,50\n"_s << 491.322 << 638.437
                                 << u"line 3"_s;
        QTest::newRow("wrong header") << t34Row << 491.322 << 638.437 << u"line 1"_s;
    }

    void overrideFile()
    {
        QFETCH(QString, text);
        QFETCH(QString, warning);
        QTemporaryDir folder;
        writeFile(folder.filePath(u"wn8-expected.csv"_s), text);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Ignoring .*wn8-expected\\.csv: "_s + warning));
        const ExpectedValuesTable table = ExpectedValuesTable::load(folder.path(), GameReferenceData::load(QString()));
        QTEST(table.lookup(t34)->values.damage, "t34Damage");
        QTEST(table.lookup(kv1)->values.damage, "kv1Damage");
    }

    // A vehicle without a row takes the average of the rows of its tier and class in the vehicle list.
    void tierClassFallback_data()
    {
        QTest::addColumn<quint32>("typeCompDescr");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("fromClassAverage");
        QTest::addColumn<double>("damage");
        QTest::addColumn<double>("winRate");
        QTest::newRow("own row") << 17u << true << false << 1000.0 << 50.0;
        QTest::newRow("tier 5 heavy without a row") << 49u << true << true << 1500.0 << 52.0;
        QTest::newRow("tier 5 medium, none of its kind") << 65u << false << false << 0.0 << 0.0;
        QTest::newRow("unknown id") << 999u << false << false << 0.0 << 0.0;
    }

    void tierClassFallback()
    {
        QFETCH(quint32, typeCompDescr);
        QFETCH(bool, found);
        GameReferenceData vehicles;
        vehicles.addVehicles(
            {vehicle(u"ussr:A"_s, 17, 5, VehicleClass::Heavy), vehicle(u"ussr:B"_s, 33, 5, VehicleClass::Heavy),
             vehicle(u"ussr:C"_s, 49, 5, VehicleClass::Heavy), vehicle(u"ussr:D"_s, 65, 5, VehicleClass::Medium),
             vehicle(u"ussr:E"_s, 81, 6, VehicleClass::Heavy)});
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
