/*
 * Tests identifyVehicle, which resolves a vehicle from a tag, a typeCompDescr and the battle's
 * game version and reports by which route it matched. It also tests ReplayIdentity, which lists a
 * replay's vehicles and names its map. The identifies table covers real recorders' tags, tags
 * whose name is not their last words, ids reused across versions, and tags known only in an older
 * form. It also covers unlisted vehicles that must keep their own tag rather than borrow a listed
 * one. Other tests walk every real replay, teach a vehicle through an override CSV loaded by
 * GameReferenceData, and check that both replay forms of the vehicle list agree.
 */
#include "analysis/metrics/replayidentity.h"
#include "analysis/metrics/vehicleidentification.h"
#include "gamedata/gamereferencedata.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// typeCompDescr of a vehicle id of a nation, as battle results write it.
constexpr quint32 typeCompDescr(quint32 id, quint32 nation)
{
    // The shifts bind tighter than the ORs. Worked example: typeCompDescr(22, 4) is 22 << 8 =
    // 5632, plus 4 << 4 = 64, plus 1, giving 5697.
    return id << 8 | nation << 4 | 1;
}
constexpr quint32 franceNation = 4;

} // namespace

class TestVehicleIdentification final : public QObject
{
    Q_OBJECT

private slots:
    // Puts QStandardPaths into test mode for the whole run, so the locations it returns during
    // these tests are the test ones rather than the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void identifies_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<quint32>("typeCompDescr");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("resolvedTag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tier");
        QTest::addColumn<QString>("vehicleClass");
        // foundBy is the vehicleMatchName of the route taken, one of "tag", "typeCompDescr",
        // "oldTag" or "unlisted" in the rows below.
        QTest::addColumn<QString>("foundBy");

        // The recorders of the real replays beside the tests.
        QTest::newRow("0.9.8.1 ensk") << u"germany-E-25"_s << 55569u << u"0.9.8.1"_s << u"germany:E-25"_s << u"E 25"_s
                                      << 7 << u"AT-SPG"_s << u"tag"_s;
        // A dash-separated tag resolves to the colon form "nation:code" shown in the resolvedTag
        // column.
        QTest::newRow("0.9.12 fishing bay, names removed from the game")
            << u"usa-A84_M48A1"_s << 14113u << u"0.9.12"_s << u"usa:A84_M48A1"_s << u"M48A1"_s << 10 << u"mediumTank"_s
            << u"tag"_s;
        QTest::newRow("0.9.15.1 hills") << u"usa-A14_T30"_s << 2593u << u"0.9.15.1.1"_s << u"usa:A14_T30"_s << u"T30"_s
                                        << 9 << u"AT-SPG"_s << u"tag"_s;
        QTest::newRow("1.0.0.2 himmelsdorf")
            << u"ussr-R95_Object_907"_s << 15617u << u"1.0.0.2"_s << u"ussr:R95_Object_907"_s << u"Obj. 907"_s << 10
            << u"mediumTank"_s << u"tag"_s;
        QTest::newRow("1.6.0.7 lost city")
            << u"germany-G49_G_Panther"_s << 8977u << u"1.6.0.7"_s << u"germany:G49_G_Panther"_s << u"G.W. Panther"_s
            << 7 << u"SPG"_s << u"tag"_s;
        QTest::newRow("1.9.1.2 erlenberg") << u"france-F37_AMX50_Foch"_s << 11073u << u"1.9.1.2"_s
                                           << u"france:F37_AMX50_Foch"_s << u"Foch"_s << 9 << u"AT-SPG"_s << u"tag"_s;
        QTest::newRow("1.11.1.0 czech") << u"germany-G56_E-100"_s << 9489u << u"1.11.1.0"_s << u"germany:G56_E-100"_s
                                        << u"E 100"_s << 10 << u"heavyTank"_s << u"tag"_s;
        QTest::newRow("1.14.1.2 el hallouf")
            << u"poland-Pl15_60TP_Lewandowskiego"_s << 3473u << u"1.14.1.2"_s << u"poland:Pl15_60TP_Lewandowskiego"_s
            << u"60TP"_s << 10 << u"heavyTank"_s << u"tag"_s;
        QTest::newRow("1.19.0.2 caucasus") << u"usa-A66_M103"_s << 9505u << u"1.19.0.2"_s << u"usa:A66_M103"_s
                                           << u"M103"_s << 9 << u"heavyTank"_s << u"tag"_s;

        // Tags whose name is not their last words.
        QTest::newRow("SP I C") << u"germany-G113_SP_I_C"_s << 0u << u"1.10"_s << u"germany:G113_SP_I_C"_s
                                << u"SP I C"_s << 7 << u"lightTank"_s << u"tag"_s;
        QTest::newRow("Dicker Max") << u"germany-DickerMax"_s << 0u << u"0.9.13"_s << u"germany:DickerMax"_s
                                    << u"Dicker Max"_s << 6 << u"AT-SPG"_s << u"tag"_s;
        // A tag already in colon form is accepted, and its name comes out as "Tiger I".
        QTest::newRow("renamed old tag") << u"germany:PzVI"_s << 0u << u"0.9.8"_s << u"germany:PzVI"_s << u"Tiger I"_s
                                         << 7 << u"heavyTank"_s << u"tag"_s;
        // The version picks the tier the entry had at that time, here 10 under version 1.0.
        QTest::newRow("tier in force at the battle")
            << u"ussr-R119_Object_777"_s << 0u << u"1.0"_s << u"ussr:R119_Object_777"_s << u"Obj. 777 II"_s << 10
            << u"heavyTank"_s << u"tag"_s;

        // An id was reused: France 22 before and after 0.9.14, and a holiday vehicle's id later an EBR's.
        QTest::newRow("reused id, old holder")
            << QString() << typeCompDescr(22, franceNation) << u"0.9.13"_s << u"france:Lorraine40t"_s << u"Lorr. 40 t"_s
            << 9 << u"mediumTank"_s << u"typeCompDescr"_s;
        // The same typeCompDescr gives a different tag under 1.19 than under 0.9.13 in the row
        // before, so the id is looked up against the version.
        QTest::newRow("reused id, new holder")
            << QString() << typeCompDescr(22, franceNation) << u"1.19"_s << u"france:F75_Char_de_25t"_s
            << u"B-C 25 t AP"_s << 9 << u"mediumTank"_s << u"typeCompDescr"_s;
        QTest::newRow("reused id of another class")
            << QString() << 43585u << u"1.2.0.1"_s << u"france:F05_BDR_G1B_Halloween"_s << u"BDR G1B Halloween"_s << 2
            << u"heavyTank"_s << u"typeCompDescr"_s;
        // Given together with an id, the old tag "ussr-KV1" resolves through the id to
        // "ussr:R80_KV1". The next row, with id 0, reaches the same vehicle through the old tag
        // alone.
        QTest::newRow("id older than the lists") << u"ussr-KV1"_s << 11777u << u"0.9.8"_s << u"ussr:R80_KV1"_s
                                                 << u"KV-1"_s << 5 << u"heavyTank"_s << u"typeCompDescr"_s;
        QTest::newRow("old tag that ends a newer one") << u"ussr-KV1"_s << 0u << u"0.9.8"_s << u"ussr:R80_KV1"_s
                                                       << u"KV-1"_s << 5 << u"heavyTank"_s << u"oldTag"_s;

        // The tag alone tells it: the results' id is none the list knows.
        QTest::newRow("known only by tag") << u"usa-A66_M103"_s << 16777201u << u"1.19.0.2"_s << u"usa:A66_M103"_s
                                           << u"M103"_s << 9 << u"heavyTank"_s << u"tag"_s;

        // Nobody's list knows it, as a newer patch's vehicle: named from its tag, with no tier or class, never taken
        // for the listed vehicle whose name it shares.
        QTest::newRow("new vehicle named like a listed one")
            << u"usa-A999_M46_Patton"_s << 0u << u"1.19"_s << u"usa-A999_M46_Patton"_s << u"M46 Patton"_s << 0
            << u"unknown"_s << u"unlisted"_s;
        // The listed "Super Conqueror" ends this tag, yet an unlisted tag keeps its own form as
        // resolvedTag and its words as the name, with tier 0 and the unknown class.
        QTest::newRow("new vehicle ending in a listed name")
            << u"uk:GB999_Super_Conqueror_II"_s << 0u << u"1.19"_s << u"uk:GB999_Super_Conqueror_II"_s
            << u"Super Conqueror II"_s << 0 << u"unknown"_s << u"unlisted"_s;
        // An unknown id paired with an unknown tag still yields a name built from the tag's words
        // after the code.
        QTest::newRow("new vehicle with an unknown id")
            << u"ussr-R999_Nothing_4M"_s << 16777201u << u"1.19"_s << u"ussr-R999_Nothing_4M"_s << u"Nothing 4M"_s << 0
            << u"unknown"_s << u"unlisted"_s;
        // Without a nation prefix even a listed name such as IS-7 stays unlisted.
        QTest::newRow("tag without its nation")
            << u"IS-7"_s << 0u << u"1.19"_s << u"IS-7"_s << u"IS-7"_s << 0 << u"unknown"_s << u"unlisted"_s;
        // With no tag, an unknown id leaves both tag and name empty.
        QTest::newRow("an unknown id alone")
            << QString() << 16777201u << u"1.19"_s << QString() << QString() << 0 << u"unknown"_s << u"unlisted"_s;
        QTest::newRow("nothing given") << QString() << 0u << u"1.19"_s << QString() << QString() << 0 << u"unknown"_s
                                       << u"unlisted"_s;
    }

    void identifies()
    {
        QFETCH(QString, tag);
        QFETCH(quint32, typeCompDescr);
        QFETCH(QString, version);
        // GameVersion::fromText turns each row's version text into the version the lookup resolves
        // against.
        const VehicleIdentity vehicle = identifyVehicle({tag, typeCompDescr, GameVersion::fromText(version)});
        QTEST(vehicle.tag, "resolvedTag");
        QTEST(vehicle.name, "name");
        QTEST(vehicle.tier, "tier");
        QTEST(vehicleClassTag(vehicle.vehicleClass), "vehicleClass");
        QTEST(vehicleMatchName(vehicle.match), "foundBy");
    }

    // Every vehicle of the real replays, the recorders' and everyone else's, is a vehicle of the game's lists.
    void everyVehicleOfTheRealReplaysResolves()
    {
        const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
        const QStringList files = folder.entryList({u"*.wotreplay"_s}, QDir::Files);
        // An empty folder would let the loop check nothing, so at least one replay file is
        // required.
        QVERIFY(!files.isEmpty());
        const ReplayParser parser;
        for (const QString& file : files) {
            const ParsedReplay replay = parser.parseReplay(folder.filePath(file)).value();
            const QHash<quint32, VehicleIdentity> vehicles = ReplayIdentity::battleVehicles(replay);
            QVERIFY2(vehicles.size() >= 2, qPrintable(file));
            QList<VehicleIdentity> all = vehicles.values();
            // The recorder's vehicle comes from its own lookup, so it is added to the battle list
            // and checked with the rest.
            all.append(ReplayIdentity::recorderVehicle(replay));
            for (const VehicleIdentity& vehicle : all) {
                const QString where = file + u": "_s + vehicle.tag;
                QVERIFY2(vehicle.match != VehicleMatch::Unlisted, qPrintable(where));
                QVERIFY2(vehicle.tier >= 1 && vehicle.tier <= 11, qPrintable(where));
                QVERIFY2(!vehicle.name.isEmpty(), qPrintable(where));
            }
        }
    }

    void overrideFileTeachesANewVehicle()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(u"vehicles.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header names the columns the loader reads. The one row gives short_name "Newcomer",
        // type_comp_descr 255777, tier history "2.0:8", and 2.0 as both first and last version.
        file.write("tag,nation,tier,class,premium,short_name,name,type_comp_descr,tier_history,first_version,"
                   "last_version\n"
                   "usa:A999_Newcomer,usa,8,lightTank,1,Newcomer,Newcomer T8,255777,2.0:8,2.0,2.0\n");
        file.close();
        const GameReferenceData data = GameReferenceData::load(folder.path());
        // Found by tag with an empty version, the name comes from short_name "Newcomer" rather
        // than the name column "Newcomer T8".
        const VehicleIdentity byTag = identifyVehicle({u"usa-A999_Newcomer"_s, 0, GameVersion()}, data);
        QCOMPARE(byTag.name, u"Newcomer"_s);
        QCOMPARE(byTag.tier, 8);
        QVERIFY(byTag.premium);
        // The id lookup under version 2.0, the row's only version, gives back the listed
        // colon-form tag.
        const VehicleIdentity byId = identifyVehicle({QString(), 255777, GameVersion::fromText(u"2.0")}, data);
        QCOMPARE(byId.tag, u"usa:A999_Newcomer"_s);
    }

    // Block 0 names vehicles by tag; the battle results by id in a list; both give the same vehicles.
    void battleVehiclesFromEitherForm()
    {
        // Block zero keys vehicles by entity id with a vehicleType tag. Entity 12 has a name but
        // no vehicleType and must be left out, which is why the expected size is 1.
        const QVariantMap blockZero{
            {u"clientVersionFromXml"_s, u"World of Tanks v.1.19.0.2 #76"_s},
            {u"vehicles"_s, QVariantMap{{u"11"_s, QVariantMap{{u"vehicleType"_s, u"usa:A66_M103"_s}}},
                                        {u"12"_s, QVariantMap{{u"name"_s, u"NoVehicle"_s}}}}}};
        // The results form holds a list per entity whose map carries typeCompDescr. 9505 is the id
        // the caucasus row pairs with M103 under the same version.
        const QVariantMap results{
            {u"clientVersionFromXml"_s, u"World of Tanks v.1.19.0.2 #76"_s},
            {u"vehicles"_s, QVariantMap{{u"11"_s, QVariantList{QVariantMap{{u"typeCompDescr"_s, 9505}}}}}}};
        // Both maps carry the same client version text, so the id route and the tag route resolve
        // against one version.
        for (const QVariantMap& json : {blockZero, results}) {
            const QHash<quint32, VehicleIdentity> vehicles =
                ReplayIdentity::battleVehicles(ParsedReplay::fromJson(json));
            QCOMPARE(vehicles.size(), 1);
            QCOMPARE(vehicles.value(11).name, u"M103"_s);
            QCOMPARE(vehicles.value(11).tier, 9);
        }
    }

    void mapNames_data()
    {
        QTest::addColumn<QVariantMap>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("englishName");
        // mapName gives the listed Ukrainian name and englishMapName the listed English one, both
        // taken from mapName; the replay's mapDisplayName is not used here.
        QTest::newRow("Ukrainian from the list")
            << QVariantMap{{u"mapName"_s, u"10_hills"_s}, {u"mapDisplayName"_s, u"Rudnici"_s}} << u"Копальні"_s
            << u"Mines"_s;
        // Without a Ukrainian name, both calls return mapDisplayName.
        QTest::newRow("no Ukrainian name")
            << QVariantMap{{u"mapName"_s, u"95_lost_city"_s}, {u"mapDisplayName"_s, u"Ciudad"_s}} << u"Ciudad"_s
            << u"Ciudad"_s;
        // An arena the list does not know falls back to mapDisplayName for both names.
        QTest::newRow("unknown arena") << QVariantMap{{u"mapName"_s, u"999_new"_s}, {u"mapDisplayName"_s, u"New"_s}}
                                       << u"New"_s << u"New"_s;
        // With neither key present, both calls return the fallback text passed in.
        QTest::newRow("nothing") << QVariantMap{} << u"Unknown"_s << u"Unknown"_s;
    }

    void mapNames()
    {
        QFETCH(QVariantMap, json);
        const ParsedReplay replay = ParsedReplay::fromJson(json);
        QTEST(ReplayIdentity::mapName(replay, u"Unknown"_s), "name");
        QTEST(ReplayIdentity::englishMapName(replay, u"Unknown"_s), "englishName");
    }
};

QTEST_GUILESS_MAIN(TestVehicleIdentification)
#include "tst_vehicleidentification.moc"
