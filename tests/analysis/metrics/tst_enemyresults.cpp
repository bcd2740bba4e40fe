/*
 * Tests enemyResults, which turns the recorder's per-target "details" from the battle results into
 * a list of EnemyEncounter. The helpers build a synthetic replay map in one of three layouts.
 * battle() places the recorder's entry either flat or under a vehicle id, lists four vehicles by
 * entity id with account and team, and maps each account to a name. detailsKey writes each detail
 * key in the form its layout uses. The tests check naming, the reading of each figure, the
 * dropping of allies and empty entries, ordering by damage and entities the battle doesn't list.
 * They end by comparing sums over real replay files with the recorder's own totals.
 */
#include "analysis/metrics/enemyresults.h"
#include "analysis/metrics/replayidentity.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Vehicle ids of the game's list: the M103 (tier IX) and the IS-7 (tier X).
constexpr int m103 = 9505;
constexpr int is7 = 7169;

// How the personal results hold the recorder's "details", and how the details name an enemy.
enum class Layout
{
    FlatWithEntityKeys,      // 0.9.7: "personal" is the recorder's entry, keys "21"
    ByVehicleWithTypeInKeys, // 0.9.8 to 0.9.13: entries by vehicle id, keys "(21, 7169)"
    ByVehicleWithZeroInKeys, // 0.9.14 on: keys "(21, 0)"
};

// Only the form with the type in the key puts the vehicle id in it; the other forms leave
// enemyResults nothing but the entity id to look the vehicle up by.
QString detailsKey(Layout layout, int entityId, int typeCompDescr)
{
    switch (layout) {
    case Layout::FlatWithEntityKeys:
        return QString::number(entityId);
    case Layout::ByVehicleWithTypeInKeys:
        return u"(%1, %2)"_s.arg(entityId).arg(typeCompDescr);
    case Layout::ByVehicleWithZeroInKeys:
        // The last form leaves the switch, so every enum value has its own case and the function
        // still ends in a return.
        break;
    }
    return u"(%1, 0)"_s.arg(entityId);
}

// One vehicle's entry in the results: the account ties it to a player name, and the team tells an
// enemy from an ally.
QVariantMap resultsVehicle(int accountId, int team, int typeCompDescr)
{
    return {{u"accountDBID"_s, accountId}, {u"team"_s, team}, {u"typeCompDescr"_s, typeCompDescr}};
}

// A battle of the recorder (entity 11, account 1, team 1) and an ally (entity 12) against two enemies (entities 21
// and 22), the first of whom hid his name; `details` is the recorder's, as the layout writes it.
QVariantMap battle(Layout layout, const QVariantMap& details)
{
    // Only the recorder's entry holds details; the vehicles block carries none.
    QVariantMap recorder = resultsVehicle(1, 1, m103);
    recorder.insert(u"details"_s, details);
    // Only the flat layout uses the entry itself as "personal". The other layouts nest it under
    // the M103's vehicle id, beside an "avatar" entry.
    const QVariantMap personal = layout == Layout::FlatWithEntityKeys
                                     ? recorder
                                     : QVariantMap{{QString::number(m103), recorder}, {u"avatar"_s, QVariantMap{}}};
    // Each value in vehicles is a one-element list keyed by entity id; accounts 3 and 4 are on
    // team 2, opposite the recorder.
    const QVariantMap vehicles{{u"11"_s, QVariantList{resultsVehicle(1, 1, m103)}},
                               {u"12"_s, QVariantList{resultsVehicle(2, 1, is7)}},
                               {u"21"_s, QVariantList{resultsVehicle(3, 2, is7)}},
                               {u"22"_s, QVariantList{resultsVehicle(4, 2, m103)}}};
    const QVariantMap players{{u"1"_s, QVariantMap{{u"name"_s, u"Recorder"_s}}},
                              {u"2"_s, QVariantMap{{u"name"_s, u"Ally"_s}}},
                              // Enemy A hid his account's name in battle.
                              {u"3"_s, QVariantMap{{u"name"_s, u"EnemyA"_s}, {u"realName"_s, u"HiddenAccount"_s}}},
                              {u"4"_s, QVariantMap{{u"name"_s, u"EnemyB"_s}}}};
    // playerID 1 matches the accountDBID of the recorder's entry; the players block is keyed by
    // account id.
    return {{u"playerID"_s, 1},
            {u"clientVersionFromXml"_s, u"World of Tanks v.1.19.0.2 #76"_s},
            {u"personal"_s, personal},
            {u"vehicles"_s, vehicles},
            {u"players"_s, players}};
}

// An entry with some damage and a single direct hit, enough for it to count as showing something.
QVariantMap dealt(int damage)
{
    return {{u"damageDealt"_s, damage}, {u"directHits"_s, 1}};
}

// Every figure of a detail set to zero, which the tests expect to be dropped; rows start from it
// and set only the fields they test.
QVariantMap zeroFigures()
{
    return {{u"damageDealt"_s, 0},    {u"directHits"_s, 0},  {u"piercings"_s, 0},   {u"spotted"_s, 0},
            {u"crits"_s, 0},          {u"fire"_s, 0},        {u"targetKills"_s, 0}, {u"damageAssistedRadio"_s, 0},
            {u"damageReceived"_s, 0}, {u"deathReason"_s, -1}};
}

// Reduces the encounters to their entity ids in order, so a single comparison checks both
// filtering and sorting.
QList<quint32> entityIdsOf(const QList<EnemyEncounter>& encounters)
{
    QList<quint32> ids;
    for (const EnemyEncounter& encounter : encounters)
        ids.append(encounter.entityId);
    return ids;
}

QDir replaysFolder()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR));
}

QList<EnemyEncounter> enemiesOf(const QVariantMap& replay)
{
    return enemyResults(ParsedReplay::fromJson(replay));
}

} // namespace

// Lets Layout serve as a QTest data column.
Q_DECLARE_METATYPE(Layout)

class TestEnemyResults final : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyForm_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("0.9.7: flat personal, entity id keys") << Layout::FlatWithEntityKeys;
        QTest::newRow("0.9.8 to 0.9.13: (entity id, vehicle id)") << Layout::ByVehicleWithTypeInKeys;
        QTest::newRow("0.9.14 on: (entity id, 0)") << Layout::ByVehicleWithZeroInKeys;
    }

    // Each enemy is told by the name the battle showed and his vehicle whatever form the key takes.
    void everyKeyForm()
    {
        QFETCH(Layout, layout);
        // Each enemy's key carries that enemy's own vehicle id, which only the form with the type
        // in the key writes out.
        const QVariantMap details{{detailsKey(layout, 21, is7), dealt(300)},
                                  {detailsKey(layout, 22, m103), dealt(900)}};
        const QList<EnemyEncounter> enemies = enemiesOf(battle(layout, details));
        // The 900 dealt to entity 22 puts it before entity 21, which took 300.
        QCOMPARE(entityIdsOf(enemies), (QList<quint32>{22, 21}));
        QCOMPARE(enemies[0].player, u"EnemyB"_s);
        QCOMPARE(enemies[0].vehicle, u"M103"_s);
        QCOMPARE(enemies[0].tier, 9);
        QCOMPARE(enemies[0].damageDealt, 900);
        // EnemyA is the name the battle showed, not the hidden account's realName.
        QCOMPARE(enemies[1].player, u"EnemyA"_s);
        QCOMPARE(enemies[1].vehicle, u"IS-7"_s);
        QCOMPARE(enemies[1].tier, 10);
        QCOMPARE(enemies[1].damageDealt, 300);
    }

    void figuresOfAnEntry_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<int>("criticalHits");
        QTest::addColumn<int>("damageAssisted");
        QTest::addColumn<int>("damageReceived");
        QTest::addColumn<bool>("spotted");
        QTest::addColumn<bool>("killed");

        // Each row starts again from zeroFigures, so no field carries over from the row before.
        QVariantMap entry = zeroFigures();
        // In every row the expected criticalHits equals the count of set bits in crits: 0x10 has
        // one, 0x2000010 has two, and 304 = 256 + 32 + 16 has three.
        entry.insert({{u"crits"_s, 0x10}, {u"damageReceived"_s, 250}, {u"spotted"_s, 1}});
        QTest::newRow("one module damaged") << entry << 1 << 0 << 250 << true << false;
        entry = zeroFigures();
        entry.insert({{u"crits"_s, 0x2000010}, {u"targetKills"_s, 1}, {u"damageDealt"_s, 400}});
        QTest::newRow("module damaged and a crew member hit") << entry << 2 << 0 << 0 << false << true;
        entry = zeroFigures();
        // damageAssisted is expected to be radio plus track: 120 + 80 = 200.
        entry.insert({{u"crits"_s, 304}, {u"damageAssistedRadio"_s, 120}, {u"damageAssistedTrack"_s, 80}});
        QTest::newRow("three bits of a mask, assistance by spotting and tracking")
            << entry << 3 << 200 << 0 << false << false;
        entry = zeroFigures();
        // With damageReceived removed, damageTaken has to supply the 679.
        entry.remove(u"damageReceived"_s);
        entry.insert(u"damageTaken"_s, 679);
        QTest::newRow("0.9.8 names the damage received damageTaken") << entry << 0 << 0 << 679 << false << false;
    }

    void figuresOfAnEntry()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(int, criticalHits);
        QFETCH(int, damageAssisted);
        QFETCH(int, damageReceived);
        QFETCH(bool, spotted);
        QFETCH(bool, killed);
        // Hits and piercings overwrite the zeros here, so every row also checks that they pass
        // through unchanged.
        entry.insert({{u"directHits"_s, 4}, {u"piercings"_s, 3}});
        const QList<EnemyEncounter> enemies =
            enemiesOf(battle(Layout::ByVehicleWithZeroInKeys, {{u"(21, 0)"_s, entry}}));
        QCOMPARE(enemies.size(), 1);
        QCOMPARE(enemies[0].directHits, 4);
        QCOMPARE(enemies[0].piercings, 3);
        QCOMPARE(enemies[0].criticalHits, criticalHits);
        QCOMPARE(enemies[0].damageAssisted, damageAssisted);
        QCOMPARE(enemies[0].damageReceived, damageReceived);
        QCOMPARE(enemies[0].spotted, spotted);
        QCOMPARE(enemies[0].killed, killed);
    }

    // The details also list the recorder and allies the player hit; an entry of zeros says nothing.
    void onlyEnemiesWithSomethingToShow()
    {
        // Entities 11 and 12 share team 1 with the recorder, so even the ally's 50 damage is left
        // out, and 21 shows nothing but zeros.
        const QVariantMap details{{u"(11, 0)"_s, dealt(0)},
                                  {u"(12, 0)"_s, dealt(50)},
                                  {u"(21, 0)"_s, zeroFigures()},
                                  {u"(22, 0)"_s, dealt(100)}};
        QCOMPARE(entityIdsOf(enemiesOf(battle(Layout::ByVehicleWithZeroInKeys, details))), (QList<quint32>{22}));
    }

    // Equal damage keeps the order of the results (entity 30 before 31 before 32).
    void mostDamageFirst()
    {
        // Entities 30 to 33 appear in no vehicles list yet are still listed; the entry that only
        // spotted, with no damage, sorts last.
        QVariantMap spottedOnly = zeroFigures();
        spottedOnly.insert(u"spotted"_s, 1);
        const QVariantMap details{{u"(30, 0)"_s, dealt(100)},
                                  {u"(31, 0)"_s, spottedOnly},
                                  {u"(32, 0)"_s, dealt(100)},
                                  {u"(33, 0)"_s, dealt(500)}};
        // 33, with 500, comes first, then the tie of 30 and 32 in key order, then 31 with no
        // damage.
        QCOMPARE(entityIdsOf(enemiesOf(battle(Layout::ByVehicleWithZeroInKeys, details))),
                 (QList<quint32>{33, 30, 32, 31}));
    }

    void entityTheBattleDoesNotList_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<int>("tier");
        // Entity 99 is in no vehicles list, so its player stays empty, and only a nonzero vehicle
        // id in the key gives a vehicle and a tier.
        QTest::newRow("no vehicle id in the key") << u"(99, 0)"_s << QString() << 0;
        QTest::newRow("the key's vehicle id tells the vehicle") << u"(99, 7169)"_s << u"IS-7"_s << 10;
    }

    void entityTheBattleDoesNotList()
    {
        QFETCH(QString, key);
        QFETCH(QString, vehicle);
        QFETCH(int, tier);
        // The layout with the type in the key is the only one whose keys can carry a vehicle id.
        const QList<EnemyEncounter> enemies = enemiesOf(battle(Layout::ByVehicleWithTypeInKeys, {{key, dealt(70)}}));
        QCOMPARE(enemies.size(), 1);
        QCOMPARE(enemies[0].entityId, 99u);
        QCOMPARE(enemies[0].player, QString());
        QCOMPARE(enemies[0].vehicle, vehicle);
        QCOMPARE(enemies[0].tier, tier);
        QCOMPARE(enemies[0].damageDealt, 70);
    }

    void nothingWithoutResults_data()
    {
        QTest::addColumn<QVariantMap>("replay");
        // Without "personal" there are no results, so even a named enemy in vehicles gives no
        // encounter.
        QTest::newRow("no results") << QVariantMap{
            {u"playerID"_s, 1},
            {u"vehicles"_s, QVariantMap{{u"21"_s, QVariantMap{{u"name"_s, u"EnemyA"_s}, {u"team"_s, 2}}}}}};
        QVariantMap withoutDetails = battle(Layout::ByVehicleWithZeroInKeys, {});
        QTest::newRow("results without details") << withoutDetails;
        // A key with text in place of the entity id, or one with three numbers, is skipped rather
        // than guessed at.
        QTest::newRow("details of unreadable keys")
            << battle(Layout::ByVehicleWithZeroInKeys, {{u"(x, 0)"_s, dealt(10)}, {u"(1, 2, 3)"_s, dealt(10)}});
    }

    void nothingWithoutResults()
    {
        QFETCH(QVariantMap, replay);
        QVERIFY(enemiesOf(replay).isEmpty());
    }

    void realBattles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("receivedShortfall");
        // Up to 1.0 the details miss some of the damage the player received: an enemy whose shots the stream shows
        // has 0 or less in its entry. From 1.6 on the entries add up to the personal total.
        QTest::newRow("0.9.8") << u"1-0_9_8_1-06_ensk-EU-full.wotreplay"_s << 151;
        QTest::newRow("0.9.12") << u"1-0_9_12_0-36_fishing_bay-ASIA-full.wotreplay"_s << 584;
        QTest::newRow("0.9.15") << u"1-0_9_15_1-10_hills-EU-full.wotreplay"_s << 548;
        QTest::newRow("1.0.0") << u"1-1_0_0_2-04_himmelsdorf-NA-full.wotreplay"_s << 23;
        QTest::newRow("1.6.0") << u"1-1_6_0_7-95_lost_city_ctf-EU-full.wotreplay"_s << 0;
        QTest::newRow("1.9.1") << u"1-1_9_1_2-13_erlenberg-EU-full.wotreplay"_s << 0;
        QTest::newRow("1.11.1") << u"1-1_11_1_0-114_czech-NA-full.wotreplay"_s << 0;
        QTest::newRow("1.14.1") << u"1-1_14_1_2-29_el_hallouf-EU-full.wotreplay"_s << 0;
        QTest::newRow("1.19.0") << u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s << 0;
    }

    // The player damaged no ally in these battles, so the enemies' rows hold all of the player's damage and kills,
    // and every enemy is a named player in a known vehicle.
    void realBattles()
    {
        QFETCH(QString, file);
        QFETCH(int, receivedShortfall);
        // value() ends the row if the file fails to parse.
        const ParsedReplay replay = ReplayParser().parseReplay(replaysFolder().filePath(file)).value();
        const PersonalResults personal = replay.results.value().recorder.value();
        const QList<EnemyEncounter> enemies = enemyResults(replay);
        QVERIFY(!enemies.isEmpty());

        int damageDealt = 0;
        int damageReceived = 0;
        int kills = 0;
        for (const EnemyEncounter& enemy : enemies) {
            // The entity id labels a failure, so the enemy without a name can be found.
            QVERIFY2(!enemy.player.isEmpty(), qPrintable(QString::number(enemy.entityId)));
            // The name the battle showed, also of an enemy who hid his own (1.9 on).
            const quint64 account = replay.vehicle(enemy.entityId)->accountId.value();
            QCOMPARE(enemy.player, replay.blocks.value(u"players"_s)
                                       .toMap()
                                       .value(QString::number(account))
                                       .toMap()
                                       .value(u"name"_s)
                                       .toString());
            QVERIFY2(enemy.tier > 0, qPrintable(enemy.player));
            damageDealt += enemy.damageDealt;
            damageReceived += enemy.damageReceived;
            kills += enemy.killed ? 1 : 0;
        }
        // The personal totals are doubles and are rounded before they are compared with the
        // integer sums.
        QCOMPARE(damageDealt, qRound(personal.damageDealt));
        QCOMPARE(kills, qRound(personal.kills));
        QCOMPARE(damageReceived + receivedShortfall, qRound(personal.damageReceived));
    }
};

QTEST_GUILESS_MAIN(TestEnemyResults)
#include "tst_enemyresults.moc"
