/*
 * Checks the game reference data: the CSV reader underneath it, the compiled-in vehicle and map
 * lists, row validation, game version parsing and comparison, tiers that change over versions, and
 * override files that add or replace rows. Most tests build CSV text from the two headers below
 * and pass it either to the readers or, written into a QTemporaryDir, to GameReferenceData::load.
 * The results are then compared with the built-in lists. An empty folder path gives the built-in
 * data; a folder adds its vehicles.csv and maps.csv. initTestCase switches QStandardPaths to test
 * mode before any test runs.
 */
#include "gamedata/csvreader.h"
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

// Eleven columns; tier_history is a semicolon-separated list of version:tier pairs, as in
// 1.1_CT:10;2.0:9.
const QString vehicleHeader =
    u"tag,nation,tier,class,premium,short_name,name,type_comp_descr,tier_history,first_version,last_version\n"_s;
// Six columns; name_uk holds the Ukrainian name, which listedMapName prefers over the English one.
const QString mapHeader = u"map,id,name,name_uk,first_version,last_version\n"_s;

// A file that cannot be opened gives an empty string.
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

} // namespace

class TestGameReferenceData final : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves QStandardPaths locations away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every row of the compiled-in lists reads, and the tags and arena tags are unique.
    void builtInListsAreWellFormed()
    {
        const GameDataTable<VehicleRecord> vehicles = readVehicleTable(resourceText(u":/gamedata/vehicles.csv"_s));
        // value(0) rather than first(): the message is built even when the list is empty.
        QVERIFY2(vehicles.problems.isEmpty(), qPrintable(vehicles.problems.value(0).text()));
        QVERIFY(!vehicles.rows.isEmpty());
        QSet<QString> tags;
        for (const VehicleRecord& vehicle : vehicles.rows) {
            QVERIFY2(!tags.contains(vehicle.tag), qPrintable(vehicle.tag));
            tags.insert(vehicle.tag);
            // Each vehicle's first_version must not come after its last_version.
            QVERIFY2(vehicle.firstVersion <= vehicle.lastVersion, qPrintable(vehicle.tag));
            QVERIFY2(!vehicle.displayName().isEmpty(), qPrintable(vehicle.tag));
        }

        const GameDataTable<MapRecord> maps = readMapTable(resourceText(u":/gamedata/maps.csv"_s));
        QVERIFY2(maps.problems.isEmpty(), qPrintable(maps.problems.value(0).text()));
        QSet<QString> arenas;
        for (const MapRecord& map : maps.rows) {
            QVERIFY2(!arenas.contains(map.arenaTag), qPrintable(map.arenaTag));
            arenas.insert(map.arenaTag);
        }
    }

    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain") << u"a,b\nc,d\n"_s << QList<QStringList>{{"a", "b"}, {"c", "d"}} << QString();
        QTest::newRow("quoted comma") << u"x,\"Panther 8,8\"\n"_s << QList<QStringList>{{"x", "Panther 8,8"}}
                                      << QString();
        // A doubled quote inside quotes is one quote, and a CRLF line end leaves no carriage
        // return in the last field.
        QTest::newRow("doubled quote") << u"\"a \"\"b\"\"\"\r\n"_s << QList<QStringList>{{"a \"b\""}} << QString();
        // A blank line gives no record, and a last line without a newline is still read, so
        // ",\n\n,x" gives two records.
        QTest::newRow("empty fields and lines") << u",\n\n,x"_s << QList<QStringList>{{"", ""}, {"", "x"}} << QString();
        QTest::newRow("unterminated quote")
            << u"a\n\"b,c\n"_s << QList<QStringList>{{"a"}} << u"line 2: quote not closed"_s;
        // Text after a closing quote fails its line, which yields no record.
        QTest::newRow("text after quote")
            << u"\"a\"b\n"_s << QList<QStringList>{} << u"line 1: text after a closing quote"_s;
    }

    void csvFields()
    {
        QFETCH(QString, text);
        const CsvDocument document = readCsv(text);
        QList<QStringList> records;
        for (const CsvRecord& record : document.records)
            records.append(record.fields);
        QTEST(records, "records");
        QTEST(document.error(), "error");
    }

    void malformedVehicleRows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("error");
        // A valid IS-7 line; each case changes one field of it.
        const QString good = u"ussr:R45_IS-7,ussr,10,heavyTank,0,IS-7,IS-7,7937,0.7.0:10,0.7.0,1.30.0.0"_s;
        QTest::newRow("good") << good << QString();
        QTest::newRow("tier 12") << QString(good).replace(u",10,heavy"_s, u",12,heavy"_s) << u"column 3"_s;
        QTest::newRow("class") << QString(good).replace(u"heavyTank"_s, u"heavy"_s) << u"column 4"_s;
        QTest::newRow("premium 2") << QString(good).replace(u"heavyTank,0"_s, u"heavyTank,2"_s) << u"column 5"_s;
        QTest::newRow("id") << QString(good).replace(u"7937"_s, u"x"_s) << u"column 8"_s;
        // History entries must ascend by version; 0.9.12 before 0.7.0 is reported at column 9.
        QTest::newRow("history order") << QString(good).replace(u"0.7.0:10,"_s, u"0.9.12:10;0.7.0:9,"_s)
                                       << u"column 9"_s;
        QTest::newRow("version") << QString(good).replace(u",1.30.0.0"_s, u",latest"_s) << u"column 11"_s;
        // The nation must agree with the tag's prefix; the mismatch is reported at column 1, the
        // tag.
        QTest::newRow("nation") << QString(good).replace(u",ussr,"_s, u",usa,"_s) << u"column 1"_s;
        // Keeps fields 0 to 9, dropping last_version.
        QTest::newRow("missing field") << good.section(u',', 0, 9) << u"10 fields instead of 11"_s;
    }

    void malformedVehicleRows()
    {
        QFETCH(QString, row);
        QFETCH(QString, error);
        const GameDataTable<VehicleRecord> table = readVehicleTable(vehicleHeader + row + u'\n');
        QCOMPARE(table.rows.size(), error.isEmpty() ? 1 : 0);
        QCOMPARE(table.problems.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty()) {
            const QString text = table.problems.first().text();
            QVERIFY2(text.startsWith(u"line 2: "_s), qPrintable(text));
            QVERIFY2(text.contains(error), qPrintable(text));
        }
    }

    void wrongHeaderGivesNoRows()
    {
        // Two columns instead of six: the header alone gives one WrongHeader problem and the data
        // line adds no row.
        const GameDataTable<MapRecord> table = readMapTable(u"map,id\n01_karelia,1\n"_s);
        QVERIFY(table.rows.isEmpty());
        QCOMPARE(table.problems.size(), 1);
        QCOMPARE(table.problems.first().kind, DataProblem::Kind::WrongHeader);
    }

    void gameVersions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        // Non-breaking spaces and the build number around the version are ignored.
        QTest::newRow("client") << u"World\u00a0of\u00a0Tanks v.1.6.0.7 #1461"_s << u"1.6.0.7"_s;
        QTest::newRow("five parts") << u"World of Tanks v.0.9.15.1.1 #192"_s << u"0.9.15.1.1"_s;
        QTest::newRow("test client") << u"1.17.0.0_CT"_s << u"1.17"_s;
        // Text with no dotted number gives an empty version.
        QTest::newRow("no dots") << u"build 1461"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void gameVersions()
    {
        QFETCH(QString, text);
        QTEST(GameVersion::fromText(text).toString(), "version");
    }

    void versionsCompareNumberByNumber()
    {
        const auto version = [](const char* text) { return GameVersion::fromText(QString::fromLatin1(text)); };
        // Parts compare as numbers, not text: 9 < 10.
        QVERIFY(version("0.9.9") < version("0.9.10"));
        // Missing parts count as zero.
        QVERIFY(version("1.6") == version("1.6.0.0"));
        QVERIFY(version("1.17.0.0_CT") == version("1.17.0.0"));
        // A longer version with the same leading parts is the greater one.
        QVERIFY(version("0.9.15.1") < version("0.9.15.1.1"));
        // A default version sorts before any parsed one.
        QVERIFY(GameVersion() < version("0.1"));
    }

    void tierInForceAtAVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("tier");
        QTest::newRow("before the first change") << u"0.6"_s << 10;
        QTest::newRow("first") << u"0.9.12"_s << 10;
        QTest::newRow("between") << u"1.0.2"_s << 10;
        QTest::newRow("at the change") << u"1.6.0.0"_s << 9;
        QTest::newRow("later") << u"1.19.0.2"_s << 9;
        // An empty, unknown version gives the latest tier.
        QTest::newRow("unknown version") << QString() << 9;
    }

    void tierInForceAtAVersion()
    {
        QFETCH(QString, version);
        const GameReferenceData data = GameReferenceData::load({});
        const VehicleRecord* object777 = data.vehicle(u"ussr:R119_Object_777"_s);
        QVERIFY(object777);
        QTEST(object777->tierAt(GameVersion::fromText(version)), "tier");
    }

    void overrideFilesAddAndReplaceRows()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath(u"vehicles.csv"_s),
                  vehicleHeader +
                      u"ussr:R45_IS-7,ussr,10,heavyTank,0,IS-7 new,IS-7,7937,0.7.0:10,0.7.0,2.0\n"
                      u"ussr:R999_Future,ussr,11,mediumTank,1,Future,Future Tank,255761,2.0:11,2.0,2.0\n"_s);
        writeFile(folder.filePath(u"maps.csv"_s), mapHeader + u"999_new,999,New,Нова,2.0,2.0\n"_s);
        const GameReferenceData data = GameReferenceData::load(folder.path());
        // The override's short name replaces the built-in one for the same tag.
        QCOMPARE(data.vehicle(u"ussr:R45_IS-7"_s)->shortName, u"IS-7 new"_s);
        // Tier 11 is accepted in an override, while tier 12 is refused (see malformedVehicleRows).
        QCOMPARE(data.vehicle(u"ussr:R999_Future"_s)->tier, 11);
        QCOMPARE(data.vehiclesWithId(255761).size(), 1);
        QCOMPARE(data.map(u"999_new"_s)->ukrainianName, u"Нова"_s);
        // Built-in maps that the override does not mention stay listed.
        QCOMPARE(data.map(u"10_hills"_s)->name, u"Mines"_s);
    }

    // The names of a tier: the user's rows add theirs after the built-in ones, a name that two tags share once, a row
    // moved to another tier no more.
    void vehicleNamesOfTier()
    {
        QTemporaryDir folder;
        writeFile(
            folder.filePath(u"vehicles.csv"_s),
            vehicleHeader +
                u"usa:A991_Twin,usa,11,heavyTank,0,Twin,Twin,255793,2.0:11,2.0,2.0\n"
                u"usa:A992_Twin_Event,usa,11,heavyTank,0,Twin,Twin Event,255809,2.0:11,2.0,2.0\n"
                u"poland:Pl15_60TP_Lewandowskiego,poland,9,heavyTank,0,60TP,60TP Lewandowskiego,3473,1.1_CT:10;2.0:9,"
                u"1.1_CT,2.0\n"_s);
        // The built-in list has 60TP at tier 10.
        const GameReferenceData builtIn = GameReferenceData::load({});
        QVERIFY(builtIn.vehicleNamesOfTier(10).contains(u"60TP"_s));
        const GameReferenceData data = GameReferenceData::load(folder.path());
        // The two Twin tags add their shared name once, after the built-in names of tier 11.
        QCOMPARE(data.vehicleNamesOfTier(11), builtIn.vehicleNamesOfTier(11) + QStringList{u"Twin"_s});
        // The override row puts 60TP at tier 9 from 2.0, so it leaves tier 10's names.
        QVERIFY(!data.vehicleNamesOfTier(10).contains(u"60TP"_s));
        QVERIFY(data.vehicleNamesOfTier(9).contains(u"60TP"_s));
        // No vehicle is at tier 12, so the list is empty.
        QVERIFY(data.vehicleNamesOfTier(12).isEmpty());
    }

    // A name for a vehicle no list names, made from its tag alone.
    void vehicleNameFromTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        // The nation prefix and the leading code word A84 are dropped.
        QTest::newRow("code and name") << u"usa:A84_M48A1"_s << u"M48A1"_s;
        // Underscores become spaces.
        QTest::newRow("several words") << u"uk:GB91_Super_Conqueror"_s << u"Super Conqueror"_s;
        QTest::newRow("dashes kept") << u"ussr:R45_IS-7"_s << u"IS-7"_s;
        QTest::newRow("no code") << u"germany:DickerMax"_s << u"DickerMax"_s;
        // PzVI stays as a word of the name, unlike A84 or R45 above.
        QTest::newRow("first word not a code") << u"germany:PzVI_Tiger_P"_s << u"PzVI Tiger P"_s;
        QTest::newRow("no nation") << u"A999_Newcomer"_s << u"Newcomer"_s;
        // Nothing after the colon gives an empty name.
        QTest::newRow("nation only") << u"usa:"_s << QString();
        QTest::newRow("nothing") << QString() << QString();
    }

    void vehicleNameFromTag()
    {
        QFETCH(QString, tag);
        QTEST(::vehicleNameFromTag(tag), "name");
    }

    // The name kept beside a map's tag for the store's old column and the command line: the list's Ukrainian name,
    // else its English one, else the tag itself.
    void listedMapName_data()
    {
        QTest::addColumn<QString>("arenaTag");
        QTest::addColumn<QString>("name");
        // A built-in map with a Ukrainian name gives that name.
        QTest::newRow("built in") << u"05_prohorovka"_s << u"Прохорівка"_s;
        // This override row's name_uk is empty, so the English name is used.
        QTest::newRow("English only") << u"997_english"_s << u"English"_s;
        // A map in no list gives back its tag.
        QTest::newRow("not listed") << u"996_unknown"_s << u"996_unknown"_s;
        QTest::newRow("no tag") << QString() << QString();
    }

    void listedMapName()
    {
        QFETCH(QString, arenaTag);
        QTemporaryDir folder;
        // Each case loads the built-in maps plus this one override row.
        writeFile(folder.filePath(u"maps.csv"_s), mapHeader + u"997_english,997,English,,2.0,2.0\n"_s);
        QTEST(GameReferenceData::load(folder.path()).listedMapName(arenaTag), "name");
    }

    // Each file with a malformed row or a value out of its bounds is ignored whole and kept with its first line at
    // fault, vehicles.csv before maps.csv.
    void badOverrideFileIsIgnoredWhole()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath(u"vehicles.csv"_s),
                  vehicleHeader + u"ussr:R45_IS-7,ussr,10,heavyTank,0,IS-7 new,IS-7,7937,0.7.0:10,0.7.0,2.0\n"
                                  u"ussr:R999_Future,ussr,eleven,mediumTank,1,Future,Future,255761,2.0:11,2.0,2.0\n"_s);
        writeFile(folder.filePath(u"maps.csv"_s), mapHeader + u"999_new,999,New,Нова,2.0,2.0\n"
                                                              u"998_new,70000,New,Нова,2.0,2.0\n"_s);
        // Each rejected file logs a warning naming its line, column number and column name; a
        // missing warning fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"vehicles\\.csv: line 3: column 3 \\(tier\\) "_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"maps\\.csv: line 3: column 2 \\(id\\) "_s));
        const GameReferenceData data = GameReferenceData::load(folder.path());
        QCOMPARE(data.vehicle(u"ussr:R45_IS-7"_s)->shortName, u"IS-7"_s);
        QVERIFY(!data.vehicle(u"ussr:R999_Future"_s));
        QVERIFY(!data.map(u"999_new"_s));
        QCOMPARE(data.rejectedFiles().size(), 2);
        // vehicles.csv is reported before maps.csv.
        QCOMPARE(data.rejectedFiles().at(0).path, QDir::toNativeSeparators(folder.filePath(u"vehicles.csv"_s)));
        QCOMPARE(data.rejectedFiles().at(0).problem.line, 3);
        QCOMPARE(data.rejectedFiles().at(1).path, QDir::toNativeSeparators(folder.filePath(u"maps.csv"_s)));
        QCOMPARE(data.rejectedFiles().at(1).problem.line, 3);
        // found keeps the text of the field at fault.
        QCOMPARE(data.rejectedFiles().at(1).problem.found, u"70000"_s);
    }
};

QTEST_GUILESS_MAIN(TestGameReferenceData)
#include "tst_gamereferencedata.moc"
